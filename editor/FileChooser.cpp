#include "editor/FileChooser.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

FileChoice DialogFileChooser::ChooseFileToOpen(wxWindow* parent, const wxString& message,
                                               const wxString& wildcard)
{
    return Choose(parent, message, wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
}

FileChoice DialogFileChooser::ChooseFileToSave(wxWindow* parent, const wxString& message,
                                               const wxString& wildcard)
{
    return Choose(parent, message, wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
}

FileChoice DialogFileChooser::Choose(wxWindow* parent, const wxString& message,
                                     const wxString& wildcard, long style)
{
    wxFileDialog dialog(parent, message, lastFolder_, wxEmptyString, wildcard, style);
    FileChoice choice;
    if (dialog.ShowModal() != wxID_OK)
        return choice;
    choice.Path = dialog.GetPath();
    choice.FilterIndex = dialog.GetFilterIndex();
    lastFolder_ = wxFileName(choice.Path).GetPath();
    return choice;
}
