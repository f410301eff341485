// The loading grid in framework editing mode is read-only: grey cells, and no key, command or
// menu changes the project; the same grid in the interactive editor is white and edited by the
// same keys. Real key presses and clicks through the X server.

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "data/FluxPoint.h"
#include "data/ProgramFolder.h"
#include "editor/wxFluxPanel.h"
#include "editor/wxModelBook.h"
#include "editor/wxUnitGrid.h"
#include "framework/FrameworkLink.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/KeyTesting.h"
#include "tests/editor/PageTesting.h"
#include "tests/framework/FrameworkFiles.h"
#include "tests/support/Files.h"

namespace {

// Index of the loading page in the model book; Open selects it and Grid fetches it, so both always
// look at the same page.
constexpr int kLoadingPage = 4;
// Background expected on every cell of a read-only grid; the test compares it with != so a colour
// that is off by one unit counts as a mismatch.
const wxColour kGrey(220, 220, 220);

// Points as the grid shows them: time, then value.
std::vector<FluxPoint> Series(std::initializer_list<std::pair<double, double>> points)
{
    // The pairs are written time first, as the grid shows them, but each FluxPoint is built with
    // value then time; {0, 5} therefore stores value 5 at time 0.
    std::vector<FluxPoint> series;
    for (const auto& [time, value] : points)
        series.push_back(FluxPoint{value, time});
    return series;
}

// Series put into the project before the page is shown in either mode; its first value 5 is what
// cell (1, 1) must show.
const std::vector<FluxPoint> kWater = Series({{0, 5}, {10, 6}});

// One start mode under test, with the name used in test names and whether its grid must accept
// edits.
struct Mode {
    const char* name;
    StartMode start;
    bool editable;
};

// Lets gtest print a Mode by its name instead of dumping its bytes.
void PrintTo(const Mode& m, std::ostream* out) { *out << m.name; }

const Mode kFramework{"Framework", StartMode::FrameworkEdit, false};
const Mode kInteractive{"Interactive", StartMode::Interactive, true};

// One way of editing a cell: put the cursor on it, then keys (or a command of the grid).
struct Edit {
    const char* name;
    // Cell the grid cursor is put on before act runs.
    int row, column;
    const char* clipboard;  // put on the clipboard first, when not null
    // Receives the grid only for edits sent as commands; the key-based edits ignore it and act
    // through the focused window.
    std::function<void(wxUnitGrid*)> act;
    std::vector<FluxPoint> edited;  // the water series after it, when the grid can be edited
};

void PrintTo(const Edit& e, std::ostream* out) { *out << e.name; }

// Expected results, traced: DeleteKey on row 2 empties the second value, stored as -1; PasteKeys
// at row 1 column 0 pastes two rows of two cells over both points, giving times 1 and 3 with
// values 2 and 4; F2AndEnter opens the editor, removes the last character of "5" and types 8.
const Edit kEdits[] = {
    {"TypeAndEnter", 1, 1, nullptr,
     [](wxUnitGrid*) {
         SendText("9");
         SendKey(WXK_RETURN);
     },
     Series({{0, 9}, {10, 6}})},
    {"F2AndEnter", 1, 1, nullptr,
     [](wxUnitGrid*) {
         SendKey(WXK_F2);
         SendKey(WXK_END);
         SendKey(WXK_BACK);
         SendText("8");
         SendKey(WXK_RETURN);
     },
     Series({{0, 8}, {10, 6}})},
    {"DeleteKey", 2, 1, nullptr, [](wxUnitGrid*) { SendKey(WXK_DELETE); },
     Series({{0, 5}, {10, -1}})},
    {"PasteKeys", 1, 0, "1\t2\n3\t4\n", [](wxUnitGrid*) { SendKey('V', wxMOD_CONTROL); },
     Series({{1, 2}, {3, 4}})},
    {"CutKeys", 1, 1, nullptr, [](wxUnitGrid*) { SendKey('X', wxMOD_CONTROL); },
     Series({{0, -1}, {10, 6}})},
    {"ClearGridCommand", 1, 1, nullptr,
     [](wxUnitGrid* grid) {
         // The clear command goes straight to the grid's event handling, not through a menu, so
         // the read-only check has to hold in the handler itself and not only in which menu items
         // are enabled.
         wxCommandEvent clear(wxEVT_MENU, wxID_CLEAR);
         clear.SetEventObject(grid);
         grid->ProcessWindowEvent(clear);
     },
     // Every data row of the grid stores an empty cell.
     std::vector<FluxPoint>(100, FluxPoint{-1, -1})},
};

class LoadingGridMode : public EditorFixture {
protected:
    // In framework mode the site files are written and imported first. Both modes then put kWater
    // in, rebuild the book so the page shows it, and clear the modified flag last, so that later
    // IsModified reflects only what the test itself did.
    void Open(const Mode& mode)
    {
        if (mode.start == StartMode::FrameworkEdit) {
            WriteTextFile(files_.file("site.gid"), SiteInput());
            WriteTextFile(files_.file("site.ref"), References());
            const FrameworkArguments framework{files_.file("site"), files_.file("out"), "s1"};
            OpenMainWindow(ProgramFolder(), mode.start, framework);
            FrameworkLink link(framework.BasePath, framework.OutputBase, framework.ScenarioTag);
            ASSERT_TRUE(ImportFrameworkProject(link, state_->Project(), state_->References()));
        } else {
            OpenMainWindow();
        }
        state_->Project().WaterFlux = kWater;
        frame_->RebuildBook();
        state_->SetModified(false);
        frame_->Book()->SetSelection(kLoadingPage);
        Pump(350);
    }
    wxUnitGrid* Grid() const
    {
        // The page at kLoadingPage must be a wxFluxPanel for this cast to give a usable pointer.
        return dynamic_cast<wxFluxPanel*>(frame_->Book()->GetPage(kLoadingPage))->Grid();
    }
};

// Runs each look test once per Mode.
class LoadingGridLook : public LoadingGridMode, public testing::WithParamInterface<Mode> {};

TEST_P(LoadingGridLook, CellsAreGreyOnlyWhenReadOnly)
{
    Open(GetParam());
    wxUnitGrid* grid = Grid();
    // Both Editable and IsEditable must agree with the mode.
    EXPECT_EQ(grid->Editable(), GetParam().editable);
    EXPECT_EQ(grid->IsEditable(), GetParam().editable);
    const wxColour expected = GetParam().editable ? *wxWHITE : kGrey;
    // Counts mismatching cells so a single failure reports how many differ, instead of one failure
    // per cell.
    int others = 0;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        for (int column = 0; column < grid->GetNumberCols(); ++column)
            others += grid->GetCellBackgroundColour(row, column) != expected;
    EXPECT_EQ(others, 0) << "cells of another colour than " << expected.GetAsString().utf8_string();
    EXPECT_EQ(grid->GetCellValue(1, 1), "5");
}

// A right click on a cell offers the edit menu only where the grid can be edited.
TEST_P(LoadingGridLook, RightClickOffersTheMenuOnlyWhenEditable)
{
    Open(GetParam());
    wxUnitGrid* grid = Grid();
    // The grid needs focus so the simulated click reaches it.
    ASSERT_TRUE(FocusOn(grid));
    std::vector<int> enabled;
    bool opened = false;
    // Runs when the popup opens: records the ids of the enabled items in menu order, then sends
    // Escape to close the popup so the click can return.
    grid->Bind(wxEVT_MENU_OPEN, [&](wxMenuEvent& event) {
        opened = true;
        for (const wxMenuItem* item : event.GetMenu()->GetMenuItems())
            if (item->IsEnabled())
                enabled.push_back(item->GetId());
        wxUIActionSimulator().Char(WXK_ESCAPE);
    });
    // The cell rectangle is in unscrolled grid coordinates; it is shifted by the scroll position,
    // moved to the cell's centre, then converted to screen coordinates for the simulator.
    const wxRect cell = grid->CellToRect(1, 1);
    const wxPoint centre = grid->GetGridWindow()->ClientToScreen(
        grid->CalcScrolledPosition(cell.GetPosition()) + wxPoint(cell.width / 2, cell.height / 2));
    wxUIActionSimulator mouse;
    mouse.MouseMove(centre);
    // Lets the pointer move be handled before the button press.
    RunEvents(50);
    mouse.MouseClick(wxMOUSE_BTN_RIGHT);
    // A menu that never opens can only be shown by waiting, so the read-only case waits briefly
    // and the editable case waits longer for the menu to appear.
    WaitFor([&] { return opened; }, GetParam().editable ? 20 : 1);

    EXPECT_EQ(opened, GetParam().editable);
    if (GetParam().editable) {
        EXPECT_EQ(enabled, (std::vector<int>{wxID_COPY, wxID_CUT, wxID_PASTE, wxID_DELETE,
                                             wxID_CLEAR, 10153}));
    }
    // Opening and dismissing the menu must not mark the project as modified.
    EXPECT_FALSE(state_->IsModified());
}

INSTANTIATE_TEST_SUITE_P(Modes, LoadingGridLook, testing::Values(kFramework, kInteractive),
                         [](const testing::TestParamInfo<Mode>& info) { return info.param.name; });

// Combine yields every mode with every edit: 2 × 6 = 12 tests.
class LoadingGridEdits : public LoadingGridMode,
                         public testing::WithParamInterface<std::tuple<Mode, Edit>> {};

// The size is asserted first so the loop never indexes past either vector; each field is compared
// with EXPECT_DOUBLE_EQ, which tolerates rounding.
void ExpectWater(const std::vector<FluxPoint>& points, const std::vector<FluxPoint>& expected)
{
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_DOUBLE_EQ(points[i].Time, expected[i].Time) << "entry " << i;
        EXPECT_DOUBLE_EQ(points[i].Value, expected[i].Value) << "entry " << i;
    }
}

