/*
 * Decides where a save dialog starts, completes a typed name with an extension and shows the
 * system's save dialog; ChooseSavePath takes the dialog's first folder and name from
 * StartOfSaveDialog.
 */
#include "results/SavePathChooser.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace {

// ".csv" of "Comma Separated Values File (*.csv)|*.csv"; empty when the filter names none.
wxString FirstExtension(const wxString& wildcard)
{
    // Takes the filter's second field, its patterns, and the first of them: "Text
    // (*.txt)|*.txt;*.csv" gives "*.txt", and the extension returned is ".txt".
    const wxString patterns = wildcard.AfterFirst('|').BeforeFirst('|').BeforeFirst(';');
    return patterns.StartsWith("*.") && patterns != "*.*" ? patterns.Mid(1) : wxString();
}

}  // namespace

SaveDialogStart StartOfSaveDialog(const wxString& projectPath, const wxString& wildcard)
{
    SaveDialogStart start;
    const wxFileName project(projectPath);
    if (!projectPath.empty() && wxFileName::DirExists(project.GetPath())) {
        start.Folder = project.GetPath();
        start.Name = project.GetName() + FirstExtension(wildcard);
        return start;
    }
    start.Folder = wxStandardPaths::Get().GetDocumentsDir();
    if (!wxFileName::DirExists(start.Folder))
        start.Folder = wxFileName::GetHomeDir();
    return start;
}

wxString CompletedSavePath(wxWindow* parent, const wxString& typed, const wxString& extension,
                           const wxString& caption)
{
    // A name with any extension is kept as typed and not asked about here.
    if (wxFileName(typed).HasExt())
        return typed;
    const wxString path = typed + extension;
    // Asks only when the completed name exists; any answer but Yes gives an empty path.
    if (wxFileName::Exists(path) &&
        wxMessageBox(wxString::Format("%s already exists.\nDo you want to replace it?", path), caption,
                     wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, parent) != wxYES)
        return wxString();
    return path;
}

SaveChoice DialogSavePathChooser::ChooseSavePath(wxWindow* parent, const wxString& message,
                                                 const wxString& wildcard)
{
    const SaveDialogStart start = StartOfSaveDialog(projectPath_, wildcard);
    wxFileDialog dialog(parent, message, start.Folder, start.Name, wildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    // A cancelled dialog gives an empty path and filter index 0.
    if (dialog.ShowModal() != wxID_OK)
        return {};
    return {dialog.GetPath(), dialog.GetFilterIndex()};
}
