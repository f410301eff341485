// The results form under Xvfb: the rules that tie its choices together.

#include <algorithm>
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "results/ResultsFormControls.h"
#include "results/wxResults.h"
#include "tests/results/ResultsFixture.h"
#include "tests/results/ResultsWindows.h"

namespace {

// Converts to UTF-8 std::string so the expectations can compare whole vectors against string
// literals.
std::vector<std::string> Texts(const wxArrayString& strings)
{
    std::vector<std::string> texts;
    for (const wxString& text : strings)
        texts.push_back(text.utf8_string());
    return texts;
}

std::vector<std::string> Entries(wxChoice* choice)
{
    return Texts(choice->GetStrings());
}

// Notes the text of a message box and answers OK.
class SeeMessage : public wxExpectModalBase<wxMessageDialog, SeeMessage> {
public:
    // The caller owns `shown`, which must outlive the wxTEST_DIALOG that uses it. Each message box
    // seen overwrites it.
    explicit SeeMessage(wxString* shown) : shown_(shown) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        *shown_ = dialog->GetMessage();
        // OK is the answer the modal message box returns to the code that showed it.
        return wxID_OK;
    }

private:
    wxString* shown_;
};

class ResultsFormTest : public testing::Test {
protected:
    // Builds the form from *project_, so a test that changes the project must do so before calling
    // Open. Pump lets the show and layout events run before any size or label is read.
    void Open()
    {
        form_ = new wxResults(nullptr, *project_, {});
        form_->Prepare();
        form_->Show();
        Pump();
    }
    void TearDown() override
    {
        // Destroy defers deletion of a top-level window, so the following Pump finishes it before
        // the next test starts.
        if (form_)
            form_->Destroy();
        Pump();
    }
    // Valid only after Open, because form_ is null until then.
    ResultsFormControls& C() { return form_->Controls(); }

    std::unique_ptr<ModelData> project_ = MakeViewedProject();
    wxResults* form_ = nullptr;
};

TEST_F(ResultsFormTest, ResizedLargerTheListTakesTheRoomAndSmallerItStopsAtItsFittedSize)
{
    Open();
    const wxSize fitted = form_->GetSize();
    const wxSize list = C().List->GetSize();
    // The list must grow by exactly the added (120, 300), which makes it the only control that
    // stretches in both directions. Shrinking to 100 × 100 must stop at the fitted size.
    form_->SetSize(fitted + wxSize(120, 300));
    Pump(200);
    EXPECT_EQ(C().List->GetSize(), list + wxSize(120, 300));
    form_->SetSize(wxSize(100, 100));
    Pump(200);
    EXPECT_EQ(form_->GetSize(), fitted);
}

TEST_F(ResultsFormTest, ViewPlotWithNothingSelectedSaysWhatToSelect)
{
    Open();
    // Sends the button event straight to Action with wxID_OK, as a click would, while nothing in
    // the list is selected.
    const auto press = [&] {
        wxCommandEvent pressed(wxEVT_BUTTON, wxID_OK);
        pressed.SetEventObject(C().Action);
        C().Action->ProcessWindowEvent(pressed);
    };
    wxString shown;
    wxTEST_DIALOG(press(), SeeMessage(&shown));
    // The message follows the X axis: it asks for times by default and for distances once "Time"
    // is picked.
    EXPECT_EQ(shown, "Select one or more times in the list, or check \"Animate All\", to view a plot.");
    Pick(C().XAxis, "Time");
    wxTEST_DIALOG(press(), SeeMessage(&shown));
    EXPECT_EQ(shown, "Select one or more distances in the list, or check \"Animate All\", to view a plot.");
}

TEST_F(ResultsFormTest, PreparedForGraphsOfTheFirstConstituent)
{
    Open();
    EXPECT_EQ(form_->GetTitle(), "View Model Results");
    EXPECT_EQ(Entries(C().Constituent), (std::vector<std::string>{"Benzene", "Suspended Solids"}));
    EXPECT_EQ(C().Constituent->GetSelection(), 0);
    EXPECT_EQ(C().Action->GetLabel(), "View Plot");
    EXPECT_EQ(C().ListLabel->GetLabel(), "Select Times (day):");
    EXPECT_EQ(Texts(C().List->GetStrings()), (std::vector<std::string>{"0", "1", "2", "3"}));
    EXPECT_TRUE(C().TotalDissolved->IsEnabled());
}

TEST_F(ResultsFormTest, MediaUnitsAndConstituentRules)
{
    Open();
    Pick(C().Constituent, "Suspended Solids");
    // "Suspended Solids" disables the Total/Dissolved choice even while the media is Water.
    EXPECT_FALSE(C().TotalDissolved->IsEnabled());
    Pick(C().MediaType, "Sediment");
    // In Sediment the constituent list drops Suspended Solids, mg/kg is added and selected, and
    // Total/Dissolved is forced to Total and disabled. Picking mg/L enables it again.
    EXPECT_EQ(Entries(C().Constituent), (std::vector<std::string>{"Benzene"}));
    EXPECT_EQ(C().Constituent->GetStringSelection(), "Benzene");
    EXPECT_EQ(Entries(C().Units), (std::vector<std::string>{"mg/L", "mg/kg"}));
    EXPECT_EQ(C().Units->GetStringSelection(), "mg/kg");
    EXPECT_EQ(C().TotalDissolved->GetStringSelection(), "Total");
    EXPECT_FALSE(C().TotalDissolved->IsEnabled());

    Pick(C().Units, "mg/L");
    EXPECT_TRUE(C().TotalDissolved->IsEnabled());
    Pick(C().Units, "mg/kg");
    EXPECT_FALSE(C().TotalDissolved->IsEnabled());

    Pick(C().MediaType, "Water");
    // Going back to Water restores both constituents, keeps Benzene selected and leaves only mg/L
    // among the units.
    EXPECT_EQ(Entries(C().Constituent), (std::vector<std::string>{"Benzene", "Suspended Solids"}));
    EXPECT_EQ(C().Constituent->GetStringSelection(), "Benzene");
    EXPECT_EQ(Entries(C().Units), (std::vector<std::string>{"mg/L"}));
    EXPECT_TRUE(C().TotalDissolved->IsEnabled());
}

