// A number typed with a decimal comma turns its field or cell red and says why: in the field's
// tool tip and in the status bar while the user types there. Real key presses.

#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "data/FluxPoint.h"
#include "editor/DecimalCommaHint.h"
#include "editor/wxFluxPanel.h"
#include "editor/wxModelBook.h"
#include "editor/wxUnitGrid.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/KeyTesting.h"
#include "tests/editor/PageTesting.h"

namespace {

constexpr int kTimeStepBox = 10025;
constexpr int kSegmentsBox = 10022;
const char* const kHint = "Not a number: use a point as decimal separator.";

struct CommaCase {
    const char* name;
    const char* text;
    bool hinted;
};

void PrintTo(const CommaCase& c, std::ostream* out) { *out << c.name; }

class DecimalCommaTest : public EditorFixture, public testing::WithParamInterface<CommaCase> {
protected:
    wxString Status() const { return frame_->GetStatusBar()->GetStatusText(0); }
};

TEST_P(DecimalCommaTest, TheFieldSaysWhyItIsRed)
{
    const CommaCase& c = GetParam();
    OpenMainWindow();
    auto* box = Find<wxTextCtrl>(kTimeStepBox);
    const wxString toolTip = box->GetToolTipText();
    ASSERT_TRUE(FocusOn(box));
    SendKey(WXK_END);
    while (!box->GetValue().empty())
        SendKey(WXK_BACK);
    SendText(c.text);
    ASSERT_EQ(box->GetValue(), c.text);
    EXPECT_EQ(box->GetBackgroundColour(), kFieldRed);
    EXPECT_EQ(box->GetToolTipText(), c.hinted ? kHint + wxString("\n\n") + toolTip : toolTip);
    EXPECT_EQ(Status(), c.hinted ? kHint : "");

    // Fixed, the hint goes away from both places.
    while (!box->GetValue().empty())
        SendKey(WXK_BACK);
    SendText("1.5");
    EXPECT_EQ(box->GetBackgroundColour(), kFieldGreen);
    EXPECT_EQ(box->GetToolTipText(), toolTip);
    EXPECT_EQ(Status(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalCommaTest,
    testing::Values(CommaCase{"Comma", "1,5", true}, CommaCase{"CommaWithExponent", "2,5e-3", true},
                    CommaCase{"LeadingComma", ",5", true}, CommaCase{"TwoCommas", "1,5,2", false},
                    CommaCase{"Letters", "abc", false}, CommaCase{"Negative", "-1.5", false}),
    [](const testing::TestParamInfo<CommaCase>& info) { return info.param.name; });

// A whole-number field takes no decimals at all: a comma there gets no hint about points.
TEST_F(DecimalCommaTest, AWholeNumberFieldGivesNoPointHint)
{
    OpenMainWindow();
    auto* box = Find<wxTextCtrl>(kSegmentsBox);
    const wxString toolTip = box->GetToolTipText();
    ASSERT_TRUE(FocusOn(box));
    SendKey(WXK_END);
    SendText(",5");
    EXPECT_EQ(box->GetBackgroundColour(), kFieldRed);
    EXPECT_EQ(box->GetToolTipText(), toolTip);
    EXPECT_EQ(Status(), "");
}

// A grid cell entered with a comma is red and the status bar says why.
TEST_F(DecimalCommaTest, AGridCellSaysWhyItIsRed)
{
    OpenMainWindow();
    frame_->Book()->SetSelection(4);
    Pump(350);
    wxUnitGrid* grid = dynamic_cast<wxFluxPanel*>(frame_->Book()->GetPage(4))->Grid();
    ASSERT_TRUE(FocusOn(grid));
    grid->SetGridCursor(1, 1);
    SendText("2,5");
    SendKey(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return !grid->IsCellEditControlShown(); }));
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 1), kFieldRed);
    EXPECT_EQ(Status(), kHint);
    SendKey(WXK_UP);
    SendText("2.5");
    SendKey(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return !grid->IsCellEditControlShown(); }));
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 1), *wxWHITE);
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(state_->Project().WaterFlux.at(0).Value, 2.5);
}

}  // namespace
