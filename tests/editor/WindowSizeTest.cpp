// The main window in a person's hands: it resizes, its pages scroll to whatever the keys reach
// when it is small, the grids take the room when it is large, and it keeps its size between
// sessions; the results form keeps the size the user gave it.

#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/scrolwin.h>

#include "editor/Identifiers.h"
#include "editor/wxFluxPanel.h"
#include "editor/wxModelBook.h"
#include "editor/wxUnitGrid.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/KeyTesting.h"
#include "tests/results/ResultsFormExpectation.h"

namespace {

// Tabbing starts at the time step box and must reach the wind speed box, which is the last field
// the test scrolls to.
constexpr int kTimeStepBox = 10025;
constexpr int kWindSpeedBox = 10053;
constexpr int kModelPage = 0;
constexpr int kLoadingPage = 4;

class WindowSizeTest : public EditorFixture {
protected:
    // dynamic_cast gives null for a page that is not a scrolled window, and callers assert against
    // that.
    wxScrolledWindow* Page(int index) const
    {
        return dynamic_cast<wxScrolledWindow*>(frame_->Book()->GetPage(static_cast<size_t>(index)));
    }
    // Waits until the frame reports the requested size, then pumps further so the layout and
    // scrolling that follow a resize have run.
    void Resize(const wxSize& size)
    {
        frame_->SetSize(size);
        PumpUntil([&] { return frame_->GetSize() == size; }, 5);
        Pump(200);
    }
    // Traced: a virtual height of 900 against a client height of 400 scrolls; equal heights do
    // not.
    static bool Scrolls(const wxScrolledWindow* page)
    {
        return page->GetVirtualSize().y > page->GetClientSize().y;
    }
};

TEST_F(WindowSizeTest, SmallWindowScrollsToEveryFieldTheKeysReach)
{
    OpenMainWindow();
    EXPECT_TRUE(frame_->HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(frame_->HasFlag(wxMAXIMIZE_BOX));
    const wxSize minimum = frame_->GetMinSize();
    EXPECT_LE(minimum.x, 640);
    EXPECT_LE(minimum.y, 480) << "fits a small screen";
    Resize(minimum);
    wxScrolledWindow* page = Page(kModelPage);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Scrolls(page)) << "the model page is taller than the smallest window";

    wxWindow* wind = Find<wxWindow>(kWindSpeedBox);
    ASSERT_TRUE(FocusOn(Find<wxWindow>(kTimeStepBox)));
    // The press count is capped at 40, so a tab order that never reaches the wind box ends the
    // loop instead of running forever.
    for (int press = 0; press < 40 && FocusedControl(frame_) != wind; ++press)
        SendKey(WXK_TAB);
    ASSERT_EQ(FocusedControl(frame_), wind) << Describe(FocusedControl(frame_));
    Pump(200);
    // The page's visible area in screen coordinates. A view start above zero shows that the page
    // really scrolled to bring the field inside.
    const wxRect visible(page->GetScreenPosition(), page->GetClientSize());
    EXPECT_TRUE(visible.Contains(wind->GetScreenRect()))
        << "the last field is scrolled into view: page " << visible.y << "+" << visible.height
        << ", field " << wind->GetScreenRect().y;
    EXPECT_GT(page->GetViewStart().y, 0);
}

TEST_F(WindowSizeTest, LargeWindowGivesTheRoomToTheGrid)
{
    OpenMainWindow();
    frame_->Book()->SetSelection(kLoadingPage);
    Resize(frame_->GetMinSize());
    auto* loadings = dynamic_cast<wxFluxPanel*>(Page(kLoadingPage));
    ASSERT_NE(loadings, nullptr);
    const int smallGrid = loadings->Grid()->GetSize().y;

    // Going from the minimum size to 1200 by 1000 must make the grid at least 300 pixels taller,
    // so the extra height goes to the grid.
    Resize(wxSize(1200, 1000));
    EXPECT_GE(loadings->Grid()->GetSize().y, smallGrid + 300);
    EXPECT_FALSE(Scrolls(Page(kModelPage))) << "a large window shows the whole page";
}

TEST_F(WindowSizeTest, SizeIsKeptBetweenSessionsWithinTheScreen)
{
    OpenMainWindow();
    Resize(wxSize(900, 700));
    ASSERT_TRUE(CloseMainWindow());
    // Closing stores the size under these keys, and reopening must restore it exactly.
    EXPECT_EQ(Settings()->ReadLong("MainWindowWidth", 0), 900);
    EXPECT_EQ(Settings()->ReadLong("MainWindowHeight", 0), 700);

    OpenMainWindow();
    EXPECT_EQ(frame_->GetSize(), wxSize(900, 700));
    ASSERT_TRUE(CloseMainWindow());

    {
        const auto settings = Settings();
        // Sizes far larger than any screen are written directly. The reopened window must shrink
        // to the display's client area, yet stay at least its minimum width.
        settings->Write("MainWindowWidth", 9000L);
        settings->Write("MainWindowHeight", 7000L);
    }
    OpenMainWindow();
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_LE(frame_->GetSize().x, screen.width);
    EXPECT_LE(frame_->GetSize().y, screen.height);
    EXPECT_GE(frame_->GetSize().x, frame_->GetMinSize().x);
}

// Notes the size the results form opened at and its list's height, resizes it as a user would
// and closes it.
class ResizeResultsForm : public wxExpectModalBase<wxResults, ResizeResultsForm> {
public:
    ResizeResultsForm(const wxSize& grow, wxSize* opened, int* listHeight)
        : grow_(grow), opened_(opened), listHeight_(listHeight)
    {
    }

protected:
    // Shows the form and waits until it is on screen, then records its size and its list's height.
    // It grows the form by grow_ when that is non-zero, then hides it and returns Cancel.
    int OnInvoked(wxResults* form) const override
    {
        form->Show();
        WaitFor([&] { return form->IsShownOnScreen(); }, 5);
        *opened_ = form->GetSize();
        *listHeight_ = form->Controls().List->GetSize().y;
        // A default wxSize, 0 by 0, means measure only and do not resize.
        if (grow_ != wxSize()) {
            const wxSize wanted = form->GetSize() + grow_;
            form->SetSize(wanted);
            WaitFor([&] { return form->GetSize() == wanted; }, 5);
            RunEvents(200);
        }
        form->Hide();
        return wxID_CANCEL;
    }

private:
    wxSize grow_;
    wxSize* opened_;
    int* listHeight_;
};

class ResultsFormSizeTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // program_ is built with the fixture, so it exists by the time SetUp hands it to
        // OpenMainWindowWithModel.
        OpenMainWindowWithModel(program_);
    }
    TempDir program_;
};

