/*
 * Drives the results windows as a user would. Pick sends the choice event a real selection sends,
 * and Pump runs pending events for a while. CancelProgressAt watches the event stream and presses
 * Cancel on one matching progress dialog.
 */
#include "tests/results/ResultsWindows.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

void Pick(wxChoice* choice, const wxString& text)
{
    // Fails with the missing text printed and, being an ASSERT, returns before sending any event.
    ASSERT_TRUE(choice->SetStringSelection(text)) << text.utf8_string();
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    // Both the index and the text are filled in, so a handler reading either one sees the pick.
    event.SetInt(choice->GetSelection());
    event.SetString(text);
    choice->ProcessWindowEvent(event);
}

void EnsureImageHandlers()
{
    // Handlers are added only when PNG is missing, so they are not registered again on each call.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
}

void Pump(int ms)
{
    const wxLongLong end = wxGetLocalTimeMillis() + ms;
    // A do-while, so even `ms` of 0 processes one round of events.
    do {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(5);
    } while (wxGetLocalTimeMillis() < end);
}

CancelProgressAt::CancelProgressAt(const wxString& message, int from) : message_(message), from_(from)
{
    // The filter is active from construction until the destructor removes it, so the object must
    // outlive the call that shows the dialog.
    wxEvtHandler::AddFilter(this);
}

CancelProgressAt::~CancelProgressAt()
{
    wxEvtHandler::RemoveFilter(this);
}

int CancelProgressAt::FilterEvent(wxEvent&)
{
    // Only one press per object: once PressedAt is set, every later event passes untouched.
    if (PressedAt >= 0)
        return Event_Skip;
    for (wxWindow* window : wxTopLevelWindows) {
        // A dialog still being built has no message yet: wait until it shows.
        auto* progress = dynamic_cast<wxGenericProgressDialog*>(window);
        if (!progress || !progress->IsShown() || progress->GetMessage() != message_ ||
            progress->GetValue() < from_)
            continue;
        wxWindow* cancel = progress->FindWindow(wxID_CANCEL);
        if (!cancel)
            continue;
        PressedAt = progress->GetValue();
        Range = progress->GetRange();
        wxCommandEvent pressed(wxEVT_BUTTON, wxID_CANCEL);
        pressed.SetEventObject(cancel);
        cancel->ProcessWindowEvent(pressed);
        break;
    }
    // Always Event_Skip, so every event still reaches its normal handlers.
    return Event_Skip;
}
