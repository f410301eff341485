#pragma once

#include <cstdio>
#include <memory>
#include <wx/app.h>
#include <wx/weakref.h>

#include "editor/CommandLine.h"
#include "editor/Settings.h"

class EditorState;
class wxBrelServer;
class wxHtmlHelpController;
class wxMainFrame;
class wxSingleInstanceChecker;

// The application object of `rivoui`. Start-up decides the mode from the command line, keeps
// one interactive instance per user and program folder, and builds the main window; the exit
// routine stores the execution options. Every event handler runs inside a guard that reports a
// failed unit conversion and lets the program go on.
class wxBrelUIApp : public wxApp {
public:
    wxBrelUIApp();
    ~wxBrelUIApp() override;

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;
    void CallEventHandler(wxEvtHandler* handler, wxEventFunctor& functor,
                          wxEvent& event) const override;
    void OnUnhandledException() override;
    void OnFatalException() override;

private:
    bool HandOver(const StartupRequest& request);
    void StartFirstInstance(const StartupRequest& request, const ExecutionOptions& options,
                            int defaultSolidsBalanceType);
    void CreateHelp();
    void ImportFrameworkProject();
    void ViewFrameworkResults();
    void StartServer();

    std::unique_ptr<EditorState> state_;
    // The help window's controller, shared by every window through the help library.
    std::unique_ptr<wxHtmlHelpController> help_;
    std::unique_ptr<wxSingleInstanceChecker> lock_;
    std::unique_ptr<wxBrelServer> server_;
    // The main window while it exists: a second instance's requests go there.
    wxWeakRef<wxEvtHandler> frame_;
    wxString programFolder_;
    StartupRequest request_;
    bool runMainLoop_ = false;
    int exitCode_ = 0;
    bool handOverImpossible_ = false;  // no folder for the hand-over socket
};
