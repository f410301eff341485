#include "results/SavePathChooser.h"

#include <wx/filedlg.h>

SaveChoice DialogSavePathChooser::ChooseSavePath(wxWindow* parent, const wxString& message,
                                                 const wxString& wildcard)
{
    wxFileDialog dialog(parent, message, wxString(), wxString(), wildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return {};
    return {dialog.GetPath(), dialog.GetFilterIndex()};
}
