#include "framework/FrameworkRunApp.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/snglinst.h>

#include "data/ModelData.h"
#include "data/ProgramFolder.h"
#include "data/ReferenceList.h"
#include "framework/RunSequence.h"

FrameworkRunApp::FrameworkRunApp(const FrameworkLink& link, LockFactory createLock)
    : link_(link), createLock_(std::move(createLock))
{
}

FrameworkRunApp::~FrameworkRunApp() = default;

bool FrameworkRunApp::OnInit()
{
    SetAppName("Rivo");
    OpenErrorLog();
    if (AnotherInstanceRunning())
        return true;
    const wxString programFolder = ProgramFolder();
    wxSetWorkingDirectory(programFolder);
    ModelData project(kEditorDataVersion);
    project.SolidsBalanceType = 0;
    ReferenceList references;
    try {
        if (ImportFrameworkProject(link_, project, references) &&
            RunFrameworkModel(link_, project, programFolder))
            exitCode_ = 0;
    } catch (...) {
        wxLogError("An unhandled exception occurred while loading the GID file.");
    }
    return true;
}

// A framework run beside an open editor would share its run files.
bool FrameworkRunApp::AnotherInstanceRunning()
{
    lock_ = createLock_();
    if (!lock_->IsAnotherRunning())
        return false;
    wxLogError("Another instance of the Rivo model is currently running. Please close the previous "
               "instance.");
    return true;
}

int FrameworkRunApp::OnRun()
{
    return exitCode_;
}

int FrameworkRunApp::OnExit()
{
    lock_.reset();
    CloseErrorLog();
    const wxString errorLog = link_.OutputBase() + ".err";
    if (wxFileName::FileExists(errorLog) && wxFileName::GetSize(errorLog) == 0)
        wxRemoveFile(errorLog);
    return wxAppConsole::OnExit();
}

void FrameworkRunApp::OpenErrorLog()
{
    errorLog_ = std::fopen((link_.OutputBase() + ".err").fn_str(), "w+");
    delete wxLog::SetActiveTarget(new wxLogStderr(errorLog_ ? errorLog_ : stderr));
}

void FrameworkRunApp::CloseErrorLog()
{
    wxLog::FlushActive();
    delete wxLog::SetActiveTarget(nullptr);
    if (errorLog_)
        std::fclose(errorLog_);
    errorLog_ = nullptr;
}
