// The units boxes beside the fields from the keyboard: real key presses through the X server
// reach a focused box, whose Up and Down keys choose as a click in its list would.

#include <functional>
#include <wx/choice.h>

#include "editor/wxModelBook.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/KeyTesting.h"
#include "tests/editor/PageTesting.h"

namespace {

struct UnitsBoxCase {
    const char* name;
    int page;
    int valueId;  // the value box before the units box
    int boxId;
    const char* startUnit;  // a unit inside the box's sorted list
    std::function<wxString&(ModelData&)> unit;
};

void PrintTo(const UnitsBoxCase& c, std::ostream* out) { *out << c.name; }

wxString& FirstConstituentWaterUnits(ModelData& p)
{
    return p.Constituents.at(0)->InitialConcentrationInWaterUnits;
}

class UnitsBoxTest : public EditorFixture, public testing::WithParamInterface<UnitsBoxCase> {
protected:
    wxWindow* Page(int index) const
    {
        return frame_->Book()->GetPage(static_cast<size_t>(index));
    }
};

// Up and Down choose the neighbouring unit of a focused units box, as a choice with the mouse
// would: the project takes the unit and is marked modified. Neither wraps at the ends.
TEST_P(UnitsBoxTest, ArrowsChooseTheUnit)
{
    const UnitsBoxCase& c = GetParam();
    OpenMainWindow();
    auto constituent = std::make_unique<Constituent>();
    constituent->ConstituentName = "Dye";
    state_->Project().Constituents.push_back(std::move(constituent));
    c.unit(state_->Project()) = c.startUnit;
    frame_->RebuildBook();
    state_->SetModified(false);
    frame_->Book()->SetSelection(static_cast<size_t>(c.page));
    Pump(350);  // the focus follows a page change a moment later
    auto* box = FindChild<wxChoice>(Page(c.page), c.boxId);
    ASSERT_NE(box, nullptr);
    const int start = box->GetSelection();
    ASSERT_EQ(box->GetStringSelection(), c.startUnit);
    ASSERT_GT(start, 0);
    ASSERT_LT(start + 1, static_cast<int>(box->GetCount()));
    // The user reaches the box with Tab from its value box.
    ASSERT_TRUE(FocusOn(FindChild<wxWindow>(Page(c.page), c.valueId)));
    ASSERT_EQ(TabFrom(frame_), box);

    SendKey(WXK_DOWN);
    EXPECT_TRUE(WaitFor([&] { return box->GetSelection() == start + 1; }));
    EXPECT_EQ(c.unit(state_->Project()), box->GetString(start + 1));
    EXPECT_TRUE(state_->IsModified());

    SendKey(WXK_UP);
    SendKey(WXK_UP);
    EXPECT_TRUE(WaitFor([&] { return box->GetSelection() == start - 1; }));
    EXPECT_EQ(c.unit(state_->Project()), box->GetString(start - 1));

    const int last = static_cast<int>(box->GetCount()) - 1;
    for (int i = start - 1; i <= last; ++i)
        SendKey(WXK_DOWN);
    EXPECT_TRUE(WaitFor([&] { return box->GetSelection() == last; }));
    EXPECT_EQ(c.unit(state_->Project()), box->GetString(last));
    EXPECT_EQ(FocusedControl(frame_), box) << "the box keeps the focus";
}

INSTANTIATE_TEST_SUITE_P(
    Fields, UnitsBoxTest,
    testing::Values(
        UnitsBoxCase{"TimeStep", 0, 10025, 10026, "hr", [](ModelData& p) -> wxString& {
                         return p.TimeStepUnits;
                     }},
        UnitsBoxCase{"WindSpeed", 0, 10053, 10054, "m/s", [](ModelData& p) -> wxString& {
                         return p.WindSpeedUnits;
                     }},
        UnitsBoxCase{"StreamFlow", 1, 10083, 10084, "m^3/s", [](ModelData& p) -> wxString& {
                         return p.FlowRateUnits;
                     }},
        UnitsBoxCase{"ConstituentBackground", 2, 10105, 10420, "mg/L", FirstConstituentWaterUnits}),
    [](const testing::TestParamInfo<UnitsBoxCase>& info) { return info.param.name; });

}  // namespace
