// The model book and its first page: captions, field colours, storing, units, the segment
// choice, reference labels and the current field.

#include <wx/choice.h>
#include <wx/listbook.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "data/ReferenceList.h"
#include "editor/AppEvents.h"
#include "editor/Identifiers.h"
#include "editor/wxModelBook.h"
#include "tests/editor/EditorFixture.h"

namespace {

// Backgrounds a field is given: green when its value is in range, red otherwise. They are compared
// exactly with the control's background colour.
const wxColour kGreen(192, 255, 192);
const wxColour kRed(255, 128, 128);

using ModelBookTest = EditorFixture;

TEST_F(ModelBookTest, HasFivePagesWithCaptionsIconsAndIdentifiers)
{
    OpenMainWindow();
    wxModelBook* book = frame_->Book();
    // Asserted so that GetPage(i) in the loop stays in range.
    ASSERT_EQ(book->GetPageCount(), 5u);
    const char* captions[] = {"Model\nParameters", "Hydraulic\nParameters",
                              "Constituent\nParameters", "Sedimentation\nParameters",
                              "Loading\nData"};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(book->GetPageText(i), captions[i]);
        // Page identifiers run consecutively from ID_PAGE_MODEL, and each page uses the image with
        // its own index from the 24x24 list.
        EXPECT_EQ(book->GetPage(i)->GetId(), ID_PAGE_MODEL + static_cast<int>(i));
        EXPECT_EQ(book->GetPageImage(i), static_cast<int>(i));
        EXPECT_EQ(book->GetPage(i)->GetName(), "panel");
    }
    EXPECT_EQ(book->GetSelection(), 0);
    ASSERT_NE(book->GetImageList(), nullptr);
    EXPECT_EQ(book->GetImageList()->GetSize(), wxSize(24, 24));
}

TEST_F(ModelBookTest, ConstituentChangeRebuildsOnlyTheLoadingPage)
{
    OpenMainWindow();
    wxModelBook* book = frame_->Book();
    // A page other than 0 or 4 is selected to show that the rebuild keeps the selection.
    book->SetSelection(2);
    wxWindow* modelPage = book->GetPage(0);
    // A weak reference becomes null once its window is destroyed. This shows the loading page was
    // replaced, not reused.
    wxWeakRef<wxWindow> oldLoading(book->GetPage(4));
    wxQueueEvent(book, new wxCommandEvent(wxEVT_CONSTITUENTS_CHANGED));
    Pump();
    ASSERT_EQ(book->GetPageCount(), 5u);
    // The rebuilt caption is on one line, unlike the "Loading\nData" caption the book opens with.
    EXPECT_EQ(book->GetPageText(4), "Loading Data");
    EXPECT_EQ(book->GetPage(4)->GetId(), ID_PAGE_LOADING);
    EXPECT_FALSE(oldLoading) << "the old loading page is gone";
    EXPECT_EQ(book->GetPage(0), modelPage);
    EXPECT_EQ(book->GetSelection(), 2);
}

TEST_F(ModelBookTest, PageChangeHandsTheFocusToThePageAfterAQuarterSecond)
{
    OpenMainWindow();
    wxModelBook* book = frame_->Book();
    // Focus is first put on box 10030. Switching away and back then requires the page to pull the
    // focus to one of its own children, which happens after a delay. PumpUntil therefore polls
    // with a limit of 5 instead of checking at once.
    Find<wxTextCtrl>(10030)->SetFocus();
    book->SetSelection(1);
    book->SetSelection(0);
    ASSERT_TRUE(PumpUntil([&] {
        wxWindow* focus = wxWindow::FindFocus();
        return focus && focus->GetParent() == book->GetPage(0);
    }, 5));
}

// One parameterised case: its name becomes the test suffix, then the box identifier, the text
// typed, whether green is expected, and the value the project should then hold.
struct ValueCase {
    const char* name;
    int box;
    const char* text;
    bool green;
    double stored;
};

class FieldValueTest : public EditorFixture, public testing::WithParamInterface<ValueCase> {
protected:
    // Maps a box to the project field it writes. Any other identifier fails the test and gives 0.
    double Stored(int box)
    {
        ModelData& p = state_->Project();
        switch (box) {
        case 10022: return p.NumberOfSegments;
        case 10025: return p.TimeStep;
        case 10032: return p.DispersionCoefficient;
        case 10045: return p.SedimentPorosity;
        case 10051: return p.AirTemperature;
        default: ADD_FAILURE() << box; return 0;
        }
    }
};

