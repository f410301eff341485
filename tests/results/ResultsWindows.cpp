#include "tests/results/ResultsWindows.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/utils.h>

void Pick(wxChoice* choice, const wxString& text)
{
    ASSERT_TRUE(choice->SetStringSelection(text)) << text.utf8_string();
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(choice->GetSelection());
    event.SetString(text);
    choice->ProcessWindowEvent(event);
}

void Pump(int ms)
{
    const wxLongLong end = wxGetLocalTimeMillis() + ms;
    do {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(5);
    } while (wxGetLocalTimeMillis() < end);
}
