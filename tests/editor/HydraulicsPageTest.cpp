// The hydraulic parameters page: usage locations and their actions, the geometry choice and
// its enable states, colours of its rules.

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "data/ReferenceList.h"
#include "editor/LongChoice.h"
#include "editor/wxModelBook.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/PageTesting.h"

namespace {

// Tests drive the hydraulics page of the editor's book through its controls, then check both the
// widgets and the project data held by the fixture's state. The fixture finds controls by id below
// page 1 and puts usage locations straight into the project, rebuilding the book so the page
// reloads them. It also runs a menu action by choosing the menu item and clicking the action
// button. Plain tests cover the empty page, adding, cancelling, renaming and refusing a delete.
// Parameterised suites cover deleting the first, last and only location and the three geometry
// choices, and a last test checks that a zero coefficient is coloured red yet stored.
enum {
    ID_LOCATIONS = 10060,
    ID_ACTION = 10061,
    ID_DISTANCE = 10063,
    ID_DISTANCE_UNITS = 10064,
    ID_DISTANCE_REF = 10065,
    ID_DEPTH = 10068,
    ID_WIDTH = 10071,
    ID_AREA = 10076,
    ID_A = 10079,
    ID_B = 10081,
    ID_C = 10089,
    ID_D = 10091,
    ID_FLOW = 10083,
    ID_EDIT = 10087,
    ID_DELETE = 10088,
};

class HydraulicsPageTest : public EditorFixture {
protected:
    wxWindow* Page() const { return frame_->Book()->GetPage(1); }
    // Searches only below the hydraulics page; the dynamic_cast gives nullptr when the id is
    // missing or the window is not a T.
    template <class T>
    T* Get(int id) const { return dynamic_cast<T*>(wxWindow::FindWindowById(id, Page())); }

