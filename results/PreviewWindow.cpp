#include "results/PreviewWindow.h"

#include <wx/evtloop.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/utils.h>

namespace {

// The preview frame run as a modal window: every other window is disabled while it shows, and
// closing it in any way ends its event loop. On GTK the frame also takes the toolkit's grab:
// opened from a modal dialog it would otherwise get no input at all, the dialog's grab taking
// every click and key, and the close box is refused while a dialog is modal unless the frame
// holds the grab.
class ModalPreviewFrame : public wxPreviewFrame {
public:
    ModalPreviewFrame(wxPrintPreview* preview, wxWindow* parent, const wxString& title)
        : wxPreviewFrame(preview, parent, title, wxPoint(100, 100), wxSize(600, 650))
    {
        Bind(wxEVT_CLOSE_WINDOW, &ModalPreviewFrame::OnClose, this);
    }

    // Destroys the frame once it is closed.
    void ShowModally()
    {
        InitializeWithModality(wxPreviewFrame_NonModal);
        SetSize(wxSize(600, 650));
        Centre(wxBOTH);
        {
            wxWindowDisabler others(this);
            Show();
#ifdef __WXGTK__
            AddGrab();
#else
            wxGUIEventLoop loop;
            loop_ = &loop;
            loop.Run();
#endif
        }
        Destroy();
    }

private:
    // The frame stays until its loop has ended: the toolkit's grab still refers to it.
    void OnClose(wxCloseEvent&)
    {
        Hide();
#ifdef __WXGTK__
        RemoveGrab();
#endif
        if (loop_) {
            loop_->Exit();
            loop_ = nullptr;
        }
    }

    wxGUIEventLoop* loop_ = nullptr;
};

}  // namespace

void ShowPrintPreview(wxWindow* parent, const wxString& title, wxPrintout* shown,
                      wxPrintout* printed, wxPrintDialogData& data)
{
    auto* preview = new wxPrintPreview(shown, printed, &data);
    if (!preview->IsOk()) {
        delete preview;
        wxMessageBox("There was a problem previewing.\nPerhaps your current printer is not set correctly?",
                     "Previewing", wxOK, parent);
        return;
    }
    (new ModalPreviewFrame(preview, parent, title))->ShowModally();
}