TEST_P(LoadingGridEdits, ChangeTheProjectOnlyWhenEditable)
{
    const auto& [mode, edit] = GetParam();
    Open(mode);
    wxUnitGrid* grid = Grid();
    // Units captured before the edit, since no edit may change them.
    const wxString units = state_->Project().WaterFluxUnits;
    if (edit.clipboard)
        SetClipboardText(edit.clipboard);
    ASSERT_TRUE(FocusOn(grid));
    grid->SetGridCursor(edit.row, edit.column);
    edit.act(grid);
    // In read-only mode the flag should never turn true, so this wait always runs the full half
    // second there.
    WaitFor([&] { return state_->IsModified(); }, mode.editable ? 20 : 0.5);

    // A read-only grid must leave the series exactly as Open set it.
    ExpectWater(state_->Project().WaterFlux, mode.editable ? edit.edited : kWater);
    EXPECT_EQ(state_->IsModified(), mode.editable);
    EXPECT_EQ(state_->Project().WaterFluxUnits, units);
    // No edit may leave a cell editor open, including F2 on a read-only grid.
    EXPECT_FALSE(grid->IsCellEditControlShown());
}

INSTANTIATE_TEST_SUITE_P(
    ModesAndEdits, LoadingGridEdits,
    testing::Combine(testing::Values(kFramework, kInteractive), testing::ValuesIn(kEdits)),
    [](const testing::TestParamInfo<std::tuple<Mode, Edit>>& info) {
        // The test name joins mode and edit, for example FrameworkTypeAndEnter.
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