TEST_F(ResultsFormTest, ResultsWithoutConstituentsOfferOnlySuspendedSolids)
{
    // Cleared before Open, because the form reads the project when it is built.
    project_->Results.ConstituentResults.clear();
    Open();
    EXPECT_EQ(Entries(C().Constituent), (std::vector<std::string>{"Suspended Solids"}));
    Pick(C().MediaType, "Sediment");
    EXPECT_EQ(C().Constituent->GetCount(), 0u);
    // Sediment has no constituent to offer, so the choice is empty and has no selection.
    EXPECT_EQ(C().Constituent->GetSelection(), wxNOT_FOUND);
}

TEST_F(ResultsFormTest, TimeAxisListsNodeDistances)
{
    Open();
    Pick(C().XAxis, "Time");
    EXPECT_EQ(C().ListLabel->GetLabel(), "Select Distances (m):");
    // With 5 nodes 100 m apart, the first node is listed at 0 and node i ≥ 1 at (i − 0.5) × 100 m.
    // For example, node 3 is at 250.
    EXPECT_EQ(Texts(C().List->GetStrings()), (std::vector<std::string>{"0", "50", "150", "250", "350"}));
}

TEST_F(ResultsFormTest, TextModeHidesTheGraphRowsAndKeepsTheirValues)
{
    Open();
    C().Title->SetValue("Kept");
    C().List->SetSelection(2);
    Pick(C().ResultsType, "Text");
    EXPECT_EQ(C().Action->GetLabel(), "View Data");
    for (wxWindow* hidden : {(wxWindow*)C().Title, (wxWindow*)C().XAxis, (wxWindow*)C().List,
                             (wxWindow*)C().ListLabel, (wxWindow*)C().Animate, (wxWindow*)C().Width})
        EXPECT_FALSE(hidden->IsShown());
    EXPECT_TRUE(C().Units->IsShown());
    Pick(C().ResultsType, "Graphical");
    EXPECT_TRUE(C().Title->IsShown());
    EXPECT_EQ(C().Title->GetValue(), "Kept");
    wxArrayInt selected;
    // The title's text survives the switch to Text and back, but the list selection made before it
    // does not: row 2 is no longer selected.
    EXPECT_EQ(C().List->GetSelections(selected), 0);
}

// Each row's label goes and comes back with its control, whatever the order of the rows.
TEST_F(ResultsFormTest, EachModeShowsTheLabelsOfItsRowsOnly)
{
    Open();
    // Collects the visible, non-empty static texts among the form's direct children. Sorting them
    // makes the check independent of the order of the rows.
    const auto shownLabels = [this] {
        std::vector<std::string> labels;
        for (wxWindow* child : form_->GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(child); label && label->IsShown() && !label->GetLabel().empty())
                labels.push_back(label->GetLabel().utf8_string());
        std::sort(labels.begin(), labels.end());
        return labels;
    };
    Pick(C().ResultsType, "Text");
    EXPECT_EQ(shownLabels(), (std::vector<std::string>{"Constituent:", "Media Type:", "Results Type:",
                                                       "Total/Dissolved:", "Y-Axis Units:"}));
    Pick(C().ResultsType, "Graphical");
    EXPECT_EQ(shownLabels(),
              (std::vector<std::string>{"Constituent:", "Graph X Dimension:", "Graph Y Dimension:", "Media Type:",
                                        "Results Type:", "Select Times (day):", "Title:", "Total/Dissolved:",
                                        "X-Axis:", "Y-Axis Units:", "Y-Axis:"}));
}

TEST_F(ResultsFormTest, ImageSizeShowsTheBoundOnceLeft)
{
    Open();
    // SetValue alone does not validate the entry. The kill-focus event does, clamping 1000 to 800
    // in both the number and the text shown.
    C().Width->SetValue("1000");
    wxFocusEvent leave(wxEVT_KILL_FOCUS, C().Width->GetId());
    C().Width->ProcessWindowEvent(leave);
    EXPECT_EQ(C().Width->GetValue(), 800);
    EXPECT_EQ(C().Width->GetTextValue(), "800");
}

TEST_F(ResultsFormTest, AnimateAllDisablesTheList)
{
    Open();
    // SetValue sends no event, so the checkbox event is built with SetInt(1) and processed
    // directly to run the handler.
    C().Animate->SetValue(true);
    wxCommandEvent event(wxEVT_CHECKBOX, C().Animate->GetId());
    event.SetInt(1);
    C().Animate->ProcessWindowEvent(event);
    EXPECT_FALSE(C().List->IsEnabled());
}

}  // namespace