TEST_F(ResultsFormSizeTest, FormKeepsTheSizeTheUserGaveItAndItsListTakesTheRoom)
{
    ASSERT_TRUE(frame_->Files().OpenProject(CopyProject("creek.st1"), false, false));
    // The run must complete first, so that ID_RESULTS has results to open.
    ASSERT_TRUE(frame_->ModelRun().RunModel());
    wxSize fitted, grown;
    int fittedList = 0, grownList = 0;
    wxTEST_DIALOG(Command(ID_RESULTS), ResizeResultsForm(wxSize(150, 250), &fitted, &fittedList));
    // The stored size is the fitted size plus the growth; for example, fitted 600 by 500 is stored
    // as 750 by 750.
    EXPECT_EQ(Settings()->ReadLong("ResultsFormWidth", 0), fitted.x + 150);
    EXPECT_EQ(Settings()->ReadLong("ResultsFormHeight", 0), fitted.y + 250);
    EXPECT_GE(fittedList, 100);

    // This second opening only measures, so grown is the size the form reopens at.
    wxTEST_DIALOG(Command(ID_RESULTS), ResizeResultsForm(wxSize(), &grown, &grownList));
    EXPECT_EQ(grown, fitted + wxSize(150, 250)) << "opened at the size the user gave it";
    EXPECT_GE(grownList, fittedList + 200) << "the list of times takes the room";
}

}  // namespace
