// The unit-aware grid on the sedimentation and loading pages: edits, the clipboard, the keys,
// the refused first distance, the velocity calculator, series and loading types.

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>

#include "editor/Identifiers.h"
#include "editor/wxFluxPanel.h"
#include "editor/wxModelBook.h"
#include "editor/wxUnitGrid.h"
#include "editor/wxVelocityPanel.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/PageTesting.h"
#include "tests/support/Files.h"

namespace {

// The accessors find pages by their index in the book: 4 is the loading page and 3 is the
// sedimentation page. If the pages are reordered, these dynamic_casts yield null.
class DataGridTest : public EditorFixture {
protected:
    wxFluxPanel* Loading() const { return dynamic_cast<wxFluxPanel*>(frame_->Book()->GetPage(4)); }
    wxVelocityPanel* Velocities() const
    {
        return dynamic_cast<wxVelocityPanel*>(frame_->Book()->GetPage(3));
    }
    wxUnitGrid* LoadingGrid() const { return Loading()->Grid(); }
    std::vector<FluxPoint>& Water() { return state_->Project().WaterFlux; }
    // Rebuilding the book makes the grid show the new points. Clearing the modified flag
    // afterwards lets a test check that its own edit sets the flag again.
    void SetWater(std::vector<FluxPoint> points)
    {
        Water() = std::move(points);
        frame_->RebuildBook();
        state_->SetModified(false);
    }
    // Selects a series in the choice with id 10152, the same list the series buttons step through.
    void ShowSeries(const wxString& name)
    {
        auto* list = dynamic_cast<wxChoice*>(Loading()->FindWindow(10152));
        Type(list, name);
    }
};

// A FluxPoint brace list gives the value first and the time second. The grid checks in
// UnitsRowAndDataRowsShowTheSeries show this: {7.5, 2} appears as time 2, value 7.5. The sizes are
// asserted first so the loop never indexes past the shorter vector.
void ExpectPoints(const std::vector<FluxPoint>& points, std::vector<FluxPoint> expected)
{
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_DOUBLE_EQ(points[i].Time, expected[i].Time) << "entry " << i;
        EXPECT_DOUBLE_EQ(points[i].Value, expected[i].Value) << "entry " << i;
    }
}

// Row 0 is the units row and data starts at row 1, labelled "1". The 101 rows are the units row
// plus 100 data rows. Row 2 shows the second point, and row 3 is past the series, so it is empty.
TEST_F(DataGridTest, UnitsRowAndDataRowsShowTheSeries)
{
    OpenMainWindow();
    state_->Project().WaterFluxUnits = "l/s";
    SetWater({{5, 0}, {7.5, 2}});
    wxUnitGrid* grid = LoadingGrid();
    EXPECT_EQ(grid->GetRowLabelValue(0), "Units");
    EXPECT_EQ(grid->GetRowLabelValue(1), "1");
    EXPECT_EQ(grid->GetNumberRows(), 101);
    EXPECT_EQ(grid->GetColLabelValue(0), "Time");
    EXPECT_EQ(grid->GetColLabelValue(1), "Water Flow");
    EXPECT_EQ(grid->GetCellValue(0, 1), "l/s");
    EXPECT_EQ(grid->GetCellValue(2, 0), "2");
    EXPECT_EQ(grid->GetCellValue(2, 1), "7.5");
    EXPECT_EQ(grid->GetCellValue(3, 0), "");
}

// With the cursor on row 2, the first pasted line lands at series index 1. Index 0 is filled with
// the empty marker {-1, -1}, and the last pasted line ends up in grid row 4.
TEST_F(DataGridTest, PastedBlockFillsRowsFromTheCursor)
{
    OpenMainWindow();
    SetClipboardText("1\t10\n2\t20\n3\t30\n");
    LoadingGrid()->SetGridCursor(2, 0);
    PressKey(LoadingGrid(), 'V', wxMOD_CONTROL);
    ExpectPoints(Water(), {{-1, -1}, {10, 1}, {20, 2}, {30, 3}});
    EXPECT_EQ(LoadingGrid()->GetCellValue(4, 1), "30");
    EXPECT_TRUE(state_->IsModified());
}

