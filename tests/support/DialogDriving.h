#pragma once

// Driving dialogs in GUI tests: pressing their buttons as a click would, and answering a modal
// dialog by working it from the test (typing, pressing buttons) instead of showing it.

#include <functional>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/testing.h>

// Sends the click of `button`; its handlers run as for a real click.
inline void Click(wxWindow* button)
{
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

// Clicks the dialog's button with the identifier `id` (wxID_OK, wxID_CANCEL, ...).
inline void ClickButton(wxDialog* dialog, int id)
{
    wxWindow* button = dialog->FindWindow(id);
    if (button)
        Click(button);
    else
        ADD_FAILURE() << "no button " << id << " in " << dialog->GetTitle().utf8_string();
}

// Shows the dialog (not modally), clicks its button `id` and returns `id` when that closed the
// dialog, wxID_NONE when the dialog stayed open (a refused OK).
inline int PressAndSeeIfClosed(wxDialog* dialog, int id)
{
    dialog->Show();
    ClickButton(dialog, id);
    const bool closed = !dialog->IsShown();
    dialog->Hide();
    return closed ? id : wxID_NONE;
}

// Expects a modal dialog of type `Dialog` and hands it to `work`, whose result is what
// ShowModal returns. The dialog is not shown modally meanwhile, so its buttons close it by
// hiding it.
template <class Dialog>
class WorkDialog : public wxExpectModalBase<Dialog, WorkDialog<Dialog>> {
public:
    explicit WorkDialog(std::function<int(Dialog*)> work) : work_(std::move(work)) {}

protected:
    int OnInvoked(Dialog* dialog) const override { return work_(dialog); }

private:
    std::function<int(Dialog*)> work_;
};
