/*
 * Small dialogs shared by pages that manage named entries. They ask for a name with the page's F1
 * help, refuse a name already taken, confirm a deletion, and dispatch an Add, Edit or Delete
 * action word to the matching callback.
 */
#include "editor/EntryNames.h"

#include <wx/bookctrl.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include "editor/ContextHelp.h"
#include "help/HelpTopics.h"

namespace {

// The help topic of the book page that holds `window`: a question asked by a page is explained
// with the page.
wxString PageTopic(wxWindow* window)
{
    // Climbs the parents until one is a book. The window just below it is the page, and its index
    // goes with an empty name, so ContextHelpTopic gives the page anchor. Outside a book, or for
    // an index past the page table, the result is empty.
    for (wxWindow* child = window; child && child->GetParent(); child = child->GetParent())
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(child->GetParent()))
            return ContextHelpTopic(wxString(), book->FindPage(child)).Anchor;
    return wxString();
}

}  // namespace

wxString AskEntryName(wxWindow* page, const wxString& caption, const wxString& prompt,
                      const wxString& current)
{
    wxTextEntryDialog dialog(page, prompt, caption, current, wxTextEntryDialogStyle | wxCENTRE);
    dialog.CentreOnParent();
    // Without a page topic, F1 is not bound in the dialog.
    if (const wxString topic = PageTopic(page); !topic.empty())
        BindHelpKey(&dialog, topic);
    // A cancel and an OK on an empty text both return empty, so callers cannot tell them apart.
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    return dialog.GetValue();
}

bool RefuseDuplicateName(wxWindow* page, const wxString& kind, const wxString& name,
                         const wxArrayString& names, int self)
{
    for (size_t index = 0; index < names.size(); ++index) {
        // Names are compared without regard to case, and the index `self`, the entry being
        // renamed, is skipped. The message quotes the existing name as spelled.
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

void RunEntryAction(const wxString& action, const std::function<void()>& add,
                    const std::function<void()>& rename, const std::function<void()>& remove)
{
    // Any other action word calls none of the callbacks.
    if (action == "Add")
        add();
    else if (action == "Edit")
        rename();
    else if (action == "Delete")
        remove();
}