// CR LF line ends and exponent form parse: "1.5E+03" becomes 1500. The trailing line end creates
// no third row.
TEST_F(DataGridTest, TextCopiedFromASpreadsheetPastes)
{
    OpenMainWindow();
    SetClipboardText("0\t1.5E+03\r\n2.5\t7\r\n");
    LoadingGrid()->SetGridCursor(1, 0);
    PressKey(LoadingGrid(), 'v', wxMOD_CONTROL);
    ExpectPoints(Water(), {{1500, 0}, {7, 2.5}});
    EXPECT_EQ(LoadingGrid()->GetCellValue(3, 0), "") << "the last line end adds no row";
}

// The refused paste leaves both the series and the units cell unchanged; the time units still read
// "yr".
TEST_F(DataGridTest, PasteOnTheUnitsRowIsRefusedWithAMessage)
{
    OpenMainWindow();
    SetClipboardText("1\t2\n");
    LoadingGrid()->SetGridCursor(0, 0);
    MessageSeen seen;
    wxTEST_DIALOG(PressKey(LoadingGrid(), 'V', wxMOD_CONTROL), AnswerMessage(wxOK, &seen));
    EXPECT_EQ(seen.Caption, "Loading Data Grid");
    EXPECT_EQ(seen.Message, "Data can not be pasted on the first row.");
    EXPECT_TRUE(Water().empty());
    EXPECT_EQ(LoadingGrid()->GetCellValue(0, 0), "yr");
}

// The cut copies rows 1–2 and then empties them to -1 while keeping the entries. Pasting at row 5
// writes indices 4 and 5, so indices 2 and 3 become -1 padding.
TEST_F(DataGridTest, CopyAndCutGoThroughTheClipboard)
{
    OpenMainWindow();
    SetWater({{1, 0}, {2, 1}});
    wxUnitGrid* grid = LoadingGrid();
    grid->SelectBlock(1, 0, 2, 1);
    PressKey(grid, 'X', wxMOD_CONTROL);
    ExpectPoints(Water(), {{-1, -1}, {-1, -1}});
    grid->SetGridCursor(5, 0);
    grid->ClearSelection();
    PressKey(grid, 'V', wxMOD_CONTROL);
    ExpectPoints(Water(), {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {1, 0}, {2, 1}});
}

// An emptied cell stores -1. After a rebuild, a stored -1 is shown as an empty cell, not as "-1".
TEST_F(DataGridTest, AnEmptiedCellStoresMinusOneAndStaysEmptyNextTime)
{
    OpenMainWindow();
    SetWater({{4, 0}, {6, 1}});
    EditCell(LoadingGrid(), 1, 1, "");
    ExpectPoints(Water(), {{-1, 0}, {6, 1}});
    EXPECT_TRUE(state_->IsModified());
    frame_->RebuildBook();
    EXPECT_EQ(LoadingGrid()->GetCellValue(1, 1), "");
}

// Editing row 7 grows the series to seven entries. The entries between are {-1, -1}, and the new
// entry gets value 9 with time -1.
TEST_F(DataGridTest, EditingPastTheEndLeavesTheRowsBetweenEmpty)
{
    OpenMainWindow();
    SetWater({{1, 1}, {2, 2}, {3, 3}});
    EditCell(LoadingGrid(), 7, 1, "9");
    ExpectPoints(Water(), {{1, 1}, {2, 2}, {3, 3}, {-1, -1}, {-1, -1}, {-1, -1}, {9, -1}});
    frame_->RebuildBook();
    for (int row = 4; row <= 7; ++row)
        EXPECT_EQ(LoadingGrid()->GetCellValue(row, 0), "") << "row " << row;
}

// Row 100 is the last data row, series index 99. Deleting the selected row clears both of its
// columns and leaves index 98 untouched.
TEST_F(DataGridTest, DeleteKeyEmptiesTheSelectedCellsOfTheLastRow)
{
    OpenMainWindow();
    std::vector<FluxPoint> hundred(100, FluxPoint{5, 5});
    SetWater(hundred);
    wxUnitGrid* grid = LoadingGrid();
    grid->SelectRow(100);
    PressKey(grid, WXK_DELETE);
    EXPECT_DOUBLE_EQ(Water()[99].Time, -1);
    EXPECT_DOUBLE_EQ(Water()[99].Value, -1);
    EXPECT_DOUBLE_EQ(Water()[98].Value, 5);
    EXPECT_EQ(grid->GetCellValue(100, 0), "");
}

