#pragma once

#include <wx/frame.h>

#include "model/ModelThread.h"

class ModelRun;
class wxGauge;
class wxModelNotice;

// The progress window of a run: a gauge, a Cancel button and two status texts. It starts the
// worker, shows its progress, turns its outcome into error-file lines and the exit code, and closes
// by itself when the worker is done. Its caption has no close box: only Cancel or the end of the
// run ends it.
class wxModelDialog : public wxFrame {
public:
    explicit wxModelDialog(ModelRun& run);

    // False when the worker thread could not be started.
    bool StartWorker();

private:
    void OnNotice(wxModelNotice& notice);
    void ShowProgress(const wxModelNotice& notice);
    void OnCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    ModelRun& run_;
    WorkerHandle worker_;
    wxGauge* gauge_ = nullptr;
    bool ending_ = false;  // notices still queued once the window is ending are dropped
};
