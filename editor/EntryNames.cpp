#include "editor/EntryNames.h"

#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include "data/ReferenceList.h"

wxString AskEntryName(wxWindow* page, const wxString& caption, const wxString& prompt,
                      const wxString& current)
{
    wxTextEntryDialog dialog(page, prompt, caption, current, wxTextEntryDialogStyle | wxCENTRE);
    dialog.CentreOnParent();
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    return dialog.GetValue();
}

void RenameReferenceLinks(ReferenceList& references, const wxString& oldName,
                          const wxString& newName)
{
    for (auto& link : references.ReferenceFields)
        if (link->ConstituentName.IsSameAs(oldName, false))
            link->ConstituentName = newName;
}

bool ConfirmDelete(wxWindow* page, const wxString& caption, const wxString& question)
{
    return wxMessageBox(question, caption, wxYES_NO | wxCENTRE, page) == wxYES;
}
