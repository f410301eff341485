#pragma once

#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// A client of the hand-over socket that sends exactly the bytes a test gives it, as any local
// program may.
class RawClient {
public:
    explicit RawClient(const std::string& path)
    {
        socket_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        const timeval wait{20, 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~RawClient() { close(socket_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return connected_; }
    void Send(const std::string& bytes) { send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // "1" accepted, "0" refused, "" when the server closed or did not answer in time.
    std::string Answer()
    {
        char answer = 0;
        return recv(socket_, &answer, 1, 0) == 1 ? std::string(1, answer) : std::string();
    }

private:
    int socket_ = -1;
    bool connected_ = false;
};