struct CellCase {
    const char* name;
    const char* text;
    double stored;  // the project's value afterwards; it was 3
    bool red;
};

class CellTextTest : public DataGridTest, public testing::WithParamInterface<CellCase> {};

// Each case starts from a stored value of 3. A red cell marks text that is not stored as shown,
// and FieldsNotStoredAsShown lists exactly those cells.
TEST_P(CellTextTest, IsColouredAndStored)
{
    const CellCase& c = GetParam();
    OpenMainWindow();
    SetWater({{3, 0}});
    EditCell(LoadingGrid(), 1, 1, c.text);
    EXPECT_DOUBLE_EQ(Water()[0].Value, c.stored);
    EXPECT_EQ(LoadingGrid()->GetCellBackgroundColour(1, 1), c.red ? kFieldRed : *wxWHITE);
    EXPECT_EQ(Loading()->FieldsNotStoredAsShown().size(), c.red ? 1u : 0u);
}

// "5abc" stores its leading 5 but turns red, "1e999" overflows and keeps the earlier 3, and "nan"
// stores 0. The empty text stores -1 and stays white.
INSTANTIATE_TEST_SUITE_P(
    Texts, CellTextTest,
    testing::Values(CellCase{"Number", "2.5", 2.5, false},
                    CellCase{"ExponentForm", "1.5E+03", 1500, false},
                    CellCase{"Empty", "", -1, false},
                    CellCase{"LettersStoreZero", "abc", 0, true},
                    CellCase{"LeadingNumberIsStored", "5abc", 5, true},
                    CellCase{"TooLargeKeepsTheLastValue", "1e999", 3, true},
                    CellCase{"NotANumberWord", "nan", 0, true}),
    [](const testing::TestParamInfo<CellCase>& info) { return info.param.name; });

// In the units row, column 0 sets the time units and column 1 sets the series' units; both are
// written straight to the project.
TEST_F(DataGridTest, UnitsAreChosenInTheUnitsRow)
{
    OpenMainWindow();
    EditCell(LoadingGrid(), 0, 0, "day");
    EditCell(LoadingGrid(), 0, 1, "ft^3/s");
    EXPECT_EQ(state_->Project().WaterFluxTimeUnits, "day");
    EXPECT_EQ(state_->Project().WaterFluxUnits, "ft^3/s");
}

// Starting from Water, button 10150 steps back and wraps to the last constituent, Zinc. Button
// 10151 steps forward, wrapping from Zinc to Water and then moving to Suspended Solids. The value
// column's label follows the chosen series.
TEST_F(DataGridTest, SeriesButtonsWrapAround)
{
    OpenMainWindow();
    for (const char* name : {"Lead", "Zinc"}) {
        auto c = std::make_unique<Constituent>();
        c->ConstituentName = name;
        state_->Project().Constituents.push_back(std::move(c));
    }
    frame_->RebuildBook();
    auto* list = dynamic_cast<wxChoice*>(Loading()->FindWindow(10152));
    Click(dynamic_cast<wxButton*>(Loading()->FindWindow(10150)));
    EXPECT_EQ(list->GetStringSelection(), "Zinc");
    EXPECT_EQ(LoadingGrid()->GetColLabelValue(1), "Constituent Flux");
    Click(dynamic_cast<wxButton*>(Loading()->FindWindow(10151)));
    EXPECT_EQ(list->GetStringSelection(), "Water");
    Click(dynamic_cast<wxButton*>(Loading()->FindWindow(10151)));
    EXPECT_EQ(list->GetStringSelection(), "Suspended Solids");
    EXPECT_EQ(LoadingGrid()->GetColLabelValue(1), "Concentration");
}

