// The constituent parameters page: its list and actions, the reserved names, references that
// follow a rename, enable states, and the rates it calculates.

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "data/ReferenceList.h"
#include "data/ReservedNames.h"
#include "editor/wxModelBook.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/PageTesting.h"
#include "tests/support/Files.h"

namespace {

// Window identifiers the tests look up on the pages; they must equal those the pages assign, or
// Get and FindWindowById find nothing. The wind and porosity boxes are on the first page of the
// book, not the constituent page.
enum {
    ID_CONSTITUENTS = 10100,
    ID_ACTION = 10101,
    ID_CAS_ID = 10103,
    ID_BACKGROUND = 10105,
    ID_DECAY_WATER_DISSOLVED = 10111,
    ID_PARTITION_WATER = 10117,
    ID_VOLATILIZATION = 10121,
    ID_KOW = 10127,
    ID_MASS_TRANSFER = 10129,
    ID_HENRY = 10136,
    ID_EDIT = 10125,
    ID_DELETE = 10126,
    ID_CALCULATE_KV = 10141,
    ID_CALCULATE_VD = 10142,
    ID_SERIES = 10152,
    ID_WIND = 10053,
    ID_POROSITY = 10045,
};

// Fixture that reaches controls of the constituent page, which is book page 2, and of the loading
// page, which is book page 4.
class ConstituentPageTest : public EditorFixture {
protected:
    wxWindow* Page() const { return frame_->Book()->GetPage(2); }
    // The page's own identifier is also that of a check box on it, so the page is not searched
    // itself.
    template <class T>
    T* Get(int id) const { return FindChild<T>(Page(), id); }
    // Looks the series choice up on book page 4 and returns null if no window has that identifier
    // or it is not a wxChoice.
    wxChoice* LoadingSeries() const
    {
        return dynamic_cast<wxChoice*>(wxWindow::FindWindowById(ID_SERIES, frame_->Book()->GetPage(4)));
    }
    // Clicks the action button while the text-entry dialog it opens is answered with the given
    // name.
    void AddConstituent(const wxString& name)
    {
        wxTEST_DIALOG(Click(Get<wxButton>(ID_ACTION)), EnterText(name));
    }
    // The shipped small project: hydraulics, wind and temperature for the computed rates.
    void OpenProject()
    {
        OpenMainWindow();
        // Both flags are false here and in the metal-example test, and ASSERT_TRUE only ends this
        // helper, not the calling test.
        ASSERT_TRUE(frame_->Files().OpenProject(CopyProject("creek.st1"), false, false));
    }
};

// On a fresh project nothing can be edited until a constituent exists, and the background box is
// shown empty.
TEST_F(ConstituentPageTest, WithoutConstituentsOnlyAddIsOffered)
{
    OpenMainWindow();
    EXPECT_FALSE(Get<wxChoice>(ID_CONSTITUENTS)->IsEnabled());
    for (int id : {ID_CAS_ID, ID_BACKGROUND, ID_KOW, ID_HENRY, ID_VOLATILIZATION})
        EXPECT_FALSE(Get<wxWindow>(id)->IsEnabled()) << id;
    EXPECT_FALSE(Get<wxCheckBox>(ID_CALCULATE_KV)->IsEnabled());
    EXPECT_EQ(Get<wxTextCtrl>(ID_BACKGROUND)->GetValue(), "");
    EXPECT_TRUE(Get<wxButton>(ID_ACTION)->IsEnabled());
}

// The loading series list holds two entries before any constituent and appends one per
// constituent, so the first one added appears at index 2 and makes a count of 3.
TEST_F(ConstituentPageTest, AddedConstituentIsSelectedAndAppearsOnTheLoadingPage)
{
    OpenMainWindow();
    TextEntrySeen seen;
    wxTEST_DIALOG(Click(Get<wxButton>(ID_ACTION)), EnterText("Lead", &seen));
    EXPECT_EQ(seen.Caption, "New Constituent");
    EXPECT_EQ(seen.Prompt, "Enter a name for the new constituent.");
    ASSERT_EQ(state_->Project().Constituents.size(), 1u);
    EXPECT_EQ(Get<wxChoice>(ID_CONSTITUENTS)->GetStringSelection(), "Lead");
    EXPECT_TRUE(Get<wxTextCtrl>(ID_BACKGROUND)->IsEnabled());
    EXPECT_TRUE(state_->IsModified());
    // The loading page is updated only after pending events run, so Pump comes before it is read.
    Pump();
    ASSERT_NE(LoadingSeries(), nullptr);
    EXPECT_EQ(LoadingSeries()->GetCount(), 3u);
    EXPECT_EQ(LoadingSeries()->GetString(2), "Lead");
    EXPECT_EQ(frame_->Book()->GetPageText(4), "Loading Data");
}

// A reserved name is refused with a message and leaves the project unmodified, and a rename to
// another reserved name is refused too, leaving the first name in place.
TEST_F(ConstituentPageTest, ANameTheResultsFileReservesIsRefused)
{
    OpenMainWindow();
    MessageSeen seen;
    wxTEST_DIALOG(Click(Get<wxButton>(ID_ACTION)), EnterText("suspended SOLIDS"),
                  AnswerMessage(wxOK, &seen));
    EXPECT_TRUE(state_->Project().Constituents.empty());
    EXPECT_EQ(seen.Message, ReservedConstituentNameMessage("suspended SOLIDS"));
    EXPECT_FALSE(state_->IsModified());

    AddConstituent("Lead");
    ChooseMenuItem(Page(), ID_EDIT);
    wxTEST_DIALOG(Click(Get<wxButton>(ID_ACTION)), EnterText("Solids in Bed"),
                  AnswerMessage(wxOK));
    EXPECT_EQ(state_->Project().Constituents[0]->ConstituentName, "Lead");
}

// The references are filed under "LEAD" and "lead", yet after renaming "Lead" they are found under
// the new name, so the rename carries references whose names differ from the constituent's only in
// case.
TEST_F(ConstituentPageTest, RenameCarriesEveryReferenceOfTheConstituent)
{
    OpenMainWindow();
    AddConstituent("Lead");
    ReferenceList& references = state_->References();
    const int decay = references.AddReferenceForField("Decay Rate in Water Column Dissolved",
                                                      "Decay", "Decay study", "LEAD");
    const int cas = references.AddReferenceForField("CAS ID", "Registry", "Registry", "lead");
    // The book is rebuilt after the direct edits to the reference list so the pages show them.
    frame_->RebuildBook();

    ChooseMenuItem(Page(), ID_EDIT);
    TextEntrySeen seen;
    wxTEST_DIALOG(Click(Get<wxButton>(ID_ACTION)), EnterText("Lead (II)", &seen));
    EXPECT_EQ(seen.Caption, "Edit Constituent");
    EXPECT_EQ(seen.Default, "Lead");
    EXPECT_EQ(references.ReferenceIdForField("Decay Rate in Water Column Dissolved", "Lead (II)"),
              decay);
    EXPECT_EQ(references.ReferenceIdForField("CAS ID", "Lead (II)"), cas);
    auto* focusBox = Get<wxTextCtrl>(ID_DECAY_WATER_DISSOLVED);
    // A child focus event on the decay box makes the book take it as the current field, whose
    // reference label must then show the carried reference number.
    wxChildFocusEvent focus(focusBox);
    focusBox->ProcessWindowEvent(focus);
    const wxStaticText* label = frame_->Book()->ReferenceLabelOf(state_->Field().Label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetLabel(), wxString::Format("Ref: %i", decay));
    EXPECT_EQ(state_->Field().ConstituentName, "Lead (II)");
    Pump();
    EXPECT_EQ(LoadingSeries()->GetString(2), "Lead (II)");
}

// With A, B and C listed, deleting B selects A, and the loading list drops from 5 entries to 4.
TEST_F(ConstituentPageTest, DeleteSelectsThePreviousConstituent)
{
    OpenMainWindow();
    AddConstituent("A");
    AddConstituent("B");
    AddConstituent("C");
    Type(Get<wxChoice>(ID_CONSTITUENTS), "B");
    ChooseMenuItem(Page(), ID_DELETE);
    MessageSeen seen;
    wxTEST_DIALOG(Click(Get<wxButton>(ID_ACTION)), AnswerMessage(wxYES, &seen));
    EXPECT_EQ(seen.Caption, "Delete Constituent");
    EXPECT_EQ(seen.Message, "Do you wish to delete the constituent \"B\"?");
    ASSERT_EQ(state_->Project().Constituents.size(), 2u);
    EXPECT_EQ(Get<wxChoice>(ID_CONSTITUENTS)->GetStringSelection(), "A");
    Pump();
    EXPECT_EQ(LoadingSeries()->GetCount(), 4u);
}

// After adding B it stays selected, so the typed values land in the second constituent, while A
// keeps an empty CAS ID.
TEST_F(ConstituentPageTest, EditsGoToTheSelectedConstituent)
{
    OpenMainWindow();
    AddConstituent("A");
    AddConstituent("B");
    // A Henry constant of 0 passes the field's rule and turns the box green.
    Type(Get<wxTextCtrl>(ID_HENRY), "0");
    Type(Get<wxTextCtrl>(ID_CAS_ID), "7439-92-1");
    const Constituent& b = *state_->Project().Constituents[1];
    EXPECT_EQ(Get<wxTextCtrl>(ID_HENRY)->GetBackgroundColour(), kFieldGreen)
        << "0 is right for a constituent that does not volatilize";
    EXPECT_DOUBLE_EQ(b.HenrysLawConstant, 0);
    EXPECT_EQ(b.ConstituentID, "7439-92-1");
    Type(Get<wxWindow>(10420 + 5), "/yr");  // particulate decay in the bed
    EXPECT_EQ(b.DecayRateInSedimentParticulateUnits, "/yr");
    EXPECT_EQ(Get<wxTextCtrl>(ID_HENRY)->GetValue(), "0");
    // A negative value turns the box red under the rule of at least 0, but the value is still
    // stored in the constituent.
    Type(Get<wxTextCtrl>(ID_HENRY), "-1E-05");
    EXPECT_EQ(Get<wxTextCtrl>(ID_HENRY)->GetBackgroundColour(), kFieldRed) << "rule >= 0";
    EXPECT_DOUBLE_EQ(b.HenrysLawConstant, -1E-05);

    Type(Get<wxChoice>(ID_CONSTITUENTS), "A");
    EXPECT_EQ(Get<wxTextCtrl>(ID_CAS_ID)->GetValue(), "");
    EXPECT_TRUE(state_->Project().Constituents[0]->ConstituentID.empty());
}

// The metal example holds a Henry's Law constant of 0, as the field's tool tip asks for metals:
// the field opens green.
TEST_F(ConstituentPageTest, TheMetalExampleOpensGreen)
{
    OpenMainWindow();
    ASSERT_TRUE(frame_->Files().OpenProject(SourcePath("examples/stream-metal-loading.st1"), false, false));
    ASSERT_EQ(state_->Project().Constituents.at(0)->HenrysLawConstant, 0);
    frame_->Book()->SetSelection(2);
    Pump();
    EXPECT_EQ(Get<wxTextCtrl>(ID_HENRY)->GetBackgroundColour(), kFieldGreen);
    EXPECT_FALSE(state_->IsModified());
}

// Choosing radio button 10411 turns off direct entry of the octanol-water coefficient, disables
// its box and enables the water partition box.
TEST_F(ConstituentPageTest, PartitioningChoiceEnablesTheOctanolWaterBox)
{
    OpenMainWindow();
    AddConstituent("A");
    EXPECT_TRUE(Get<wxTextCtrl>(ID_KOW)->IsEnabled());
    Choose(Get<wxRadioButton>(10411));
    EXPECT_FALSE(state_->Project().Constituents[0]->EnterKow);
    EXPECT_FALSE(Get<wxTextCtrl>(ID_KOW)->IsEnabled());
    EXPECT_TRUE(Get<wxTextCtrl>(ID_PARTITION_WATER)->IsEnabled());
}

// Once the computed rate is ticked, its box is disabled and shows the rate in %G format, and
// raising the wind on the first page recalculates it upward.
TEST_F(ConstituentPageTest, CalculatedVolatilizationFollowsTheWind)
{
    OpenProject();
    const Constituent& c = *state_->Project().Constituents[0];
    auto* box = Get<wxTextCtrl>(ID_VOLATILIZATION);
    Type(Get<wxTextCtrl>(ID_HENRY), "0.001");
    Tick(Get<wxCheckBox>(ID_CALCULATE_KV), true);
    EXPECT_TRUE(c.CalcKv);
    EXPECT_FALSE(box->IsEnabled());
    const double calm = c.VolatilizationRate;
    EXPECT_GT(calm, 0);
    EXPECT_EQ(box->GetValue(), wxString::Format("%G", calm));

    Type(frame_->Book()->GetPage(0)->FindWindow(ID_WIND), "12");
    EXPECT_GT(c.VolatilizationRate, calm) << "a stronger wind volatilizes faster";
    EXPECT_EQ(box->GetValue(), wxString::Format("%G", c.VolatilizationRate));

    // In another unit the same rate is shown in that unit: m/day to cm/hr is times 100/24.
    const double metresPerDay = c.VolatilizationRate;
    // The box is unticked, its unit changed, and the box ticked again so the rate is recalculated
    // in the new unit; the tolerance is one part in a billion of the old value.
    Tick(Get<wxCheckBox>(ID_CALCULATE_KV), false);
    Type(Get<wxWindow>(10420 + 9), "cm/hr");
    Tick(Get<wxCheckBox>(ID_CALCULATE_KV), true);
    EXPECT_NEAR(c.VolatilizationRate, metresPerDay * 100 / 24, metresPerDay * 1e-9);
}

// Ticking the computed mass transfer velocity disables its box; lowering the porosity to 0.2 on
// the first page lowers the rate and updates the shown value.
TEST_F(ConstituentPageTest, CalculatedMassTransferFollowsThePorosity)
{
    OpenProject();
    const Constituent& c = *state_->Project().Constituents[0];
    Tick(Get<wxCheckBox>(ID_CALCULATE_VD), true);
    EXPECT_FALSE(Get<wxTextCtrl>(ID_MASS_TRANSFER)->IsEnabled());
    const double porous = c.MassTransferVelocity;
    EXPECT_GT(porous, 0);
    Type(frame_->Book()->GetPage(0)->FindWindow(ID_POROSITY), "0.2");
    EXPECT_LT(c.MassTransferVelocity, porous) << "less pore water, slower exchange";
    EXPECT_EQ(Get<wxTextCtrl>(ID_MASS_TRANSFER)->GetValue(),
              wxString::Format("%G", c.MassTransferVelocity));
}

}  // namespace
