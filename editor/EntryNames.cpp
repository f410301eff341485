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

bool RefuseDuplicateName(wxWindow* page, const wxString& kind, const wxString& name,
                         const wxArrayString& names, int self)
{
    for (size_t index = 0; index < names.size(); ++index) {
        if (static_cast<int>(index) != self && names[index].IsSameAs(name, false)) {
            wxMessageBox(wxString::Format("There is already a %s named \"%s\". Please choose "
                                          "another name.",
                                          kind, names[index]),
                         "Rivo", wxOK | wxICON_ERROR | wxCENTRE, page);
            return true;
        }
    }
    return false;
}

bool ConfirmDelete(wxWindow* page, const wxString& caption, const wxString& question)
{
    return wxMessageBox(question, caption, wxYES_NO | wxCENTRE, page) == wxYES;
}
