#include "editor/EntryNames.h"

#include <wx/msgdlg.h>
#include <wx/textdlg.h>

wxString AskEntryName(wxWindow* page, const wxString& caption, const wxString& prompt,
                      const wxString& current)
{
    wxTextEntryDialog dialog(page, prompt, caption, current, wxTextEntryDialogStyle | wxCENTRE);
    dialog.CentreOnParent();
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    return dialog.GetValue();
}

bool ConfirmDelete(wxWindow* page, const wxString& caption, const wxString& question)
{
    return wxMessageBox(question, caption, wxYES_NO | wxCENTRE, page) == wxYES;
}

void RunEntryAction(const wxString& action, const std::function<void()>& add,
                    const std::function<void()>& rename, const std::function<void()>& remove)
{
    if (action == "Add")
        add();
    else if (action == "Edit")
        rename();
    else if (action == "Delete")
        remove();
}
