// The arrow keys in the cells of the data grids, entering a cell or editing it: real key
// presses and clicks through the X server.

#include <variant>
#include <wx/uiaction.h>

#include "data/FluxPoint.h"
#include "editor/wxFluxPanel.h"
#include "editor/wxUnitGrid.h"
#include "editor/wxVelocityPanel.h"
#include "tests/editor/KeyTesting.h"
#include "tests/editor/PageFixture.h"

namespace {

constexpr int kSedimentationPage = 3;
constexpr int kLoadingPage = 4;

class CellArrowKeysTest : public PageFixture {
protected:
    wxUnitGrid* Grid(int page) const
    {
        if (page == kLoadingPage)
            return dynamic_cast<wxFluxPanel*>(Page(page))->Grid();
        return dynamic_cast<wxVelocityPanel*>(Page(page))->Grid();
    }
};

// A key, or text typed key by key.
using Press = std::variant<int, const char*>;

struct Cell {
    int row;
    int column;
    const char* text;
};

struct GridArrowCase {
    const char* name;
    int page;
    int startRow, startColumn;
    std::vector<Press> presses;
    std::vector<Cell> shown;
    int endRow, endColumn;  // the grid cursor afterwards
    // What the project then holds of the grid.
    std::vector<double> stored;
};

void PrintTo(const GridArrowCase& c, std::ostream* out) { *out << c.name; }

void Prepare(ModelData& p)
{
    p.WaterFlux.clear();
    for (double time : {0.0, 1.0, 2.0})
        p.WaterFlux.push_back(FluxPoint{.Value = 10 * (time + 1), .Time = time});
    p.SettlingVelocities = {1};
    p.BurialVelocities = {2};
    p.ResuspensionVelocities = {3};
    p.VelocityDistances = {0};
}

// The loading page shows the water series: times in column 0, flows in column 1. The
// sedimentation page (steady-state balance) has one data row of distance and three velocities.
std::vector<double> Stored(const ModelData& p, int page)
{
    if (page == kSedimentationPage)
        return {p.SettlingVelocities.at(0), p.BurialVelocities.at(0),
                p.ResuspensionVelocities.at(0)};
    std::vector<double> values;
    for (const FluxPoint& point : p.WaterFlux) {
        values.push_back(point.Time);
        values.push_back(point.Value);
    }
    return values;
}

class GridArrowTest : public CellArrowKeysTest,
                      public testing::WithParamInterface<GridArrowCase> {};

TEST_P(GridArrowTest, ArrowsEnterOrEditAsInASpreadsheet)
{
    const GridArrowCase& c = GetParam();
    Open(Prepare);
    ShowPage(c.page);
    wxUnitGrid* grid = Grid(c.page);
    ASSERT_TRUE(FocusOn(grid));
    grid->SetGridCursor(c.startRow, c.startColumn);
    for (const Press& press : c.presses) {
        if (std::holds_alternative<int>(press))
            SendKey(std::get<int>(press));
        else
            SendText(std::get<const char*>(press));
    }
    EXPECT_TRUE(WaitFor([&] {
        return grid->GetGridCursorRow() == c.endRow && grid->GetGridCursorCol() == c.endColumn;
    })) << "cursor at " << grid->GetGridCursorRow() << "," << grid->GetGridCursorCol();
    EXPECT_FALSE(grid->IsCellEditControlShown());
    for (const Cell& cell : c.shown)
        EXPECT_EQ(grid->GetCellValue(cell.row, cell.column), cell.text)
            << "cell " << cell.row << "," << cell.column;
    EXPECT_EQ(Stored(state_->Project(), c.page), c.stored);
    EXPECT_TRUE(state_->IsModified());
    EXPECT_EQ(FocusedControl(frame_), grid);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, GridArrowTest,
    testing::Values(
        // Typing enters a cell: an arrow stores it and moves on.
        GridArrowCase{"TypedThenRight", kLoadingPage, 2, 0,
                      {"0", WXK_RIGHT, "8", WXK_RETURN},
                      {{2, 0, "0"}, {2, 1, "8"}}, 3, 1,
                      {0, 10, 0, 8, 2, 30}},
        GridArrowCase{"TypedThenLeft", kLoadingPage, 2, 1,
                      {"5", WXK_LEFT, "7", WXK_RETURN},
                      {{2, 0, "7"}, {2, 1, "5"}}, 3, 0,
                      {0, 10, 7, 5, 2, 30}},
        GridArrowCase{"TypedThenDown", kLoadingPage, 1, 1,
                      {"4.5", WXK_DOWN, "60", WXK_RETURN},
                      {{1, 1, "4.5"}, {2, 1, "60"}}, 3, 1,
                      {0, 4.5, 1, 60, 2, 30}},
        GridArrowCase{"TypedThenUp", kLoadingPage, 3, 1,
                      {"6", WXK_UP, "9", WXK_UP},
                      {{3, 1, "6"}, {2, 1, "9"}}, 1, 1,
                      {0, 10, 1, 9, 2, 6}},
        GridArrowCase{"TypedIntoTheSedimentationGrid", kSedimentationPage, 1, 1,
                      {"4", WXK_RIGHT, "5", WXK_RIGHT},
                      {{1, 1, "4"}, {1, 2, "5"}}, 1, 3,
                      {4, 5, 3}},
        // F2 edits a cell: Left and Right move the text cursor; Up and Down leave the cell.
        GridArrowCase{"F2ThenLeft", kLoadingPage, 2, 1,
                      {WXK_F2, WXK_LEFT, "5", WXK_RETURN},
                      {{2, 1, "250"}}, 3, 1,
                      {0, 10, 1, 250, 2, 30}},
        GridArrowCase{"F2ThenRightAtTheEnd", kLoadingPage, 2, 1,
                      {WXK_F2, WXK_LEFT, WXK_LEFT, WXK_RIGHT, "1", WXK_RIGHT, WXK_RIGHT, "9",
                       WXK_DOWN},
                      {{2, 1, "2109"}}, 3, 1,
                      {0, 10, 1, 2109, 2, 30}},
        GridArrowCase{"F2WhileTypingSwitchesToEditing", kLoadingPage, 1, 1,
                      {"12", WXK_F2, WXK_LEFT, "3", WXK_RETURN},
                      {{1, 1, "132"}}, 2, 1,
                      {0, 132, 1, 20, 2, 30}}),
    [](const testing::TestParamInfo<GridArrowCase>& info) { return info.param.name; });

// A double click opens the cell for editing, like F2: the arrows stay in its text.
TEST_F(CellArrowKeysTest, DoubleClickEditsTheCell)
{
    Open(Prepare);
    ShowPage(kLoadingPage);
    wxUnitGrid* grid = Grid(kLoadingPage);
    ASSERT_TRUE(FocusOn(grid));
    grid->SetGridCursor(3, 1);
    const wxRect cell = grid->CellToRect(2, 1);
    const wxPoint centre = grid->CalcScrolledPosition(cell.GetPosition() + cell.GetSize() / 2);
    wxUIActionSimulator mouse;
    mouse.MouseMove(grid->GetGridWindow()->ClientToScreen(centre));
    RunEvents(100);
    mouse.MouseDblClick();
    ASSERT_TRUE(WaitFor([&] { return grid->IsCellEditControlShown(); }));
    EXPECT_EQ(grid->GetGridCursorRow(), 2);
    SendKey(WXK_END);
    SendKey(WXK_LEFT);
    SendText("7");
    SendKey(WXK_RETURN);
    EXPECT_TRUE(WaitFor([&] { return !grid->IsCellEditControlShown(); }));
    EXPECT_EQ(grid->GetCellValue(2, 1), "270");
    EXPECT_EQ(state_->Project().WaterFlux.at(1).Value, 270);
}

}  // namespace