TEST_P(FieldValueTest, ColoursAndStoresEveryEdit)
{
    const ValueCase& c = GetParam();
    OpenMainWindow();
    auto* box = Find<wxTextCtrl>(c.box);
    ASSERT_NE(box, nullptr);
    Type(box, c.text);
    // Colour and stored value are checked separately, because an out-of-range value is still
    // stored. For example, "-1" in 10025 is red and stores -1.
    EXPECT_EQ(box->GetBackgroundColour(), c.green ? kGreen : kRed);
    EXPECT_DOUBLE_EQ(Stored(c.box), c.stored);
    EXPECT_TRUE(state_->IsModified());
}

// Traced cases: "2.5 days" stores its leading 2.5 but stays red. "2.5" in the whole-number box
// stores 2. "1e400" keeps the previous value 1. "3000000000" stores 2147483647, the largest int.
// "0" is green in 10032 but red in 10025. Case names must be unique valid identifiers for gtest.
INSTANTIATE_TEST_SUITE_P(
    FieldTexts, FieldValueTest,
    testing::Values(ValueCase{"SmallPositive", 10025, "1e-3", true, 0.001},
                    ValueCase{"ZeroWherePositiveNeeded", 10025, "0", false, 0},
                    ValueCase{"Negative", 10025, "-1", false, -1},
                    ValueCase{"NotANumberStoresZero", 10025, "abc", false, 0},
                    ValueCase{"LeadingNumberIsStored", 10025, "2.5 days", false, 2.5},
                    ValueCase{"WholeNumber", 10022, "12", true, 12},
                    ValueCase{"FractionInWholeNumberField", 10022, "2.5", false, 2},
                    ValueCase{"ZeroWhereNonNegative", 10032, "0", true, 0},
                    ValueCase{"PorosityAboveOneIsRedButStored", 10045, "1.5", false, 1.5},
                    ValueCase{"PorosityOfOne", 10045, "1", true, 1},
                    ValueCase{"TooLargeKeepsTheLastFiniteValue", 10025, "1e400", false, 1},
                    ValueCase{"NotANumberWordStoresZero", 10025, "nan", false, 0},
                    ValueCase{"TooSmallForADoubleIsRed", 10025, "1e-400", false, 0},
                    ValueCase{"WholeNumberOutOfRange", 10022, "3000000000", false, 2147483647},
                    ValueCase{"NegativeTemperatureIsRedButStored", 10051, "-5", false, -5}),
    [](const testing::TestParamInfo<ValueCase>& info) { return info.param.name; });

using ModelPageTest = EditorFixture;

TEST_F(ModelPageTest, ChangingAUnitKeepsTheNumber)
{
    OpenMainWindow();
    Type(Find<wxWindow>(10023), "250");
    // The flag is cleared so the check below proves that the unit change alone marks the project
    // modified.
    state_->SetModified(false);
    // Changing the unit only relabels the length: 250 stays 250 and no conversion is made.
    Type(Find<wxWindow>(10024), "ft");
    EXPECT_EQ(state_->Project().SegmentLengthUnits, "ft");
    EXPECT_DOUBLE_EQ(state_->Project().SegmentLength, 250);
    EXPECT_EQ(Find<wxTextCtrl>(10023)->GetValue(), "250");
    EXPECT_TRUE(state_->IsModified());
}

TEST_F(ModelPageTest, UnitBoxesListTheirUnitsInAlphabeticalOrder)
{
    OpenMainWindow();
    auto* time = Find<wxChoice>(10026);
    ASSERT_EQ(time->GetCount(), 5u);
    // Alphabetical order, so the default selection "yr" comes last.
    const char* sorted[] = {"day", "hr", "mn", "s", "yr"};
    for (unsigned i = 0; i < 5; ++i)
        EXPECT_EQ(time->GetString(i), sorted[i]);
    EXPECT_EQ(time->GetStringSelection(), "yr");
    EXPECT_GE(time->GetSize().x, 80);
}

