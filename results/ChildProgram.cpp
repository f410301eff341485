/*
 * Runs an outside program found on the search path, with no shell, its standard streams redirected
 * through a Watcher. Start writes all the input at once and then closes standard input. The
 * watcher's end callback reads the remaining error output and records the exit code in its owner.
 * Stop asks the program to end, lets events run so that the callback can arrive, and kills the
 * program after five seconds.
 */
#include "results/ChildProgram.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/process.h>
#include <wx/stream.h>
#include <wx/utils.h>

namespace {

constexpr size_t kErrorsKept = 64 * 1024;
constexpr int kStopWaitMilliseconds = 5000;

}  // namespace

// Receives the program's end. Should the owner go first while the program still runs, the
// watcher stays until the end arrives and then deletes itself.
class ChildProgram::Watcher : public wxProcess {
public:
    explicit Watcher(ChildProgram& owner) : wxProcess(wxPROCESS_REDIRECT), owner_(&owner) {}
    void Release() { owner_ = nullptr; }

    void OnTerminate(int, int status) override
    {
        if (!owner_) {
            delete this;
            return;
        }
        owner_->ReadErrors();
        owner_->ended_ = true;
        owner_->exitCode_ = status;
    }

private:
    ChildProgram* owner_;
};

ChildProgram::ChildProgram() = default;

ChildProgram::~ChildProgram()
{
    Stop();
    // Stop can return while ended_ is still false; the watcher is then released to itself, not
    // destroyed, and deletes itself when the end arrives.
    if (watcher_ && pid_ > 0 && !ended_)
        watcher_.release()->Release();
}

bool ChildProgram::Start(const wxString& program, const std::vector<wxString>& arguments,
                         const std::string& input)
{
    wxPathList searchPath;
    searchPath.AddEnvList("PATH");
    const wxString path = searchPath.FindAbsoluteValidPath(program);
    if (path.empty() || !wxFileName::IsFileExecutable(path))
        return false;
    // argv only points into these buffers, so they must live until wxExecute returns; argv ends
    // with a null pointer.
    std::vector<wxScopedCharBuffer> bytes;
    bytes.push_back(path.fn_str());
    for (const wxString& argument : arguments)
        bytes.push_back(argument.fn_str());
    std::vector<const char*> argv;
    for (const auto& argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    watcher_ = std::make_unique<Watcher>(*this);
    pid_ = wxExecute(argv.data(), wxEXEC_ASYNC, watcher_.get());
    if (pid_ <= 0) {
        watcher_.reset();
        return false;
    }
    wxOutputStream* stream = watcher_->GetOutputStream();
    if (!stream) {
        Stop();
        return false;
    }
    stream->Write(input.data(), input.size());
    // Closing standard input lets a program that reads to the end of its input go on.
    watcher_->CloseOutput();
    return true;
}

void ChildProgram::ReadErrors()
{
    if (!watcher_)
        return;
    wxInputStream* errors = watcher_->GetErrorStream();
    char buffer[4096];
    while (errors && watcher_->IsErrorAvailable()) {
        errors->Read(buffer, sizeof buffer);
        const size_t read = errors->LastRead();
        if (read == 0)
            break;
        errors_.append(buffer, read);
    }
    // Holding 70000 bytes, for example, keeps the last 65536 and drops the first 4464.
    if (errors_.size() > kErrorsKept)
        errors_.erase(0, errors_.size() - kErrorsKept);
}

void ChildProgram::Stop()
{
    if (pid_ <= 0 || ended_)
        return;
    wxProcess::Kill(static_cast<int>(pid_), wxSIGTERM);
    const wxLongLong deadline = wxGetLocalTimeMillis() + kStopWaitMilliseconds;
    while (!ended_ && wxGetLocalTimeMillis() < deadline) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    if (!ended_)
        wxProcess::Kill(static_cast<int>(pid_), wxSIGKILL);
}
