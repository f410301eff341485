#pragma once

#include <functional>
#include <memory>
#include <wx/ipc.h>
#include <wx/string.h>

class wxEvtHandler;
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

// The first instance's server: accepts the topic "IPC TOPIC" and queues each request to the
// target as an IPC command event, never handling it inside the call.
class wxBrelServer : public wxServer {
public:
    explicit wxBrelServer(RequestTarget target) : target_(std::move(target)) {}
    wxConnectionBase* OnAcceptConnection(const wxString& topic) override;

private:
    RequestTarget target_;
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