// A load of 12 g/hr is not 12 mg/L: each loading type keeps its own units and numbers, and
// switching back brings the first ones back unchanged.
TEST_F(DataGridTest, LoadingTypeKeepsEachTypesOwnSeries)
{
    // Both constituents start with a flux of 12 g/hr at time 0, and the modified flag is cleared
    // so the type switch can be seen to set it.
    OpenMainWindow();
    for (const char* name : {"Lead", "Zinc"}) {
        auto c = std::make_unique<Constituent>();
        c->ConstituentName = name;
        c->ConstituentFluxUnits = "g/hr";
        c->ConstituentFlux = {{12, 0}};
        state_->Project().Constituents.push_back(std::move(c));
    }
    frame_->RebuildBook();
    state_->SetModified(false);
    ShowSeries("Zinc");
    // The switch through control 10154 applies to every constituent: each gets mg/L units and an
    // empty series, while its flux is set aside.
    Type(Loading()->FindWindow(10154), "Constituent Concentrations");
    for (const auto& c : state_->Project().Constituents) {
        EXPECT_EQ(c->ConstituentFluxUnits, "mg/L");
        EXPECT_TRUE(c->ConstituentFlux.empty()) << "no flux is shown as a concentration";
    }
    EXPECT_EQ(state_->Project().ConstituentLoadingType, "Constituent Concentrations");
    EXPECT_EQ(LoadingGrid()->GetColLabelValue(1), "Constituent Concentration");
    EXPECT_EQ(LoadingGrid()->GetCellValue(0, 1), "mg/L");
    EXPECT_EQ(LoadingGrid()->GetCellValue(1, 1), "");
    EXPECT_TRUE(state_->IsModified());
    // Only Zinc, the shown series, gets the concentration 0.5 at time 0.
    EditCell(LoadingGrid(), 1, 0, "0");
    EditCell(LoadingGrid(), 1, 1, "0.5");

    // A rebuilt book (another solids balance) keeps what was set aside.
    frame_->RebuildBook();
    ShowSeries("Zinc");
    // Switching back restores each constituent's g/hr flux exactly, even after the rebuild.
    Type(Loading()->FindWindow(10154), "Constituent Fluxes");
    for (const auto& c : state_->Project().Constituents) {
        EXPECT_EQ(c->ConstituentFluxUnits, "g/hr");
        ExpectPoints(c->ConstituentFlux, {{12, 0}});
    }
    EXPECT_EQ(LoadingGrid()->GetCellValue(1, 1), "12");
    // Switching to concentrations again restores Zinc's 0.5. Lead's series stays empty because no
    // concentration was entered for it.
    Type(Loading()->FindWindow(10154), "Constituent Concentrations");
    ExpectPoints(state_->Project().Constituents[1]->ConstituentFlux, {{0.5, 0}});
    EXPECT_TRUE(state_->Project().Constituents[0]->ConstituentFlux.empty());
}

// The default steady-state balance has one data row. Its distance cell cannot be edited, and
// entering a settling velocity also stores a distance of 0 and shows it.
TEST_F(DataGridTest, TheFirstDistanceIsNotEditedButComesWithTheFirstVelocity)
{
    OpenMainWindow();
    wxUnitGrid* grid = Velocities()->Grid();
    EXPECT_EQ(grid->GetNumberRows(), 2) << "steady-state balance: one data row";
    grid->SetGridCursor(1, 0);
    grid->EnableCellEditControl();
    EXPECT_FALSE(grid->IsCellEditControlEnabled());
    EditCell(grid, 1, 1, "0.8");
    const ModelData& p = state_->Project();
    ASSERT_EQ(p.SettlingVelocities.size(), 1u);
    EXPECT_DOUBLE_EQ(p.SettlingVelocities[0], 0.8);
    ASSERT_EQ(p.VelocityDistances.size(), 1u);
    EXPECT_DOUBLE_EQ(p.VelocityDistances[0], 0);
    EXPECT_EQ(grid->GetCellValue(1, 0), "0");
}

struct CalculatorCase {
    const char* name;
    const char* settling;
    const char* burial;
    const char* resuspension;
    const char* velocityUnits;
    const char* caption;
    const char* value;
    bool red;
};

class VelocityCalculatorTest : public DataGridTest,
                               public testing::WithParamInterface<CalculatorCase> {};

