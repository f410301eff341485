/*
 * Shows the system file dialog for opening or saving and remembers the folder of each accepted
 * choice. The next dialog of either kind then starts in that folder.
 */
#include "editor/FileChooser.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

#include "results/SavePathChooser.h"

FileChoice DialogFileChooser::ChooseFileToOpen(wxWindow* parent, const wxString& message,
                                               const wxString& wildcard)
{
    return Choose(parent, message, wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxString());
}

FileChoice DialogFileChooser::ChooseFileToSave(wxWindow* parent, const wxString& message,
                                               const wxString& wildcard,
                                               const wxString& projectPath)
{
    return Choose(parent, message, wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT, projectPath);
}

FileChoice DialogFileChooser::Choose(wxWindow* parent, const wxString& message,
                                     const wxString& wildcard, long style,
                                     const wxString& projectPath)
{
    // The project's folder and name are the starting point. A remembered folder replaces only the
    // folder, and an open dialog drops the name so no file is preselected.
    SaveDialogStart start = StartOfSaveDialog(projectPath, wildcard);
    if (!lastFolder_.empty())
        start.Folder = lastFolder_;
    if (!(style & wxFD_SAVE))
        start.Name.clear();
    wxFileDialog dialog(parent, message, start.Folder, start.Name, wildcard, style);
    FileChoice choice;
    if (dialog.ShowModal() != wxID_OK)
        return choice;
    choice.Path = dialog.GetPath();
    choice.FilterIndex = dialog.GetFilterIndex();
    // Remembered only after OK; a cancel keeps the previous folder.
    lastFolder_ = wxFileName(choice.Path).GetPath();
    return choice;
}
