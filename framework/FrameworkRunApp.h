#pragma once

#include <functional>
#include <memory>
#include <wx/app.h>

#include "framework/FrameworkLink.h"

class RunErrorLog;
class wxSingleInstanceChecker;

// The process of a framework "/run": a console application, so it needs no display at all. It
// imports the project from the framework's files, runs the model and hands the results back;
// every message goes to output base + ".err", which is removed at the end when it stayed empty.
// Exit status 0 when the results were handed back, 1 otherwise.
class FrameworkRunApp : public wxAppConsole {
public:
    // Takes the editor's single-instance lock for this user and program folder.
    using LockFactory = std::function<std::unique_ptr<wxSingleInstanceChecker>()>;

    FrameworkRunApp(const FrameworkLink& link, LockFactory createLock);
    ~FrameworkRunApp() override;

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;

private:
    bool AnotherInstanceRunning();
    void OpenErrorLog();
    void CloseErrorLog();

    FrameworkLink link_;
    LockFactory createLock_;
    std::unique_ptr<wxSingleInstanceChecker> lock_;
    RunErrorLog* errorLog_ = nullptr;  // the active log target while the run lasts
    int exitCode_ = 1;
};
