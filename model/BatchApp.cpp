/*
 * Runs the model without a window. OnInit starts the run and the worker, and binds notices and
 * stop signals; OnRun drives the event loop until a notice or a signal calls ExitMainLoop, then
 * ends the progress line, stops the worker and reports the outcome. OnExit stops the worker and
 * finishes the run again.
 */
#include "model/BatchApp.h"

#include <csignal>
#include <cstdio>
#include <wx/log.h>

#include "model/ModelNotice.h"

wxBatchModelApp::wxBatchModelApp() : progress_(stderr)
{
    run_.ShowMessagesOnStandardError();
}

bool wxBatchModelApp::OnInit()
{
    // Even a failed start writes its final line through FinishRun, so the user sees "run failed"
    // and the error file.
    if (!run_.Start(argv.GetArguments())) {
        run_.SetExitCode(kRunFailed);
        FinishRun();
        return false;
    }
    Bind(wxEVT_MODEL_NOTICE, &wxBatchModelApp::OnNotice, this);
    // The handlers run on the main thread from the event loop, not in the signal's context.
    SetSignalHandler(SIGINT, &wxBatchModelApp::OnStopSignal);
    SetSignalHandler(SIGTERM, &wxBatchModelApp::OnStopSignal);
    if (!worker_.Start(run_, this)) {
        // An empty text makes RecordFinished log its generic message and set the exit code.
        run_.RecordFinished(kRunFailed, wxString());
        FinishRun();
        return false;
    }
    return true;
}

int wxBatchModelApp::OnRun()
{
    wxAppConsole::OnRun();
    // Ends the rewritten progress line first, so the final line starts on a line of its own.
    progress_.Finish();
    // The worker must be stopped before FinishRun releases the project it uses.
    worker_.Stop();
    FinishRun();
    return run_.GetExitCode();
}

int wxBatchModelApp::OnExit()
{
    worker_.Stop();
    run_.Finish();
    return wxAppConsole::OnExit();
}

bool wxBatchModelApp::OnExceptionInMainLoop()
{
    wxLogError("Unhandled exception caught, program will terminate.");
    worker_.Stop();
    run_.SetExitCode(kRunFailed);
    ExitMainLoop();
    return true;
}

void wxBatchModelApp::OnNotice(wxModelNotice& notice)
{
    if (!worker_.Active())
        return;  // cancelled: what the stopped worker still sent is of no interest
    switch (notice.Kind()) {
    case MODEL_PROGRESS:
        progress_.Update(notice);
        worker_.ProgressShown();
        break;
    case MODEL_FINISHED:
        run_.RecordFinished(notice.Value(), notice.Text());
        worker_.Release();
        ExitMainLoop();
        break;
    case MODEL_MESSAGE:
        run_.RecordMessage(notice.Text());
        break;
    }
}

void wxBatchModelApp::OnStopSignal(int)
{
    static_cast<wxBatchModelApp*>(GetInstance())->Cancel();
}

void wxBatchModelApp::Cancel()
{
    // A second signal, or one after the run ended, finds the worker inactive and does nothing.
    if (!worker_.Active())
        return;
    worker_.Cancel(run_);
    ExitMainLoop();
}

void wxBatchModelApp::FinishRun()
{
    // Read before Finish, because Finish releases the project.
    const wxString resultsPath = run_.Project().ResultsPath;
    run_.Finish();
    wxString line;
    if (run_.GetExitCode() == 0)
        line = "results written to " + resultsPath;
    else if (run_.GetExitCode() == kRunCancelled)
        line = "cancelled";
    else if (run_.ErrorFilePath().empty())
        line = "run failed";
    else
        line = "run failed, see " + run_.ErrorFilePath();
    std::fprintf(stderr, "rivomdl: %s\n", line.utf8_str().data());
}