    void AddLocations(const std::vector<const char*>& names)
    {
        for (const char* name : names) {
            auto location = std::make_unique<UsageLocation>();
            location->LocationName = name;
            // Distance is computed from the count before the push, so two names added to an empty
            // project get 100 and 200.
            location->DownstreamDistance = 100.0 * static_cast<double>(state_->Project().UsageLocations.size() + 1);
            state_->Project().UsageLocations.push_back(std::move(location));
        }
        // The page does not see locations pushed into the data directly; rebuilding the book makes
        // it reload them.
        frame_->RebuildBook();
    }
    void RunAction(int menuId, const wxString& action)
    {
        // Choosing the menu item relabels the action button. The assert confirms the switch before
        // the click, and on failure it returns only from this helper.
        ChooseMenuItem(Page(), menuId);
        ASSERT_EQ(Get<wxButton>(ID_ACTION)->GetLabel(), action);
        Click(Get<wxButton>(ID_ACTION));
    }
    // Names in project order, so a test can compare the whole list and its order in one check.
    wxArrayString Names() const
    {
        wxArrayString names;
        for (const auto& location : state_->Project().UsageLocations)
            names.Add(location->LocationName);
        return names;
    }
};

TEST_F(HydraulicsPageTest, WithoutLocationsTheDistanceRowIsEmptyAndDisabled)
{
    OpenMainWindow();
    EXPECT_FALSE(Get<LongChoice>(ID_LOCATIONS)->IsEnabled());
    EXPECT_FALSE(Get<wxTextCtrl>(ID_DISTANCE)->IsEnabled());
    EXPECT_FALSE(Get<wxChoice>(ID_DISTANCE_UNITS)->IsEnabled());
    EXPECT_EQ(Get<wxTextCtrl>(ID_DISTANCE)->GetValue(), "");
    // With no location the reference label still shows, with id 0.
    EXPECT_EQ(Get<wxStaticText>(ID_DISTANCE_REF)->GetLabel(), "Ref: 0");
    EXPECT_EQ(Get<wxButton>(ID_ACTION)->GetLabel(), "Add");
    // The flow box does not depend on locations being present.
    EXPECT_TRUE(Get<wxTextCtrl>(ID_FLOW)->IsEnabled());
}

TEST_F(HydraulicsPageTest, AddAppendsASelectedLocationWhoseDistanceCanBeEdited)
{
    OpenMainWindow();
    TextEntrySeen seen;
    // The click opens a text dialog that wxTEST_DIALOG answers with "Mill", recording its caption,
    // prompt and default text in seen.
    wxTEST_DIALOG(Click(Get<wxButton>(ID_ACTION)), EnterText("Mill", &seen));
    EXPECT_EQ(seen.Caption, "New Usage Location");
    EXPECT_EQ(seen.Prompt, "Enter a name for the new usage location.");
    EXPECT_EQ(seen.Default, "");
    ASSERT_EQ(Names(), wxArrayString(1, "Mill"));
    EXPECT_EQ(Get<LongChoice>(ID_LOCATIONS)->GetStringSelection(), "Mill");
    // A trailing "*" in the frame title marks unsaved changes.
    EXPECT_TRUE(frame_->GetTitle().EndsWith("*"));

    Type(Get<wxTextCtrl>(ID_DISTANCE), "2.5");
    Type(Get<wxChoice>(ID_DISTANCE_UNITS), "km");
    const UsageLocation& mill = *state_->Project().UsageLocations[0];
    EXPECT_DOUBLE_EQ(mill.DownstreamDistance, 2.5);
    EXPECT_EQ(mill.DistanceUnits, "km");
    // A valid distance is stored as typed and its box turns green.
    EXPECT_EQ(Get<wxTextCtrl>(ID_DISTANCE)->GetBackgroundColour(), kFieldGreen);
}

TEST_F(HydraulicsPageTest, AnEmptyNameOrCancelAddsNothing)
{
    OpenMainWindow();
    // An empty name and a cancelled dialog (third argument true) must both leave the project
    // untouched and unmodified.
    wxTEST_DIALOG(Click(Get<wxButton>(ID_ACTION)), EnterText(""));
    wxTEST_DIALOG(Click(Get<wxButton>(ID_ACTION)), EnterText("Weir", nullptr, true));
    EXPECT_TRUE(state_->Project().UsageLocations.empty());
    EXPECT_FALSE(state_->IsModified());
}

TEST_F(HydraulicsPageTest, RenameCarriesTheDistanceReference)
{
    OpenMainWindow();
    AddLocations({"Mill", "Weir"});
    // The reference is registered after the locations exist; the book is rebuilt so the label can
    // show its id.
    const int id = state_->References().AddReferenceForField("Distance to Usage Location", "Survey",
                                                             "Survey 2020", "MILL");
    frame_->RebuildBook();
    EXPECT_EQ(Get<wxStaticText>(ID_DISTANCE_REF)->GetLabel(), wxString::Format("Ref: %i", id));

    TextEntrySeen seen;
    wxTEST_DIALOG(RunAction(ID_EDIT, "Edit"), EnterText("Old mill", &seen));
    EXPECT_EQ(seen.Caption, "Edit Usage Location");
    EXPECT_EQ(seen.Default, "Mill");
    EXPECT_EQ(Names()[0], "Old mill");
    // After renaming, the same reference id is found under the new location name.
    EXPECT_EQ(state_->References().ReferenceIdForField("Distance to Usage Location", "Old mill"), id);
    EXPECT_EQ(Get<wxStaticText>(ID_DISTANCE_REF)->GetLabel(), wxString::Format("Ref: %i", id));
    EXPECT_EQ(Get<LongChoice>(ID_LOCATIONS)->GetStringSelection(), "Old mill");
    EXPECT_TRUE(state_->IsModified());
}

// A delete case gives the starting names, the index selected before deleting, the names that
// remain and the selection shown afterwards.
struct DeleteCase {
    const char* name;
    std::vector<const char*> locations;
    int selected;
    std::vector<const char*> left;
    const char* shown;  // selection afterwards; empty: none
};

class DeleteLocationTest : public HydraulicsPageTest,
                           public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteLocationTest, SelectsTheLocationBefore)
{
    const DeleteCase& c = GetParam();
    OpenMainWindow();
    AddLocations(c.locations);
    // Selects the location by its name before the delete.
    Type(Get<LongChoice>(ID_LOCATIONS), c.locations[c.selected]);
    MessageSeen seen;
    wxTEST_DIALOG(RunAction(ID_DELETE, "Delete"), AnswerMessage(wxYES, &seen));
    EXPECT_EQ(seen.Caption, "Delete Usage Location");
    EXPECT_EQ(seen.Message, wxString::Format("Do you wish to delete the usage location \"%s\"?",
                                             c.locations[c.selected]));
    wxArrayString left;
    for (const char* name : c.left)
        left.Add(name);
    EXPECT_EQ(Names(), left);
    EXPECT_EQ(Get<LongChoice>(ID_LOCATIONS)->GetStringSelection(), c.shown);
    // Once the last location is gone, the distance box must be disabled and cleared.
    const bool any = !c.left.empty();
    EXPECT_EQ(Get<wxTextCtrl>(ID_DISTANCE)->IsEnabled(), any);
    if (!any) {
        EXPECT_EQ(Get<wxTextCtrl>(ID_DISTANCE)->GetValue(), "");
    }
    EXPECT_TRUE(state_->IsModified());
}

