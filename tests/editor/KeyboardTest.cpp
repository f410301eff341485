// The input pages without a mouse: real key presses through the X server walk each page in
// reading order, leave the grids, edit cells, press the action buttons and change pages.

#include <algorithm>
#include <functional>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combo.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "data/FluxPoint.h"
#include "editor/wxFluxPanel.h"
#include "editor/wxModelBook.h"
#include "editor/wxUnitGrid.h"
#include "editor/wxVelocityPanel.h"
#include "tests/editor/KeyTesting.h"
#include "tests/editor/PageFixture.h"
#include "tests/editor/PageTesting.h"

namespace {

enum {
    ID_NUMBER_CHOICE = 10020,
    ID_LENGTH_CHOICE = 10021,
    ID_SEGMENT_LENGTH = 10023,
    ID_LOCATIONS = 10060,
    ID_LOCATION_ACTION = 10061,
    ID_LOCATION_DISTANCE = 10063,
    ID_LOCATION_ACTION_MENU = 10062,
    ID_CONSTITUENT_ACTION = 10101,
    ID_NEXT_SERIES = 10151,
    ID_SERIES = 10152,
};

constexpr int kSedimentationPage = 3;
constexpr int kLoadingPage = 4;

void AddLocation(ModelData& project, const char* name, double distance = 200)
{
    auto location = std::make_unique<UsageLocation>();
    location->LocationName = name;
    location->DownstreamDistance = distance;
    project.UsageLocations.push_back(std::move(location));
}

void AddConstituent(ModelData& project, const char* name, bool calculateKv)
{
    auto constituent = std::make_unique<Constituent>();
    constituent->ConstituentName = name;
    constituent->CalcKv = calculateKv;
    project.Constituents.push_back(std::move(constituent));
}

// Where two controls stand in reading order: lines from top to bottom, on one line from left to
// right. Controls share a line when they overlap by half the height of the smaller one.
bool ReadsBefore(const wxWindow* a, const wxWindow* b)
{
    const wxRect ra = a->GetScreenRect(), rb = b->GetScreenRect();
    const int overlap =
        std::min(ra.GetBottom(), rb.GetBottom()) - std::max(ra.GetTop(), rb.GetTop());
    if (overlap * 2 >= std::min(ra.height, rb.height))
        return ra.x < rb.x;
    return ra.GetTop() + ra.height / 2 < rb.GetTop() + rb.height / 2;
}

// A radio button of a group takes Tab's focus only while chosen (or while none is): the arrow
// keys move within the group.
bool TakesTab(const wxRadioButton* radio)
{
    if (radio->GetValue())
        return true;
    for (wxRadioButton* other = radio->GetFirstInGroup(); other; other = other->GetNextInGroup())
        if (other->GetValue())
            return false;
    return true;
}

// Every enabled field, list, button, check box and grid the user can see, whatever it says
// about taking the focus itself.
bool TakesTab(const wxWindow* window)
{
    if (!window->IsShown() || !window->IsEnabled())
        return false;
    if (const auto* radio = dynamic_cast<const wxRadioButton*>(window))
        return TakesTab(radio);
    return dynamic_cast<const wxTextCtrl*>(window) || dynamic_cast<const wxChoice*>(window) ||
           dynamic_cast<const wxComboCtrl*>(window) || dynamic_cast<const wxButton*>(window) ||
           dynamic_cast<const wxCheckBox*>(window) || dynamic_cast<const wxGrid*>(window);
}

// The controls of a page that Tab should meet, in reading order.
std::vector<wxWindow*> TabStops(wxWindow* page)
{
    std::vector<wxWindow*> stops;
    for (wxWindow* child : page->GetChildren()) {
        if (!TakesTab(child))
            continue;
        auto place = stops.begin();
        while (place != stops.end() && ReadsBefore(*place, child))
            ++place;
        stops.insert(place, child);
    }
    return stops;
}

struct PageCase {
    const char* name;
    int page;
    std::function<void(ModelData&)> prepare;
};

void PrintTo(const PageCase& c, std::ostream* out)
{
    *out << c.name;
}

class KeyboardTest : public PageFixture {
protected:
    wxWindow* PageList() const { return Book()->GetListView(); }
    wxUnitGrid* LoadingGrid() const
    {
        return dynamic_cast<wxFluxPanel*>(Page(kLoadingPage))->Grid();
    }
    wxUnitGrid* SedimentationGrid() const
    {
        return dynamic_cast<wxVelocityPanel*>(Page(kSedimentationPage))->Grid();
    }
    // Tab or Shift+Tab `count` times from the focused control; the controls met, nullptr for
    // one outside the frame.
    std::vector<wxWindow*> Walk(size_t count, bool backward)
    {
        std::vector<wxWindow*> met;
        for (size_t i = 0; i < count; ++i)
            met.push_back(TabFrom(frame_, backward));
        return met;
    }
};

class TabOrderTest : public KeyboardTest, public testing::WithParamInterface<PageCase> {};

// From the page list Tab enters the page at its first control, meets every control once in
// reading order and returns to the list; Shift+Tab walks the same way back.
TEST_P(TabOrderTest, WalksThePageInReadingOrderAndBack)
{
    Open(GetParam().prepare);
    ShowPage(GetParam().page);
    wxWindow* page = Page(GetParam().page);
    const std::vector<wxWindow*> stops = TabStops(page);
    ASSERT_FALSE(stops.empty());
    std::vector<wxWindow*> expected = stops;
    expected.push_back(PageList());

    ASSERT_TRUE(FocusOn(PageList()));
    const std::vector<wxWindow*> forward = Walk(expected.size(), false);
    EXPECT_EQ(forward, expected) << "met:" << Describe(forward)
                                 << "\nexpected:" << Describe(expected);

    std::vector<wxWindow*> reversed(stops.rbegin(), stops.rend());
    reversed.push_back(PageList());
    ASSERT_TRUE(FocusOn(PageList()));
    const std::vector<wxWindow*> backward = Walk(reversed.size(), true);
    EXPECT_EQ(backward, reversed) << "met:" << Describe(backward)
                                  << "\nexpected:" << Describe(reversed);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TabOrderTest,
    testing::Values(
        PageCase{"ModelByNumberOfSegments", 0, {}},
        PageCase{"ModelBySegmentLength", 0,
                 [](ModelData& p) { p.EnterNumberOfSegments = false; }},
        PageCase{"HydraulicsWithoutLocations", 1, {}},
        PageCase{"HydraulicsWidthAndDepth", 1, [](ModelData& p) { AddLocation(p, "Pond"); }},
        PageCase{"HydraulicsAreaFunction", 1,
                 [](ModelData& p) {
                     AddLocation(p, "Pond");
                     p.EnterCrossSectionalArea = true;
                     p.ConstantCrossSectionalArea = false;
                 }},
        PageCase{"HydraulicsConstantArea", 1,
                 [](ModelData& p) {
                     p.EnterCrossSectionalArea = true;
                     p.ConstantCrossSectionalArea = true;
                 }},
        PageCase{"ConstituentsEmpty", 2, {}},
        PageCase{"ConstituentEntered", 2, [](ModelData& p) { AddConstituent(p, "Dye", false); }},
        PageCase{"ConstituentCalculated", 2, [](ModelData& p) { AddConstituent(p, "Dye", true); }},
        PageCase{"SedimentationSteady", 3, {}},
        PageCase{"SedimentationTransported", 3, [](ModelData& p) { p.SolidsBalanceType = 1; }},
        PageCase{"Loading", 4, [](ModelData& p) { AddConstituent(p, "Dye", false); }}),
    [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

// A grid never keeps the focus: Tab and Shift+Tab move on to its neighbours, also while a cell
// editor is open, whose text is stored first.
struct GridExit {
    const char* name;
    int page;
    bool editing;
    bool backward;
    std::function<double(const ModelData&)> firstValue;  // what row 1, column 1 stores
};

void PrintTo(const GridExit& c, std::ostream* out) { *out << c.name; }

double FirstWater(const ModelData& p) { return p.WaterFlux.empty() ? -99 : p.WaterFlux[0].Value; }
double FirstSettling(const ModelData& p)
{
    return p.SettlingVelocities.empty() ? -99 : p.SettlingVelocities[0];
}

class GridExitTest : public KeyboardTest, public testing::WithParamInterface<GridExit> {};

TEST_P(GridExitTest, TabMovesTheFocusOn)
{
    const GridExit& c = GetParam();
    Open();
    ShowPage(c.page);
    wxUnitGrid* grid = c.page == kLoadingPage ? LoadingGrid() : SedimentationGrid();
    std::vector<wxWindow*> ring = TabStops(Page(c.page));
    ring.push_back(PageList());
    const auto at = std::find(ring.begin(), ring.end(), grid);
    ASSERT_NE(at, ring.end());
    wxWindow* neighbour = c.backward ? (at == ring.begin() ? ring.back() : *(at - 1)) : *(at + 1);
    const double before = c.firstValue(state_->Project());

    ASSERT_TRUE(FocusOn(grid));
    grid->SetGridCursor(1, 1);
    if (c.editing) {
        SendText("7");
        ASSERT_TRUE(WaitFor([&] { return grid->IsCellEditControlShown(); }));
    }
    EXPECT_EQ(TabFrom(frame_, c.backward), neighbour) << Describe(FocusedControl(frame_));
    EXPECT_FALSE(grid->IsCellEditControlShown());
    EXPECT_EQ(c.firstValue(state_->Project()), c.editing ? 7 : before);
    EXPECT_EQ(state_->IsModified(), c.editing);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, GridExitTest,
    testing::Values(GridExit{"LoadingForward", kLoadingPage, false, false, FirstWater},
                    GridExit{"LoadingBackward", kLoadingPage, false, true, FirstWater},
                    GridExit{"LoadingEditingForward", kLoadingPage, true, false, FirstWater},
                    GridExit{"LoadingEditingBackward", kLoadingPage, true, true, FirstWater},
                    GridExit{"SedimentationForward", kSedimentationPage, false, false,
                             FirstSettling},
                    GridExit{"SedimentationEditingForward", kSedimentationPage, true, false,
                             FirstSettling},
                    GridExit{"SedimentationEditingBackward", kSedimentationPage, true, true,
                             FirstSettling}),
    [](const testing::TestParamInfo<GridExit>& info) { return info.param.name; });

// Typed numbers go in cell by cell: Enter stores the cell and moves the cursor down.
TEST_F(KeyboardTest, EnterInTheGridStoresAndMovesDown)
{
    Open([](ModelData& p) { p.SolidsBalanceType = 1; });
    struct Column {
        int page;
        std::function<std::vector<double>(const ModelData&)> stored;
    };
    const Column columns[] = {
        {kLoadingPage,
         [](const ModelData& p) {
             std::vector<double> values;
             for (const FluxPoint& point : p.WaterFlux)
                 values.push_back(point.Value);
             return values;
         }},
        {kSedimentationPage, [](const ModelData& p) { return p.SettlingVelocities; }},
    };
    for (const Column& column : columns) {
        SCOPED_TRACE(column.page);
        ShowPage(column.page);
        wxUnitGrid* grid = column.page == kLoadingPage ? LoadingGrid() : SedimentationGrid();
        ASSERT_TRUE(FocusOn(grid));
        grid->SetGridCursor(1, 1);
        SendText("2.5");
        SendKey(WXK_RETURN);
        EXPECT_TRUE(WaitFor([&] { return grid->GetGridCursorRow() == 2; }));
        SendText("4");
        SendKey(WXK_NUMPAD_ENTER);
        EXPECT_TRUE(WaitFor([&] { return grid->GetGridCursorRow() == 3; }));
        EXPECT_EQ(grid->GetGridCursorCol(), 1);
        EXPECT_EQ(column.stored(state_->Project()), (std::vector<double>{2.5, 4}));
        EXPECT_EQ(grid->GetCellValue(2, 1), "4");
        EXPECT_EQ(FocusedControl(frame_), grid);
    }
}

// Shift+Tab from a page's first control reaches the page list; its arrow keys change the page,
// and the focus follows into the page shown.
TEST_F(KeyboardTest, ThePageListIsReachedAndUsedByKeys)
{
    Open();
    ShowPage(0);
    ASSERT_TRUE(FocusOn(TabStops(Page(0)).front()));
    EXPECT_EQ(TabFrom(frame_, true), PageList());

    const struct {
        int key;
        int page;
    } steps[] = {{WXK_DOWN, 1}, {WXK_DOWN, 2}, {WXK_END, 4}, {WXK_UP, 3}, {WXK_HOME, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.page);
        ASSERT_TRUE(FocusOn(PageList()));
        SendKey(step.key);
        EXPECT_TRUE(WaitFor([&] { return Book()->GetSelection() == step.page; }));
        EXPECT_TRUE(WaitFor([&] { return FocusedControl(Page(step.page)) != nullptr; }))
            << Describe(FocusedControl(frame_));
    }
}

// The arrow keys choose the other radio button of a group, as a click would.
TEST_F(KeyboardTest, ArrowKeysChooseTheOtherRadioButton)
{
    Open();
    auto* number = Find<wxRadioButton>(ID_NUMBER_CHOICE);
    auto* length = Find<wxRadioButton>(ID_LENGTH_CHOICE);
    ASSERT_TRUE(FocusOn(number));
    SendKey(WXK_DOWN);
    EXPECT_TRUE(WaitFor([&] { return length->GetValue(); }));
    EXPECT_FALSE(state_->Project().EnterNumberOfSegments);
    EXPECT_TRUE(state_->IsModified());
    EXPECT_EQ(FocusedControl(frame_), length);
    EXPECT_EQ(TabFrom(frame_), Find<wxWindow>(ID_SEGMENT_LENGTH)) << "the length box, now enabled";

    ASSERT_TRUE(FocusOn(length));
    SendKey(WXK_UP);
    EXPECT_TRUE(WaitFor([&] { return number->GetValue(); }));
    EXPECT_TRUE(state_->Project().EnterNumberOfSegments);
}

// Space or Enter on a focused button presses it.
TEST_F(KeyboardTest, ButtonsArePressedByKeys)
{
    Open([](ModelData& p) { AddConstituent(p, "Dye", false); });
    ShowPage(2);
    ASSERT_TRUE(FocusOn(Page(2)->FindWindow(ID_CONSTITUENT_ACTION)));
    wxTEST_DIALOG(SendKey(WXK_SPACE), EnterText("Salt"));
    ASSERT_EQ(state_->Project().Constituents.size(), 2u);
    EXPECT_EQ(state_->Project().Constituents[1]->ConstituentName, "Salt");

    ShowPage(kLoadingPage);
    auto* series = dynamic_cast<wxChoice*>(Page(kLoadingPage)->FindWindow(ID_SERIES));
    ASSERT_TRUE(FocusOn(Page(kLoadingPage)->FindWindow(ID_NEXT_SERIES)));
    SendKey(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return series->GetSelection() == 1; }));
    EXPECT_TRUE(WaitFor([&] { return FocusedControl(frame_) == LoadingGrid(); }));
    // The keys go on into the grid the button gave the focus to.
    LoadingGrid()->SetGridCursor(1, 1);
    SendText("3");
    SendKey(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return !state_->Project().SolidsFlux.empty(); }));
    EXPECT_EQ(state_->Project().SolidsFlux.at(0).Value, 3);
}

