#include "editor/PageListLock.h"

#include <set>
#include <wx/dialog.h>
#include <wx/weakref.h>

struct PageListLock::Dialogs {
    wxWeakRef<wxWindow> locked;
    std::set<wxDialog*> shown;

    void Show(wxDialog* dialog, bool show)
    {
        if (show)
            shown.insert(dialog);
        else
            shown.erase(dialog);
        if (locked)
            locked->Enable(shown.empty());
    }
};

PageListLock::PageListLock(wxWindow* locked) : dialogs_(std::make_shared<Dialogs>())
{
    dialogs_->locked = locked;
    Register();
}

PageListLock::~PageListLock()
{
    Unregister();
}

// The window is locked once the dialog shows, not before: another hook may answer the dialog
// without showing it.
int PageListLock::Enter(wxDialog* dialog)
{
    dialog->Bind(wxEVT_SHOW, [dialogs = dialogs_, dialog](wxShowEvent& event) {
        dialogs->Show(dialog, event.IsShown());
        event.Skip();
    });
    return wxID_NONE;
}

void PageListLock::Exit(wxDialog* dialog)
{
    dialogs_->Show(dialog, false);
}