TEST_F(ModelPageTest, StoredUnitsAreShownWhateverTheirCase)
{
    OpenMainWindow();
    // "DAY" matches the listed "day" regardless of case. "fortnight" is not in the list but must
    // still show as the selection.
    state_->Project().TimeStepUnits = "DAY";
    state_->Project().TotalTimeUnits = "fortnight";
    frame_->RebuildBook();
    EXPECT_EQ(Find<wxChoice>(10026)->GetStringSelection(), "day");
    EXPECT_EQ(Find<wxChoice>(10031)->GetStringSelection(), "fortnight");
    EXPECT_FALSE(state_->IsModified()) << "showing a project does not change it";
}

TEST_F(ModelPageTest, SegmentChoiceMovesTheEnabledField)
{
    OpenMainWindow();
    auto* number = Find<wxTextCtrl>(10022);
    auto* length = Find<wxTextCtrl>(10023);
    EXPECT_TRUE(number->IsEnabled());
    EXPECT_FALSE(length->IsEnabled());
    EXPECT_FALSE(Find<wxChoice>(10024)->IsEnabled());
    // The disabled length box holds 0 but is not coloured red while it is out of use.
    EXPECT_NE(length->GetBackgroundColour(), kRed) << "a field out of use is not marked wrong";

    auto* byLength = Find<wxRadioButton>(10021);
    // SetValue sends no event, so the radio event is built and processed by hand, as a click would
    // send it.
    byLength->SetValue(true);
    wxCommandEvent chosen(wxEVT_RADIOBUTTON, 10021);
    chosen.SetEventObject(byLength);
    chosen.SetInt(1);
    byLength->ProcessWindowEvent(chosen);

    EXPECT_FALSE(state_->Project().EnterNumberOfSegments);
    EXPECT_FALSE(number->IsEnabled());
    EXPECT_TRUE(length->IsEnabled());
    // Once enabled, the length of 0 is checked and shown red.
    EXPECT_EQ(length->GetBackgroundColour(), kRed) << "a length of 0 is out of range";
    EXPECT_TRUE(Find<wxChoice>(10024)->IsEnabled());
    EXPECT_FALSE(Find<wxRadioButton>(10020)->GetValue());
    EXPECT_TRUE(state_->IsModified());
}

TEST_F(ModelPageTest, ReferenceLabelsShowTheLinkedReference)
{
    OpenMainWindow();
    // Linked references are numbered in the order they were added: Time Step gets 1 and Wind Speed
    // gets 2. A field with no link shows "Ref: 0".
    state_->References().AddReferenceForField("Time Step", "Smith 1990", "Smith, J. (1990).", "");
    state_->References().AddReferenceForField("Wind Speed", "Jones 2001", "Jones, K. (2001).", "");
    frame_->RebuildBook();
    EXPECT_EQ(Find<wxStaticText>(10029)->GetLabel(), "Ref: 1");
    EXPECT_EQ(Find<wxStaticText>(10036)->GetLabel(), "Ref: 0");
    // Looked up by its text, to show that the "Ref: 2" label is the one with identifier 10054.
    auto* wind = dynamic_cast<wxStaticText*>(wxWindow::FindWindowByLabel("Ref: 2", frame_));
    ASSERT_NE(wind, nullptr);
    EXPECT_EQ(wind->GetId(), 10054);
}

TEST_F(ModelPageTest, FocusedValueBoxBecomesTheCurrentField)
{
    OpenMainWindow();
    auto* windBox = Find<wxTextCtrl>(10053);
    // Processing a child-focus event on the box, as happens when it gains focus, makes its field
    // the current one.
    wxChildFocusEvent focusWind(windBox);
    windBox->ProcessWindowEvent(focusWind);
    EXPECT_EQ(state_->Field().Label, "Wind Speed");
    const wxStaticText* windLabel = frame_->Book()->ReferenceLabelOf(state_->Field().Label);
    ASSERT_NE(windLabel, nullptr);
    EXPECT_EQ(windLabel->GetId(), 10054);
    // Add/Edit reference is enabled only while a labelled field is current.
    EXPECT_TRUE(MenuEnabled(ID_EDIT_REFERENCE));

    auto* units = Find<wxChoice>(10026);
    wxChildFocusEvent focusUnits(units);
    units->ProcessWindowEvent(focusUnits);
    // Focusing a unit choice clears the current field, which disables Add/Edit again.
    EXPECT_TRUE(state_->Field().Label.empty());
    EXPECT_FALSE(MenuEnabled(ID_EDIT_REFERENCE));
}

}  // namespace