// The small button beside an action button opens the action menu from the keyboard, and the
// menu's arrow keys and Enter choose the action.
TEST_F(KeyboardTest, TheActionMenuIsUsedByKeys)
{
    Open([](ModelData& p) { AddLocation(p, "Pond"); });
    ShowPage(1);
    wxWindow* page = Page(1);
    bool opened = false;
    page->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent&) {
        opened = true;
        wxUIActionSimulator keys;
        keys.Char(WXK_DOWN);
        keys.Char(WXK_DOWN);
        keys.Char(WXK_RETURN);
    });
    ASSERT_TRUE(FocusOn(page->FindWindow(ID_LOCATION_ACTION_MENU)));
    SendKey(WXK_SPACE);
    wxWindow* action = page->FindWindow(ID_LOCATION_ACTION);
    EXPECT_TRUE(WaitFor([&] { return action->GetLabel() == "Edit"; }));
    EXPECT_TRUE(opened);
}

// The usage location list is used as a drop-down is: the arrow, End and Home keys move the
// choice, typing the start of a name jumps to it, and the distance shown follows each move.
TEST_F(KeyboardTest, TheLocationListIsChosenByKeys)
{
    Open([](ModelData& p) {
        AddLocation(p, "Mill", 100);
        AddLocation(p, "Pond", 200);
        AddLocation(p, "Weir", 300);
        AddLocation(p, "Wharf", 400);
    });
    ShowPage(1);
    auto* list = dynamic_cast<wxItemContainer*>(Page(1)->FindWindow(ID_LOCATIONS));
    auto* distance = dynamic_cast<wxTextCtrl*>(Page(1)->FindWindow(ID_LOCATION_DISTANCE));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetSelection(), 0);
    ASSERT_TRUE(FocusOn(Page(1)->FindWindow(ID_LOCATIONS)));
    const struct {
        int key;
        const char* chosen;
        const char* shown;
    } steps[] = {{WXK_DOWN, "Pond", "200"}, {WXK_END, "Wharf", "400"}, {WXK_UP, "Weir", "300"},
                 {WXK_HOME, "Mill", "100"}, {'p', "Pond", "200"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.chosen);
        SendKey(step.key);
        EXPECT_TRUE(WaitFor([&] { return list->GetStringSelection() == step.chosen; }))
            << list->GetStringSelection();
        EXPECT_EQ(distance->GetValue(), step.shown);
        EXPECT_EQ(FocusedControl(frame_), Page(1)->FindWindow(ID_LOCATIONS));
    }
    EXPECT_FALSE(state_->IsModified()) << "choosing a location changes no data";
}

}  // namespace
