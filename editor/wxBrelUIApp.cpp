#include "editor/wxBrelUIApp.h"

#include <csignal>
#include <wx/filename.h>
#include <wx/fs_zip.h>
#include <wx/html/helpctrl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/snglinst.h>
#include <wx/tooltip.h>
#include <wx/utils.h>

#include "data/ProgramFolder.h"
#include "editor/EditorState.h"
#include "editor/ErrorReports.h"
#include "editor/FileCommands.h"
#include "editor/SingleInstance.h"
#include "editor/wxMainFrame.h"
#include "framework/FrameworkLink.h"
#include "help/HelpTopics.h"
#include "results/wxResults.h"

namespace {

// Outcome of a second instance that could not hand its file over.
constexpr int kHandOverFailed = 1;
// How long a second instance waits for the first to listen, and how often it tries.
constexpr long kFirstInstanceWaitMs = 10000;
constexpr unsigned long kHandOverRetryMs = 100;

// A second instance never ends silently: the user learns that the file was not opened.
void ReportHandOverFailure(const wxString& file)
{
    const wxString what = file.empty() ? wxString("Rivo is already running but does not answer.")
                                       : wxString::Format("Rivo is already running but does not "
                                                          "answer, so %s was not opened.",
                                                          ShortenedForMessage(file));
    std::fprintf(stderr, "rivoui: %s\n", static_cast<const char*>(what.utf8_str()));
    wxMessageBox(what + "\nClose the other Rivo window and try again.", "Rivo is already running",
                 wxOK | wxICON_ERROR | wxCENTRE);
}

}  // namespace

wxBrelUIApp::wxBrelUIApp() = default;
wxBrelUIApp::~wxBrelUIApp() = default;

bool wxBrelUIApp::OnInit()
{
    wxHandleFatalExceptions(true);
    // A file-size limit then fails a write as a full disk does, which every save reports and
    // survives, instead of ending the editor and its unsaved work.
    std::signal(SIGXFSZ, SIG_IGN);
    SetAppName(kAppName);
    const std::vector<wxString> args(argv.GetArguments().begin(), argv.GetArguments().end());
    request_ = ParseCommandLine(args, wxGetCwd());

    const auto settings = OpenSettings();
    const ExecutionOptions options = ReadExecutionOptions(*settings);
    const int defaultSolidsBalanceType = ReadDefaultSolidsBalanceType(*settings);

    programFolder_ = ProgramFolder();
    wxSetWorkingDirectory(programFolder_);

    // A first instance that has only just started holds the lock before it listens: the second
    // keeps trying for a while, and becomes the first itself if the lock comes free meanwhile.
    const wxLongLong deadline = wxGetLocalTimeMillis() + kFirstInstanceWaitMs;
    for (;;) {
        lock_ = CreateInstanceLock(programFolder_);
        if (!lock_->IsAnotherRunning()) {
            StartFirstInstance(request_, options, defaultSolidsBalanceType);
            return true;
        }
        if (request_.IsFramework()) {
            wxMessageBox("Another instance of the Rivo model is currently running. Please close "
                         "the previous instance.",
                         "Rivo is already running", wxOK | wxCENTRE);
            return true;
        }
        if (HandOver(request_))
            return true;
        if (handOverImpossible_ || wxGetLocalTimeMillis() > deadline)
            break;
        wxMilliSleep(kHandOverRetryMs);
    }
    ReportHandOverFailure(request_.FileArgument);
    exitCode_ = kHandOverFailed;
    return true;
}

// Nothing must disturb the hand-over; the first instance shows whatever goes wrong there.
bool wxBrelUIApp::HandOver(const StartupRequest& request)
{
    wxLogNull quiet;
    const wxString folder = IpcFolder();
    wxString problem;
    if (!PrepareIpcFolder(folder, &problem)) {
        // Waiting does not mend the folder: said once, and no more attempts.
        std::fprintf(stderr, "rivoui: cannot reach the running editor: %s\n",
                     static_cast<const char*>(problem.utf8_str()));
        handOverImpossible_ = true;
        return false;
    }
    const wxString service = IpcServiceName(folder, programFolder_);
    const HandOverRequest handOver{request.FileArgument, request.ResultsFile};
    return !service.empty() && HandOverToRunningInstance(service, handOver);
}

