#pragma once

#include <functional>
#include <memory>
#include <thread>
#include <wx/event.h>
#include <wx/string.h>

class wxSingleInstanceChecker;

// One interactive editor per user and program folder. The first instance holds a lock and
// listens on a Unix-domain socket in a folder only its user can enter; a second instance hands
// its file to the first over that socket and ends.

inline const char* const kIpcTopic = "IPC TOPIC";

// The lock name: the user's login name and the program folder, path separators made "_".
wxString SingleInstanceLockName(const wxString& user, const wxString& programFolder);

// The folder of the socket and the lock: "$XDG_RUNTIME_DIR/rivo", or "/tmp/rivo-<uid>" without a
// runtime folder.
wxString IpcFolder();
// Creates the folder if needed and checks that it is a real folder (not a link), owned by this
// user, that no one else may enter. Otherwise `problem` says why and the result is false.
bool PrepareIpcFolder(const wxString& folder, wxString* problem);
// The socket of the instance for `programFolder` in `folder` (empty when the path is too long
// for a socket).
wxString IpcServiceName(const wxString& folder, const wxString& programFolder);

// The lock of one interactive editor per user and program folder, in the IPC folder (in the home
// folder when that folder cannot be made safe). Another process holds it when IsAnotherRunning().
std::unique_ptr<wxSingleInstanceChecker> CreateInstanceLock(const wxString& programFolder);

// The window that receives the requests, or null while there is none.
using RequestTarget = std::function<wxEvtHandler*()>;

// The longest file name a request may carry, in bytes; a longer one names no file.
constexpr size_t kMaxHandOverFileBytes = 4096;
// How long the server waits for a connected client to send its request.
constexpr int kHandOverReadTimeoutMs = 2000;

// The first instance's server. A thread of its own accepts connections and reads each request
// within a short time and a bounded size, so that a client that sends nothing or too much never
// holds up the windows. A request is "IPC TOPIC", its item and the byte count of its data on one
// line each, then the data; items are "LoadFileFromCommandLine",
// "LoadResultsFileFromCommandLine" and "RaiseMainFrame". Each accepted request is queued to the
// target as an IPC command event on the main thread; anything else is refused with a line on
// standard error. The client receives "1" for accepted, "0" for refused.
class wxBrelServer : public wxEvtHandler {
public:
    explicit wxBrelServer(RequestTarget target);
    ~wxBrelServer() override;
    // Listens on the Unix-domain socket `service`; false when that is not possible.
    bool Create(const wxString& service);

private:
    void Serve();
    void Answer(int client);
    void OnRequest(wxThreadEvent& event);

    RequestTarget target_;
    wxString service_;
    int listening_ = -1;
    int stopPipe_[2] = {-1, -1};
    std::thread thread_;
};

// What a second instance asks of the first.
struct HandOverRequest {
    wxString File;  // empty: only raise the main window
    bool Results = false;
};

// Connects to the first instance and hands the request over. False when the first instance
// cannot be reached. A first instance that accepts the connection but never answers ends this
// process after `answerSeconds`, since nothing has been done here that needs undoing.
bool HandOverToRunningInstance(const wxString& service, const HandOverRequest& request,
                               int answerSeconds = 10);
