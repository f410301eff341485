#pragma once

#include <wx/app.h>

#include "model/ConsoleProgress.h"
#include "model/ModelRun.h"
#include "model/ModelThread.h"

class wxModelNotice;

// The model program without a display: the same run, worker, error file, results file and exit
// codes as behind the progress window, with progress and every message of the run on standard
// error and a final line that says how the run ended. SIGINT and SIGTERM act as the Cancel button.
class wxBatchModelApp : public wxAppConsole {
public:
    wxBatchModelApp();

    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;
    bool OnExceptionInMainLoop() override;

private:
    void OnNotice(wxModelNotice& notice);
    static void OnStopSignal(int signal);
    void Cancel();
    // Ends the run: its messages on standard error and in its error file, then a last line that
    // says how it ended.
    void FinishRun();

    ModelRun run_;
    WorkerHandle worker_;
    ConsoleProgress progress_;
};