// Deleting "A" of A,B,C shows "B", the new first. Deleting "C" shows "B", the one before it.
// Deleting the only location leaves no selection.
INSTANTIATE_TEST_SUITE_P(
    Locations, DeleteLocationTest,
    testing::Values(DeleteCase{"First", {"A", "B", "C"}, 0, {"B", "C"}, "B"},
                    DeleteCase{"Last", {"A", "B", "C"}, 2, {"A", "B"}, "B"},
                    DeleteCase{"Only", {"A"}, 0, {}, ""}),
    [](const testing::TestParamInfo<DeleteCase>& info) { return info.param.name; });

TEST_F(HydraulicsPageTest, NoToDeleteKeepsTheLocation)
{
    OpenMainWindow();
    AddLocations({"A"});
    // Answering No keeps the location and leaves the project unmodified.
    wxTEST_DIALOG(RunAction(ID_DELETE, "Delete"), AnswerMessage(wxNO));
    EXPECT_EQ(Names().size(), 1u);
    EXPECT_FALSE(state_->IsModified());
}

struct GeometryCase {
    const char* name;
    int radio;  // chosen after "Cross-sectional area:" where needed
    bool widthAndDepth, constantArea, coefficients;
};

class GeometryChoiceTest : public HydraulicsPageTest,
                           public testing::WithParamInterface<GeometryCase> {};

TEST_P(GeometryChoiceTest, EnablesTheRowsOfTheChoice)
{
    const GeometryCase& c = GetParam();
    OpenMainWindow();
    // Radio 10074 is enabled only outside width-and-depth mode, so the other cases choose radio
    // 10067 first, as the field comment says.
    if (c.radio != 10066)
        Choose(Get<wxRadioButton>(10067));
    Choose(Get<wxRadioButton>(c.radio));
    EXPECT_EQ(Get<wxTextCtrl>(ID_WIDTH)->IsEnabled(), c.widthAndDepth);
    EXPECT_EQ(Get<wxTextCtrl>(ID_DEPTH)->IsEnabled(), c.widthAndDepth);
    EXPECT_EQ(Get<wxTextCtrl>(ID_AREA)->IsEnabled(), c.constantArea);
    for (int id : {ID_A, ID_B, ID_C, ID_D})
        EXPECT_EQ(Get<wxTextCtrl>(id)->IsEnabled(), c.coefficients) << id;
    EXPECT_EQ(Get<wxRadioButton>(10074)->IsEnabled(), !c.widthAndDepth);
    EXPECT_TRUE(Get<wxTextCtrl>(ID_FLOW)->IsEnabled());
    const ModelData& p = state_->Project();
    // Traced: WidthAndDepth gives Enter false and Constant true, ConstantArea gives both true, and
    // AreaFunction gives Enter true and Constant false.
    EXPECT_EQ(p.EnterCrossSectionalArea, !c.widthAndDepth);
    EXPECT_EQ(p.ConstantCrossSectionalArea, c.radio != 10075);
    EXPECT_TRUE(state_->IsModified());
}

INSTANTIATE_TEST_SUITE_P(
    Choices, GeometryChoiceTest,
    testing::Values(GeometryCase{"WidthAndDepth", 10066, true, false, false},
                    GeometryCase{"ConstantArea", 10074, false, true, false},
                    GeometryCase{"AreaFunction", 10075, false, false, true}),
    [](const testing::TestParamInfo<GeometryCase>& info) { return info.param.name; });

TEST_F(HydraulicsPageTest, ACoefficientOfZeroIsRedButStored)
{
    OpenMainWindow();
    Choose(Get<wxRadioButton>(10067));
    Choose(Get<wxRadioButton>(10075));
    // Typing 0.5 first makes the following 0 a real change, so the check sees both the red colour
    // and the stored zero.
    Type(Get<wxTextCtrl>(ID_B), "0.5");
    Type(Get<wxTextCtrl>(ID_B), "0");
    EXPECT_EQ(Get<wxTextCtrl>(ID_B)->GetBackgroundColour(), kFieldRed);
    EXPECT_DOUBLE_EQ(state_->Project().CoefficientB, 0);
}

}  // namespace
