/*
 * Lets one editor per user and program folder serve requests from later launches.
 * CreateInstanceLock takes a lock in a private folder that PrepareIpcFolder has checked. The lock
 * holder's wxBrelServer listens on a socket there, and its worker thread takes one client at a
 * time, reads a bounded request with ReadOneRequest and queues it as a thread event. OnRequest
 * then forwards that event on the main thread to whatever window target_ names. A later launch
 * calls HandOverToRunningInstance, which writes the same line format and waits for a one-byte
 * answer under an AnswerWatch that ends the process if no answer comes.
 */
#include "editor/SingleInstance.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/snglinst.h>
#include <wx/utils.h>

#include "editor/AppEvents.h"

namespace {

// A stable name for the program folder (the same in every instance of one build).
wxString FolderHash(const wxString& folder)
{
    // XORs each UTF-8 byte into the value and then multiplies, printed as 16 hex digits. The same
    // folder always yields the same name, and the socket path stays short however long the folder
    // is.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : folder.utf8_string()) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return wxString::Format("%016llx", static_cast<unsigned long long>(hash));
}

constexpr const char* kLoadFileItem = "LoadFileFromCommandLine";
constexpr const char* kLoadResultsItem = "LoadResultsFileFromCommandLine";
constexpr const char* kRaiseItem = "RaiseMainFrame";
// The three header lines are short; more before the data is no request of ours.
constexpr size_t kMaxHeaderBytes = 256;

// One request as read from a client, or the reason it was refused.
struct ReadRequest {
    int Code = 0;
    wxString File;
    std::string Refusal;
};

// Waits until `socket` can be read, the stop pipe is written or the deadline passes.
bool WaitToRead(int socket, int stop, std::chrono::steady_clock::time_point deadline)
{
    // The time left is truncated to whole milliseconds, so less than one millisecond left already
    // counts as expired.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        return false;
    pollfd fds[2] = {{socket, POLLIN, 0}, {stop, POLLIN, 0}};
    const int ready = poll(fds, 2, static_cast<int>(left.count()));
    // POLLHUP also counts, so for a client that closed, recv returns 0 and the read ends. A byte
    // on the stop pipe wins over pending data.
    return ready > 0 && (fds[0].revents & (POLLIN | POLLHUP)) && !(fds[1].revents & POLLIN);
}

// Appends what arrives until `bytes` holds `wanted` bytes; false at the deadline or the end.
bool ReadUntil(int socket, int stop, std::chrono::steady_clock::time_point deadline,
               std::string& bytes, const std::function<bool()>& enough)
{
    char buffer[1024];
    while (!enough()) {
        if (!WaitToRead(socket, stop, deadline))
            return false;
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        // 0 means the client closed before `enough` held, and a negative value is a receive error;
        // both end the read as failed.
        if (got <= 0)
            return false;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return true;
}

// Text of the client's that goes into the log: one short line.
std::string Quoted(const std::string& text)
{
    constexpr size_t kShown = 40;
    std::string shown;
    for (char c : text.substr(0, kShown))
        shown += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    // Shows at most 40 characters, with non-printing ones as "?", so the log line stays short
    // whatever the client sent.
    return "\"" + shown + (text.size() > kShown ? "...\"" : "\"");
}

ReadRequest Refused(std::string reason)
{
    ReadRequest request;
    request.Refusal = std::move(reason);
    return request;
}

ReadRequest ReadOneRequest(int socket, int stop)
{
    // One deadline covers both the header and the data, so a client that trickles bytes gets 2000
    // ms in all.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kHandOverReadTimeoutMs);
    std::string bytes;
    const auto headerRead = [&bytes] {
        // Stops at the third newline, or once more than 256 bytes have come without it. A header
        // like that then splits into fewer than four lines and is refused.
        return std::count(bytes.begin(), bytes.end(), '\n') >= 3 || bytes.size() > kMaxHeaderBytes;
    };
    if (!ReadUntil(socket, stop, deadline, bytes, headerRead))
        return Refused("no complete request in time");
    // Passing '\0' as the escape character turns escaping off, so a backslash stays part of its
    // line.
    const wxArrayString lines = wxSplit(wxString::From8BitData(bytes.data(), bytes.size()), '\n', '\0');
    // Four pieces are needed because the data follows the third newline: "IPC
    // TOPIC\nRaiseMainFrame\n0\n" splits into three lines and an empty fourth.
    if (lines.size() < 4 || lines[0] != kIpcTopic)
        return Refused("not a request of this program");
    const std::string item = lines[1].To8BitData().data();
    ReadRequest request;
    if (item == kLoadFileItem)
        request.Code = IPC_LOAD_FILE;
    else if (item == kLoadResultsItem)
        request.Code = IPC_LOAD_RESULTS;
    else if (item == kRaiseItem)
        request.Code = IPC_RAISE;
    else
        return Refused("unknown item " + Quoted(item));
    unsigned long count = 0;
    // A count that is not a number, or is above kMaxHandOverFileBytes, is refused before any data
    // is waited for.
    if (!lines[2].ToULong(&count) || count > kMaxHandOverFileBytes)
        return Refused("a file name of " + Quoted(lines[2].ToStdString()) + " bytes");
    // One past the third newline, which the four-line check above guarantees; bytes beyond
    // dataStart + count are ignored. For "IPC TOPIC\nLoadFileFromCommandLine\n8\n/p/a.st1" the
    // data starts at 10 + 24 + 2 = 36.
    const size_t dataStart = bytes.find('\n', bytes.find('\n', bytes.find('\n') + 1) + 1) + 1;
    if (!ReadUntil(socket, stop, deadline, bytes,
                   [&] { return bytes.size() >= dataStart + count; }))
        return Refused("the file name did not arrive in time");
    const std::string file = bytes.substr(dataStart, count);
    request.File = wxString::FromUTF8(file);
    // An empty conversion of non-empty bytes marks invalid UTF-8, and a name holding a zero byte
    // is refused as well.
    if (file.find('\0') != std::string::npos || (request.File.empty() && !file.empty()))
        return Refused("a file name that is not UTF-8 text");
    // Only a raise request may carry no file name.
    if (request.Code != IPC_RAISE && request.File.empty())
        return Refused("no file name");
    return request;
}

// Ends the process when the first instance does not answer in time. A hand-over only reads and
// writes the socket, so there is nothing to clean up.
class AnswerWatch {
public:
    // The thread waits on done_ for `seconds` unless finished_ is set first. On timeout it writes
    // to standard error and calls _exit, which ends the process without running destructors or
    // exit handlers.
    explicit AnswerWatch(int seconds)
        : thread_([this, seconds] {
              std::unique_lock lock(mutex_);
              const auto finished = [this] { return finished_; };
              if (!done_.wait_for(lock, std::chrono::seconds(seconds), finished)) {
                  std::fputs("rivoui: the running editor did not answer\n", stderr);
                  _exit(1);
              }
          })
    {
    }

    ~AnswerWatch()
    {
        {
            std::lock_guard lock(mutex_);
            // Setting the flag under the lock means the waiting thread cannot miss it between its
            // check and its wait; join then waits until the thread has returned.
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    // Declared last so that the mutex, the condition and the flag are constructed before the
    // thread, started in the constructor's initializer, uses them.
    std::thread thread_;
};

}  // namespace

wxString SingleInstanceLockName(const wxString& user, const wxString& programFolder)
{
    wxString folder = programFolder;
    // With user "u1" and folder "/opt/rivo" the name is "BrelModelApp-u1-_opt_rivo".
    folder.Replace(wxFileName::GetPathSeparator(), "_");
    return wxString::Format("BrelModelApp-%s-%s", user, folder);
}

wxString IpcFolder()
{
    wxString runtime;
    // An unset or empty runtime variable falls back to a per-uid folder under /tmp.
    if (wxGetEnv("XDG_RUNTIME_DIR", &runtime) && !runtime.empty())
        return runtime + "/rivo";
    return wxString::Format("/tmp/rivo-%u", static_cast<unsigned>(getuid()));
}

bool PrepareIpcFolder(const wxString& folder, wxString* problem)
{
    // `problem` is written only when a check fails, and must then point to a string.
    const wxCharBuffer path = folder.fn_str();
    // EEXIST is accepted so that a folder that already exists goes through the same tests below.
    if (mkdir(path, 0700) != 0 && errno != EEXIST) {
        *problem = wxString::Format("cannot create %s", folder);
        return false;
    }
    struct stat info {};
    // lstat does not follow a symbolic link, so a link in the folder's place fails the folder
    // test.
    if (lstat(path, &info) != 0 || !S_ISDIR(info.st_mode)) {
        *problem = wxString::Format("%s is not a folder", folder);
        return false;
    }
    if (info.st_uid != getuid()) {
        *problem = wxString::Format("%s belongs to another user", folder);
        return false;
    }
    // Any read, write or enter permission for group or others refuses the folder.
    if ((info.st_mode & 077) != 0) {
        *problem = wxString::Format("%s may be entered by other users", folder);
        return false;
    }
    return true;
}

wxString IpcServiceName(const wxString& folder, const wxString& programFolder)
{
    const wxString service = folder + "/4242-" + FolderHash(programFolder);
    // The path and its ending zero byte must fit in sun_path, hence the >=. An empty result tells
    // the caller that no socket can be used.
    if (service.utf8_string().size() >= sizeof(sockaddr_un::sun_path))
        return wxString();
    return service;
}

std::unique_ptr<wxSingleInstanceChecker> CreateInstanceLock(const wxString& programFolder)
{
    const wxString folder = IpcFolder();
    wxString problem;
    auto lock = std::make_unique<wxSingleInstanceChecker>();
    lock->Create(SingleInstanceLockName(wxGetUserId(), programFolder),
                 PrepareIpcFolder(folder, &problem) ? folder : wxString());
    return lock;
}

wxBrelServer::wxBrelServer(RequestTarget target) : target_(std::move(target))
{
    // Binding wxEVT_THREAD here lets the worker thread hand requests to the main thread through
    // this handler's queue.
    Bind(wxEVT_THREAD, &wxBrelServer::OnRequest, this);
}

wxBrelServer::~wxBrelServer()
{
    // The thread is joinable only after Create started it. The stop byte wakes both the accept
    // poll and a WaitToRead inside a request being read, and the join comes before the close so
    // the thread never uses a closed descriptor.
    if (thread_.joinable()) {
        const char stop = 1;
        if (write(stopPipe_[1], &stop, 1) != 1)
            std::fputs("rivoui: the hand-over server did not hear the stop\n", stderr);
        thread_.join();
    }
    // Descriptors still at -1 were never opened and are skipped.
    for (int fd : {listening_, stopPipe_[0], stopPipe_[1]})
        if (fd >= 0)
            close(fd);
    // listening_ is -1 unless binding and listening succeeded, so only a socket file that this
    // server made is removed.
    if (listening_ >= 0)
        unlink(service_.fn_str());
}

bool wxBrelServer::Create(const wxString& service)
{
    const std::string path(service.fn_str());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the zero byte that the zeroed address supplies after the copied
    // path.
    if (path.size() >= sizeof address.sun_path || pipe2(stopPipe_, O_CLOEXEC) != 0)
        return false;
    path.copy(address.sun_path, path.size());
    listening_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listening_ < 0)
        return false;
    // The caller holds the instance lock: a socket file left there is a crashed editor's.
    unlink(path.c_str());
    // umask is process-wide, so 077 is set only around bind. The socket file gets no group or
    // other permissions, and the old mask is restored at once.
    const mode_t mask = umask(077);
    const bool bound = bind(listening_, reinterpret_cast<const sockaddr*>(&address),
                            sizeof address) == 0;
    umask(mask);
    if (!bound || listen(listening_, 8) != 0) {
        close(listening_);
        listening_ = -1;
        return false;
    }
    // service_ is set and the thread started last, so every early return leaves no thread to stop.
    service_ = service;
    thread_ = std::thread([this] { Serve(); });
    return true;
}

void wxBrelServer::Serve()
{
    for (;;) {
        pollfd fds[2] = {{listening_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        // A signal interruption is retried; no revents are then set, so the loop goes round again.
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        // The stop byte is checked before a pending connection, so a waiting client never delays a
        // stop.
        if (fds[1].revents & POLLIN)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        const int client = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        // Clients are answered one after another on this thread. Each takes at most
        // kHandOverReadTimeoutMs, so a silent client holds up the next one by up to two seconds.
        Answer(client);
        close(client);
    }
}

void wxBrelServer::Answer(int client)
{
    const ReadRequest request = ReadOneRequest(client, stopPipe_[0]);
    const bool accepted = request.Refusal.empty();
    if (accepted) {
        auto* event = new wxThreadEvent(wxEVT_THREAD);
        event->SetInt(request.Code);
        event->SetString(request.File);
        // wxQueueEvent takes ownership of the event and may be called from this worker thread;
        // OnRequest then runs on the main thread.
        wxQueueEvent(this, event);
    } else {
        std::fprintf(stderr, "rivoui: refused a hand-over request: %s\n", request.Refusal.c_str());
    }
    // The answer is sent after the event is queued, so "1" means the request was queued, not that
    // a window has handled it.
    const char answer = accepted ? '1' : '0';
    // MSG_NOSIGNAL keeps a client that has already closed from raising SIGPIPE in the editor.
    send(client, &answer, 1, MSG_NOSIGNAL);
}

void wxBrelServer::OnRequest(wxThreadEvent& request)
{
    // The target is looked up on the main thread when each request arrives. With no window the
    // request is dropped, even though the client has already received "1".
    wxEvtHandler* const target = target_();
    if (!target)
        return;
    // The request goes on as a new command event, and QueueEvent takes ownership of it.
    auto* event = new wxCommandEvent(wxEVT_IPC_COMMAND, 0);
    event->SetInt(request.GetInt());
    event->SetString(request.GetString());
    target->QueueEvent(event);
}

bool HandOverToRunningInstance(const wxString& service, const HandOverRequest& request,
                               int answerSeconds)
{
    // The watch starts first, so a connect, send or receive that hangs is cut off. Returning by
    // any path destroys the watch and stops its thread.
    AnswerWatch watch(answerSeconds);
    const std::string path(service.fn_str());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return false;
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        return false;
    }
    // An empty file always means raise, whatever Results says.
    const char* item = request.File.empty() ? kRaiseItem
                       : request.Results    ? kLoadResultsItem
                                            : kLoadFileItem;
    const std::string file = request.File.utf8_string();
    // For "/p/a.st1" this is "IPC TOPIC\nLoadFileFromCommandLine\n8\n/p/a.st1". The count is in
    // UTF-8 bytes, the unit the server checks against kMaxHandOverFileBytes.
    const std::string message = std::string(kIpcTopic) + "\n" + item + "\n" +
                                std::to_string(file.size()) + "\n" + file;
    bool sent = true;
    // send may write only part of the message, so the loop continues from `done` until all is sent
    // or a call writes nothing or fails.
    for (size_t done = 0; sent && done < message.size();) {
        const ssize_t wrote = send(connection, message.data() + done, message.size() - done,
                                   MSG_NOSIGNAL);
        sent = wrote > 0;
        done += sent ? static_cast<size_t>(wrote) : 0;
    }
    char answer = '0';
    // Only a single "1" counts. A closed connection or a "0" gives false, just as an unreachable
    // instance does.
    const bool accepted = sent && recv(connection, &answer, 1, 0) == 1 && answer == '1';
    close(connection);
    return accepted;
}
