#include "model/ModelDialog.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include "model/ModelNotice.h"
#include "model/ModelRun.h"
#include "model/ProgressTitle.h"

wxModelDialog::wxModelDialog(ModelRun& run)
    : wxFrame(nullptr, wxID_ANY, ProgressTitle(run.ProjectPath()), wxDefaultPosition,
              wxDefaultSize, wxCAPTION),
      run_(run)
{
    auto* panel = new wxPanel(this);
    // GTK draws its thin bar at the bottom of whatever height the gauge gets; at its natural
    // height, centred beside the button, it reads as a progress bar and not as a rule above the
    // status bar.
    gauge_ = new wxGauge(panel, wxID_ANY, 1, wxDefaultPosition, wxSize(400, -1), wxGA_HORIZONTAL);
    auto* cancel = new wxButton(panel, wxID_ANY, "&Cancel");

    auto* panelSizer = new wxBoxSizer(wxHORIZONTAL);
    panelSizer->Add(gauge_, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 1);
    panelSizer->Add(cancel, 0, wxEXPAND | wxALL, 1);
    panel->SetSizerAndFit(panelSizer);

    CreateStatusBar(2);
    const int widths[] = {-3, -4};
    SetStatusWidths(2, widths);

    auto* frameSizer = new wxBoxSizer(wxHORIZONTAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    SetSizerAndFit(frameSizer);
    Centre(wxBOTH);
    cancel->SetFocus();

    Bind(wxEVT_MODEL_NOTICE, &wxModelDialog::OnNotice, this);
    Bind(wxEVT_BUTTON, &wxModelDialog::OnCancel, this);
    Bind(wxEVT_CLOSE_WINDOW, &wxModelDialog::OnClose, this);
}

bool wxModelDialog::StartWorker()
{
    return worker_.Start(run_, this);
}

void wxModelDialog::OnNotice(wxModelNotice& notice)
{
    if (ending_)
        return;
    switch (notice.Kind()) {
    case MODEL_PROGRESS:
        ShowProgress(notice);
        break;
    case MODEL_FINISHED:
        run_.RecordFinished(notice.Value(), notice.Text());
        worker_.Release();
        Close(false);
        break;
    case MODEL_MESSAGE:
        run_.RecordMessage(notice.Text());
        break;
    }
}

void wxModelDialog::ShowProgress(const wxModelNotice& notice)
{
    // A notice may merge several reports, a new range among them: the position given with it
    // belongs to that range. The last step may end beyond the total time; the gauge stays full.
    if (notice.Value() != -1)
        gauge_->SetRange(notice.Value());
    if (notice.Position() != -1)
        gauge_->SetValue(std::clamp(notice.Position(), 0, gauge_->GetRange()));
    if (!notice.Text().empty()) {
        const auto [first, second] = SplitProgressText(notice.Text());
        SetStatusText(first, 0);
        SetStatusText(second, 1);
    }
    worker_.ProgressShown();
}

void wxModelDialog::OnCancel(wxCommandEvent&)
{
    worker_.Cancel(run_);
    Close(true);
}

void wxModelDialog::OnClose(wxCloseEvent&)
{
    // A window manager can still close the window while the worker runs (Alt+F4): that stops the
    // run like Cancel, and the exit code must not claim a run that wrote no results.
    worker_.Cancel(run_);
    ending_ = true;
    Destroy();
}
