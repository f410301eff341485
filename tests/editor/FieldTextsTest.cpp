// Field texts that are not the number the project keeps: colours that agree with validation,
// boxes wide enough for every digit, and the question before a save or a run.

#include <wx/textctrl.h>

#include "editor/Identifiers.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/PageTesting.h"

namespace {

// Control identifiers of the main window's text boxes that these tests type into.
enum {
    ID_SEGMENTS = 10022,
    ID_TIME_STEP = 10025,
    ID_FOC_WATER = 10047,
    ID_FOC_SEDIMENT = 10049,
};

// One case for the colour test: the box typed into, the text, and whether the background should be
// kFieldGreen rather than kFieldRed. name becomes the test's suffix.
struct RuleCase {
    const char* name;
    int box;
    const char* text;
    bool green;
};

class ValidationRuleTest : public EditorFixture, public testing::WithParamInterface<RuleCase> {};

// Where validation refuses what a field's own rule allows, the field is red too.
TEST_P(ValidationRuleTest, ColourAgreesWithValidation)
{
    const RuleCase& c = GetParam();
    OpenMainWindow();
    Type(Find<wxTextCtrl>(c.box), c.text);
    // The colour is read right after Type returns, so the box's check must already have run.
    EXPECT_EQ(Find<wxTextCtrl>(c.box)->GetBackgroundColour(), c.green ? kFieldGreen : kFieldRed);
}

// Organic carbon accepts 0 and 1 but not 2, and porosity refuses 0. The segment count accepts
// 2147483647, the largest int.
INSTANTIATE_TEST_SUITE_P(
    Fractions, ValidationRuleTest,
    testing::Values(RuleCase{"OrganicCarbonOfTwo", ID_FOC_WATER, "2", false},
                    RuleCase{"OrganicCarbonOfOne", ID_FOC_SEDIMENT, "1", true},
                    RuleCase{"OrganicCarbonOfZero", ID_FOC_WATER, "0", true},
                    RuleCase{"PorosityOfZero", 10045, "0", false},
                    RuleCase{"SegmentsAtTheLargestInt", ID_SEGMENTS, "2147483647", true}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST_F(ValidationRuleTest, TheSegmentBoxShowsEveryDigitOfTheLargestCount)
{
    OpenMainWindow();
    auto* box = Find<wxTextCtrl>(ID_SEGMENTS);
    Type(box, "2147483647");
    EXPECT_EQ(box->GetValue(), "2147483647");
    // All ten digits reach the project unchanged, so parsing the largest int neither overflows nor
    // rounds.
    EXPECT_EQ(state_->Project().NumberOfSegments, 2147483647);
    // The box must be wider than "-2147483647", which is one character longer than the typed
    // value, so that any int fits.
    EXPECT_GT(box->GetClientSize().x, box->GetTextExtent("-2147483647").x);
}

using FieldTextQuestionTest = EditorFixture;

TEST_F(FieldTextQuestionTest, SaveNamesTheFieldsAndNoGoesBack)
{
    OpenMainWindow();
    Type(Find<wxTextCtrl>(ID_TIME_STEP), "2 days");
    Type(Find<wxTextCtrl>(ID_SEGMENTS), "2.5");
    MessageSeen seen;
    // Save raises a message box, which wxTEST_DIALOG answers with No while seen records its text.
    // The message names only the fields whose text is not a plain number.
    wxTEST_DIALOG(Command(ID_SAVE), AnswerMessage(wxNO, &seen));
    EXPECT_TRUE(seen.Message.Contains("Time Step"));
    EXPECT_TRUE(seen.Message.Contains("Number of Segments"));
    EXPECT_FALSE(seen.Message.Contains("Total Simulation Time"));
    // No file question was asked, so the save stopped at the message box.
    EXPECT_TRUE(chooser_->Messages().empty()) << "no save was started";
    EXPECT_TRUE(state_->IsModified());
}

TEST_F(FieldTextQuestionTest, YesSavesTheStoredNumbers)
{
    OpenMainWindow();
    Type(Find<wxTextCtrl>(ID_TIME_STEP), "2 days");
    const wxString path = wxString::FromUTF8(files_.file("kept.st1"));
    chooser_->Answer(path);
    wxTEST_DIALOG(Command(ID_SAVE), AnswerMessage(wxYES));
    EXPECT_TRUE(chooser_->AllAnswered());
    ModelData saved;
    ASSERT_TRUE(saved.ReadProjectFile(path, false));
    // The file holds TimeStep 2, the number the project kept while the box showed "2 days".
    EXPECT_DOUBLE_EQ(saved.TimeStep, 2);
}

TEST_F(FieldTextQuestionTest, RunAsksFirstAndNoStopsIt)
{
    OpenMainWindow();
    Type(Find<wxTextCtrl>(ID_TIME_STEP), "1e400");
    MessageSeen seen;
    // RunModel returns false once No is answered. Because 1e400 overflows a double, TimeStep keeps
    // its earlier value of 1.
    wxTEST_DIALOG(EXPECT_FALSE(frame_->ModelRun().RunModel()), AnswerMessage(wxNO, &seen));
    EXPECT_TRUE(seen.Message.Contains("Time Step"));
    EXPECT_DOUBLE_EQ(state_->Project().TimeStep, 1) << "a number too large is never stored";
}

TEST_F(FieldTextQuestionTest, NumbersAsShownAskNothing)
{
    OpenMainWindow();
    Type(Find<wxTextCtrl>(ID_TIME_STEP), "0.25");
    const wxString path = wxString::FromUTF8(files_.file("plain.st1"));
    chooser_->Answer(path);
    // No wxTEST_DIALOG wrapper is used here: a plain number must save without any question, and an
    // unexpected dialog would fail the fixture.
    Command(ID_SAVE);
    EXPECT_TRUE(chooser_->AllAnswered());
    EXPECT_FALSE(state_->IsModified());
}

}  // namespace