void wxBrelUIApp::StartFirstInstance(const StartupRequest& request, const ExecutionOptions& options,
                                     int defaultSolidsBalanceType)
{
    wxInitAllImageHandlers();
    InstallValidationMessageBox();
    state_ = std::make_unique<EditorState>(programFolder_, request.Mode, request.Framework);
    state_->Options() = options;
    state_->SetDefaultSolidsBalanceType(defaultSolidsBalanceType);
    if (request.IsFramework())
        state_->Project().SolidsBalanceType = 0;
    const bool viewOnly = request.Mode == StartMode::FrameworkView;
    if (!viewOnly)
        CreateHelp();
    if (request.IsFramework() && !request.FileArgument.empty())
        ImportFrameworkProject();

    if (viewOnly) {
        ViewFrameworkResults();
        return;
    }
    const bool opensFile = request.Mode == StartMode::Interactive && !request.FileArgument.empty();
    auto* frame = new wxMainFrame(*state_, opensFile);
    frame_ = frame;
    StartServer();
    if (opensFile)
        frame->Files().OpenProject(request.FileArgument, false, request.ResultsFile);
    state_->SetModified(false);
    frame->Show();
    SetTopWindow(frame);
    wxToolTip::Enable(true);
    runMainLoop_ = true;
}

void wxBrelUIApp::CreateHelp()
{
    wxFileSystem::AddHandler(new wxZipFSHandler);
    const wxString book = wxFileName(DataFolderOf(programFolder_), "help.htb").GetFullPath();
    if (!wxFileName::FileExists(book))
        return;
    auto help = std::make_unique<wxHtmlHelpController>();
    if (!help->AddBook(book))
        return;
    help_ = std::move(help);
    SetHelpController(help_.get());
}

// Framework modes start on the project of the framework's files; the file exists or not, the
// import has been tried and the project counts as saved.
void wxBrelUIApp::ImportFrameworkProject()
{
    const FrameworkArguments& framework = request_.Framework;
    FrameworkLink link(framework.BasePath, framework.OutputBase, framework.ScenarioTag);
    const bool inputExists = wxFileName::FileExists(framework.BasePath + ".gid");
    ::ImportFrameworkProject(link, state_->Project(), state_->References());
    if (inputExists)
        state_->SetNeverSaved(false);
}

// "/vwr": the results of the framework's stored run, then the process ends.
void wxBrelUIApp::ViewFrameworkResults()
{
    const FrameworkArguments& framework = request_.Framework;
    const wxString project = framework.BasePath + "_" + framework.ScenarioTag + ".st1";
    ShowResultsForm(nullptr, state_->Project(), project, state_->RunFolder());
}

// Without a safe folder for the socket the editor still works; only the hand-over is missing.
void wxBrelUIApp::StartServer()
{
    const wxString folder = IpcFolder();
    wxString problem;
    if (!PrepareIpcFolder(folder, &problem)) {
        std::fprintf(stderr, "rivoui: no hand-over from other instances: %s\n",
                     static_cast<const char*>(problem.utf8_str()));
        return;
    }
    const wxString service = IpcServiceName(folder, programFolder_);
    server_ = std::make_unique<wxBrelServer>([this]() -> wxEvtHandler* { return frame_; });
    if (service.empty() || !server_->Create(service)) {
        std::fprintf(stderr, "rivoui: no hand-over from other instances: cannot listen on %s\n",
                     static_cast<const char*>(service.utf8_str()));
        server_.reset();
    }
}

int wxBrelUIApp::OnRun()
{
    return runMainLoop_ ? wxApp::OnRun() : exitCode_;
}

int wxBrelUIApp::OnExit()
{
    server_.reset();
    lock_.reset();
    if (state_) {
        const auto settings = OpenSettings();
        WriteExecutionOptions(*settings, state_->Options());
    }
    state_.reset();
    SetHelpController(nullptr);
    help_.reset();
    return wxApp::OnExit();
}

void wxBrelUIApp::CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor,
                                   wxEvent& event) const
{
    RunGuardedAgainstUnitsErrors([&] { wxApp::CallEventHandler(handler, functor, event); });
}

void wxBrelUIApp::OnUnhandledException()
{
    ReportUnhandledException();
}

void wxBrelUIApp::OnFatalException()
{
    ReportFatalException();
}