// SS = 10 mg/L, dry density 1 kg/L, porosity 0.5: Cb = 500000 mg/L.
TEST_P(VelocityCalculatorTest, ShowsTheMissingVelocity)
{
    // The missing velocity comes from settling·SS = burial·Cb + resuspension·Cb. For example,
    // settling 1 and resuspension 2 give burial (10 − 2·500000)/500000 = −1.99998, shown red.
    // Settling 1 and burial 1E-05 give resuspension (10 − 5)/500000 = 1E-05.
    const CalculatorCase& c = GetParam();
    OpenMainWindow();
    wxWindow* model = frame_->Book()->GetPage(0);
    Type(model->FindWindow(10034), "10");
    Type(model->FindWindow(10042), "1");
    Type(model->FindWindow(10043), "kg/L");
    Type(model->FindWindow(10045), "0.5");
    Type(model->FindWindow(10039), "5");
    wxUnitGrid* grid = Velocities()->Grid();
    // The units row of all three velocity columns is set before the values so the values are read
    // in the case's units.
    for (int column : {1, 2, 3})
        EditCell(grid, 0, column, c.velocityUnits);
    EditCell(grid, 1, 1, c.settling);
    EditCell(grid, 1, 2, c.burial);
    EditCell(grid, 1, 3, c.resuspension);

    wxStaticText* caption = nullptr;
    wxStaticText* value = nullptr;
    // The labels are found by their text. The caption starts with "Calculated" or reads "Nothing
    // to calculate.", and the value always ends in m/day, even for cm/s input. For example, 0.001
    // cm/s is 0.864 m/day, which gives burial 0.864·10/500000 = 1.728E-05.
    for (wxWindow* child : Velocities()->GetChildren()) {
        auto* text = dynamic_cast<wxStaticText*>(child);
        if (text && text->GetLabel().StartsWith("Calculated"))
            caption = text;
        if (text && text->GetLabel().EndsWith("m/day"))
            value = text;
        if (text && text->GetLabel() == "Nothing to calculate.")
            caption = text;
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetLabel(), c.caption);
    // An empty expected value means no value label may be shown at all, as when settling is
    // negative and resuspension is zero.
    if (*c.value) {
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->GetLabel(), c.value);
        EXPECT_EQ(value->GetForegroundColour() == *wxRED, c.red);
    } else {
        EXPECT_EQ(value, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VelocityCalculatorTest,
    testing::Values(
        CalculatorCase{"Burial", "1", "0", "0", "m/day", "Calculated Burial Velocity = ",
                       "2E-05 m/day", false},
        CalculatorCase{"NegativeBurialIsRed", "1", "0", "2", "m/day",
                       "Calculated Burial Velocity = ", "-1.99998 m/day", true},
        CalculatorCase{"Settling", "0", "0.5", "0", "m/day", "Calculated Settling Velocity = ",
                       "25000 m/day", false},
        CalculatorCase{"Resuspension", "1", "1E-05", "0", "m/day",
                       "Calculated Resuspension Velocity = ", "1E-05 m/day", false},
        CalculatorCase{"CentimetresPerSecondAreConverted", "0.001", "0", "0", "cm/s",
                       "Calculated Burial Velocity = ", "1.728E-05 m/day", false},
        CalculatorCase{"NegativeSettlingWithoutResuspension", "-1", "0", "0", "m/day",
                       "Nothing to calculate.", "", false}),
    [](const testing::TestParamInfo<CalculatorCase>& info) { return info.param.name; });

TEST_F(DataGridTest, ANonSteadyBalanceHidesTheCalculatorAndOffersRows)
{
    OpenMainWindow();
    // Solids balance type 1 gives the velocity grid the full 100 data rows. It also keeps the
    // steady-state "The user must" text from showing.
    state_->Project().SolidsBalanceType = 1;
    frame_->RebuildBook();
    EXPECT_EQ(Velocities()->Grid()->GetNumberRows(), 101);
    for (wxWindow* child : Velocities()->GetChildren()) {
        if (dynamic_cast<wxStaticText*>(child)) {
            EXPECT_FALSE(child->IsShown() && child->GetLabel().StartsWith("The user must"));
        }
    }
    // InsertRows asks for a count. Entering 3 adds three rows, and their labels continue the
    // numbering to 103.
    wxTEST_DIALOG(Velocities()->Grid()->InsertRows(), EnterText("3"));
    EXPECT_EQ(Velocities()->Grid()->GetNumberRows(), 104);
    EXPECT_EQ(Velocities()->Grid()->GetRowLabelValue(103), "103");
}

// Five million rows would end the editor with the user's work: the count is bounded and the
// user told the bound.
TEST_F(DataGridTest, InsertRowsStaysWithinWhatTheGridHolds)
{
    OpenMainWindow();
    wxUnitGrid* grid = LoadingGrid();
    MessageSeen seen;
    // The grid starts with 100 data rows, and the limit is 10000, so 9900 more are allowed. Asking
    // for 5000000 is refused whole, with that bound in the message. After the 9900 are inserted,
    // even one more is refused, with the shorter message.
    wxTEST_DIALOG(grid->InsertRows(), EnterText("5000000"), AnswerMessage(wxOK, &seen));
    EXPECT_EQ(seen.Caption, "Loading Data Grid");
    EXPECT_EQ(seen.Message, "The grid holds at most 10000 rows: up to 9900 more can be inserted.");
    EXPECT_EQ(grid->GetNumberRows(), 101);
    wxTEST_DIALOG(grid->InsertRows(), EnterText("9900"));
    EXPECT_EQ(grid->GetNumberRows(), 10001);
    EXPECT_EQ(grid->GetRowLabelValue(10000), "10000");
    wxTEST_DIALOG(grid->InsertRows(), EnterText("1"), AnswerMessage(wxOK, &seen));
    EXPECT_EQ(seen.Message, "The grid holds at most 10000 rows.");
    EXPECT_EQ(grid->GetNumberRows(), 10001);
}

// A transported balance (a grid of many rows) whose table holds three complete rows.
class VelocityTableTest : public DataGridTest {
protected:
    // The saved_ snapshot lets a test prove that a refused save left the file on disk byte for
    // byte unchanged.
    void SetUp() override
    {
        DataGridTest::SetUp();
        OpenMainWindow();
        project_ = CopyProject("creek.st1");
        ASSERT_TRUE(frame_->Files().OpenProject(project_, false, false));
        ModelData& p = state_->Project();
        p.SolidsBalanceType = 1;
        p.VelocityDistances = {0, 100, 200};
        p.SettlingVelocities = {0.8, 0.9, 1.0};
        p.BurialVelocities = {0, 0.1, 0.2};
        p.ResuspensionVelocities = {0, 0, 0};
        ASSERT_TRUE(frame_->Files().SaveProject(false));
        frame_->RebuildBook();
        saved_ = ReadTextFile(project_.utf8_string());
    }
    wxUnitGrid* Grid() const { return Velocities()->Grid(); }

    wxString project_;
    std::string saved_;
};

// An empty settling cell in the middle row would leave the settling list one shorter, every later
// velocity paired with the wrong distance.
TEST_F(VelocityTableTest, AHoleInARowIsRefusedBySaveAndRunByRowAndColumn)
{
    // Row 2, column 1 is the settling velocity at distance 100. Delete empties only that cell,
    // leaving a row that is only partly filled.
    Grid()->SetGridCursor(2, 1);
    PressKey(Grid(), WXK_DELETE);
    const char* const message =
        "Row 2 of the sedimentation parameters table has no Settling value. Fill it in or clear "
        "the whole row.";
    // Save reports the hole. Save As reports it again before asking for a file name, so the queued
    // answer is never used and no file is written. The project also stays modified.
    Command(ID_SAVE);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], message);
    chooser_->Answer(files_.file("other.st1"));
    Command(ID_SAVE_AS);
    EXPECT_EQ(Errors().size(), 2u);
    EXPECT_FALSE(chooser_->AllAnswered()) << "no file is asked for a table that cannot be saved";
    EXPECT_FALSE(FileExists(files_.file("other.st1")));
    EXPECT_EQ(ReadTextFile(project_.utf8_string()), saved_);
    EXPECT_TRUE(state_->IsModified());

    MessageSeen seen;
    bool ran = true;
    // A run is refused with the same message, shown in the problems dialog.
    wxTEST_DIALOG(ran = frame_->ModelRun().RunModel(), CloseProblems(&seen));
    EXPECT_FALSE(ran);
    EXPECT_EQ(seen.Caption, "Invalid Input Parameter");
    EXPECT_EQ(seen.Message, message);

    // Cleared whole, the row is left out of every list alike.
    Grid()->SelectRow(2);
    PressKey(Grid(), WXK_DELETE);
    Command(ID_SAVE);
    ModelData reread;
    ASSERT_TRUE(reread.ReadProjectFile(project_, false));
    EXPECT_EQ(reread.VelocityDistances, (std::vector<double>{0, 200}));
    EXPECT_EQ(reread.SettlingVelocities, (std::vector<double>{0.8, 1.0}));
    EXPECT_EQ(reread.BurialVelocities, (std::vector<double>{0, 0.2}));
}

