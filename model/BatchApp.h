#pragma once

#include <wx/app.h>

#include "model/ConsoleProgress.h"
#include "model/ModelRun.h"
#include "model/ModelThread.h"

class wxModelNotice;

// The model program without a display: the same run, worker, error file, results file and exit
// codes as behind the progress window, with progress on standard error and a final line that says
// how the run ended. SIGINT and SIGTERM act as the Cancel button.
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
    void ReportOutcome() const;

    ModelRun run_;
    WorkerHandle worker_;
    ConsoleProgress progress_;
};
