#include "results/PreviewWindow.h"

#include <wx/msgdlg.h>
#include <wx/print.h>

void ShowPrintPreview(wxWindow* parent, wxPrintout* shown, wxPrintout* printed,
                      wxPrintDialogData& data)
{
    auto* preview = new wxPrintPreview(shown, printed, &data);
    if (!preview->IsOk()) {
        delete preview;
        wxMessageBox("There was a problem previewing.\nPerhaps your current printer is not set correctly?",
                     "Previewing", wxOK, parent);
        return;
    }
    auto* frame = new wxPreviewFrame(preview, parent, "Demo Print Preview", wxPoint(100, 100),
                                     wxSize(600, 650));
    frame->Centre(wxBOTH);
    frame->InitializeWithModality(wxPreviewFrame_WindowModal);
    frame->Show();
}