TEST_F(VelocityTableTest, ARowPastedBelowAnEmptyRowLeavesThatRowEmpty)
{
    // Row 3, at distance 200, is emptied and a full row is pasted at row 4. The empty row is
    // skipped on save, so the lists jump from 100 to 300.
    Grid()->SelectBlock(3, 0, 3, 3);
    PressKey(Grid(), WXK_DELETE);
    SetClipboardText("300\t1.1\t0.3\t0\n");
    Grid()->ClearSelection();
    Grid()->SetGridCursor(4, 0);
    PressKey(Grid(), 'V', wxMOD_CONTROL);
    EXPECT_EQ(Grid()->GetCellValue(3, 0), "");
    Command(ID_SAVE);
    EXPECT_TRUE(Errors().empty());
    ModelData reread;
    ASSERT_TRUE(reread.ReadProjectFile(project_, false));
    EXPECT_EQ(reread.VelocityDistances, (std::vector<double>{0, 100, 300}));
    EXPECT_EQ(reread.SettlingVelocities, (std::vector<double>{0.8, 0.9, 1.1}));
}

// The first distance is the point of entry: no edit command changes it, as the cell editor
// does not.
TEST_F(VelocityTableTest, TheEditCommandsLeaveTheFirstDistanceAtZero)
{
    // The commands run in turn on the same grid, and after each one the first distance is still
    // stored as 0 and shown as "0".
    const std::vector<std::pair<const char*, std::function<void()>>> commands = {
        {"paste", [this] {
             SetClipboardText("55\t1\n");
             Grid()->ClearSelection();
             Grid()->SetGridCursor(1, 0);
             PressKey(Grid(), 'V', wxMOD_CONTROL);
         }},
        {"delete", [this] {
             Grid()->SelectBlock(1, 0, 2, 1);
             PressKey(Grid(), WXK_DELETE);
         }},
        {"cut", [this] {
             Grid()->SelectBlock(1, 0, 1, 3);
             PressKey(Grid(), 'X', wxMOD_CONTROL);
         }},
        {"clear", [this] { Grid()->ClearGrid(); }},
    };
    for (const auto& [name, command] : commands) {
        command();
        ASSERT_FALSE(state_->Project().VelocityDistances.empty()) << name;
        EXPECT_EQ(state_->Project().VelocityDistances[0], 0) << name;
        EXPECT_EQ(Grid()->GetCellValue(1, 0), "0") << name;
    }
    // The cut emptied the first settling velocity to -1, and the clear that followed left it that
    // way.
    EXPECT_EQ(state_->Project().SettlingVelocities[0], -1) << "the other cells were cleared";
}

TEST_F(DataGridTest, ALoadingRowWithATimeAndNoValueIsRefusedBySave)
{
    OpenMainWindow();
    const wxString project = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(project, false, false));
    const std::string saved = ReadTextFile(project.utf8_string());
    // A time entered in row 3 without a value makes save refuse and report the row. The file stays
    // unchanged.
    EditCell(LoadingGrid(), 3, 0, "7");
    Command(ID_SAVE);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "Row 3 of the loading data of Water has a time and no value. Fill it in "
                           "or clear the whole row.");
    EXPECT_EQ(ReadTextFile(project.utf8_string()), saved);
    // Once the value is filled in, the save goes through and adds no new error.
    EditCell(LoadingGrid(), 3, 1, "2");
    Command(ID_SAVE);
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
