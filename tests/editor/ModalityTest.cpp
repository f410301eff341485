// While a modal window is open over the main window, the page list is disabled and a real click
// through the X server on it leaves the page as it was; once the window closes, the list works.

#include <wx/listctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "editor/Identifiers.h"
#include "editor/wxModelBook.h"
#include "results/wxResults.h"
#include "tests/editor/EditorFixture.h"
#include "tests/results/ResultsFormExpectation.h"
#include "tests/support/Files.h"

namespace {

wxResults* ShownResultsForm()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* form = dynamic_cast<wxResults*>(window); form && form->IsShownOnScreen())
            return form;
    return nullptr;
}

class ModalityTest : public EditorFixture {};

TEST_F(ModalityTest, ThePageListTakesNoClicksWhileTheResultsFormIsOpen)
{
    OpenMainWindow();
    const wxString project = CopyProject("creek.st1");
    WriteTextFile(files_.file("creek.ac2"), kDyeResultsText);
    ASSERT_TRUE(frame_->Files().OpenProject(project, false, false));
    wxModelBook* book = frame_->Book();
    wxListView* pageList = book->GetListView();
    ASSERT_EQ(book->GetSelection(), 0);
    wxRect item;
    ASSERT_TRUE(pageList->GetItemRect(3, item));
    const wxPoint target = pageList->ClientToScreen(item.GetPosition() + item.GetSize() / 2);

    // The click lands while the form runs its modal loop; then the form is closed.
    bool clicked = false, listEnabled = true;
    int pageDuringForm = -1;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxResults* form = ShownResultsForm();
        if (!form || clicked)
            return;
        clicked = true;
        listEnabled = pageList->IsEnabled();
        wxUIActionSimulator mouse;
        mouse.MouseMove(target);
        RunEvents(100);
        mouse.MouseClick();
        RunEvents(300);
        pageDuringForm = book->GetSelection();
        form->EndModal(wxID_CANCEL);
    });
    timer.Start(100);
    ShowDialogsForReal();
    Command(ID_RESULTS);
    timer.Stop();
    ASSERT_TRUE(clicked) << "the results form was not shown";
    EXPECT_EQ(pageDuringForm, 0) << "the click reached the page list";
    EXPECT_FALSE(listEnabled);
    EXPECT_TRUE(WaitFor([&] { return pageList->IsEnabled(); })) << "enabled again afterwards";

    // The same click once the form is closed does choose the page.
    wxUIActionSimulator mouse;
    mouse.MouseMove(target);
    RunEvents(100);
    mouse.MouseClick();
    EXPECT_TRUE(WaitFor([&] { return book->GetSelection() == 3; }));
}

}  // namespace
