#include "editor/SingleInstance.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/snglinst.h>
#include <wx/utils.h>

#include "editor/AppEvents.h"

namespace {

// A stable name for the program folder (the same in every instance of one build).
wxString FolderHash(const wxString& folder)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : folder.utf8_string()) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return wxString::Format("%016llx", static_cast<unsigned long long>(hash));
}

// Requests arriving from a second instance.
class ServerConnection : public wxConnection {
public:
    explicit ServerConnection(const RequestTarget& target) : target_(target) {}

    bool OnStartAdvise(const wxString&, const wxString&) override { return true; }

    bool OnPoke(const wxString&, const wxString& item, const void* data, size_t size,
                wxIPCFormat format) override
    {
        wxEvtHandler* const target = target_();
        if (!target)
            return true;
        auto* event = new wxCommandEvent(wxEVT_IPC_COMMAND, 0);
        if (item == "LoadFileFromCommandLine")
            event->SetInt(IPC_LOAD_FILE);
        else if (item == "LoadResultsFileFromCommandLine")
            event->SetInt(IPC_LOAD_RESULTS);
        else
            event->SetInt(IPC_RAISE);
        if (event->GetInt() != IPC_RAISE)
            event->SetString(GetTextFromData(data, size, format));
        target->QueueEvent(event);
        return true;
    }

private:
    RequestTarget target_;
};

// The second instance's end: the connection lives exactly as long as the hand-over.
class ClientConnection : public wxConnection {
public:
    bool OnDisconnect() override { return true; }
};

class HandOverClient : public wxClient {
public:
    wxConnectionBase* OnMakeConnection() override { return new ClientConnection; }
};

// Ends the process when the first instance does not answer in time. A hand-over only reads and
// writes the socket, so there is nothing to clean up.
class AnswerWatch {
public:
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
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

}  // namespace

wxString SingleInstanceLockName(const wxString& user, const wxString& programFolder)
{
    wxString folder = programFolder;
    folder.Replace(wxFileName::GetPathSeparator(), "_");
    return wxString::Format("BrelModelApp-%s-%s", user, folder);
}

wxString IpcFolder()
{
    wxString runtime;
    if (wxGetEnv("XDG_RUNTIME_DIR", &runtime) && !runtime.empty())
        return runtime + "/rivo";
    return wxString::Format("/tmp/rivo-%u", static_cast<unsigned>(getuid()));
}

bool PrepareIpcFolder(const wxString& folder, wxString* problem)
{
    const wxCharBuffer path = folder.fn_str();
    if (mkdir(path, 0700) != 0 && errno != EEXIST) {
        *problem = wxString::Format("cannot create %s", folder);
        return false;
    }
    struct stat info {};
    if (lstat(path, &info) != 0 || !S_ISDIR(info.st_mode)) {
        *problem = wxString::Format("%s is not a folder", folder);
        return false;
    }
    if (info.st_uid != getuid()) {
        *problem = wxString::Format("%s belongs to another user", folder);
        return false;
    }
    if ((info.st_mode & 077) != 0) {
        *problem = wxString::Format("%s may be entered by other users", folder);
        return false;
    }
    return true;
}

wxString IpcServiceName(const wxString& folder, const wxString& programFolder)
{
    const wxString service = folder + "/4242-" + FolderHash(programFolder);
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

wxConnectionBase* wxBrelServer::OnAcceptConnection(const wxString& topic)
{
    if (topic != kIpcTopic)
        return nullptr;
    return new ServerConnection(target_);
}

bool HandOverToRunningInstance(const wxString& service, const HandOverRequest& request,
                               int answerSeconds)
{
    AnswerWatch watch(answerSeconds);
    HandOverClient client;
    std::unique_ptr<wxConnectionBase> connection(
        client.MakeConnection("localhost", service, kIpcTopic));
    if (!connection)
        return false;
    bool handedOver = connection->StartAdvise("NewInstance");
    if (handedOver) {
        if (request.File.empty())
            handedOver = connection->Poke("RaiseMainFrame", wxString());
        else
            handedOver = connection->Poke(request.Results ? "LoadResultsFileFromCommandLine"
                                                          : "LoadFileFromCommandLine",
                                          request.File);
    }
    connection->Disconnect();
    return handedOver;
}
