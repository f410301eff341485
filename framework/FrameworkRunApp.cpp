/*
 * Runs one framework "/run" as a console application. OnInit opens the ".err" log first, so even
 * the instance check reports there. It then imports the project and runs the model, setting
 * exitCode_ to 0 only when both succeed. OnRun just returns that code, and OnExit releases the
 * lock, then flushes and closes the log.
 */
#include "framework/FrameworkRunApp.h"

#include <csignal>
#include <wx/log.h>
#include <wx/snglinst.h>

#include "data/ModelData.h"
#include "data/ProgramFolder.h"
#include "data/ReferenceList.h"
#include "framework/RunErrorLog.h"
#include "framework/RunSequence.h"

FrameworkRunApp::FrameworkRunApp(const FrameworkLink& link, LockFactory createLock)
    : link_(link), createLock_(std::move(createLock))
{
}

FrameworkRunApp::~FrameworkRunApp() = default;

bool FrameworkRunApp::OnInit()
{
    SetAppName("Rivo");
    // A write beyond a file-size limit fails like one onto a full disk, which is reported, instead
    // of ending the run without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    OpenErrorLog();
    // Returning true with exitCode_ still 1 lets the application go through OnRun and OnExit,
    // which closes the log.
    if (AnotherInstanceRunning())
        return true;
    const wxString programFolder = ProgramFolder();
    // Later relative paths resolve against the program folder.
    wxSetWorkingDirectory(programFolder);
    ModelData project(kEditorDataVersion);
    // SolidsBalanceType is an OnlyIfPresent record, so this 0 stays unless the own records hold
    // that key.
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
    return wxAppConsole::OnExit();
}

void FrameworkRunApp::OpenErrorLog()
{
    errorLog_ = new RunErrorLog(link_.OutputBase() + ".err");
    // SetActiveTarget returns the previous target, which is deleted because errorLog_ takes its
    // place.
    delete wxLog::SetActiveTarget(errorLog_);
}

void FrameworkRunApp::CloseErrorLog()
{
    if (!errorLog_)
        return;
    // Flushing before detaching lets buffered messages still reach the file.
    wxLog::FlushActive();
    wxLog::SetActiveTarget(nullptr);
    errorLog_->Close();
    delete errorLog_;
    errorLog_ = nullptr;
}
