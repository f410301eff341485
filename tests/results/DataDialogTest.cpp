// The tabular results dialog under Xvfb: a virtual grid, CSV through the atomic writer, and the
// printout's pages in a real print preview.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <wx/grid.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/testing.h>

#include "results/core/ResultsTable.h"
#include "results/wxDataDialog.h"
#include "results/wxDataPrintout.h"
#include "tests/data/project_file/FileSizeLimit.h"
#include "tests/results/ResultsFixture.h"
#include "tests/results/ResultsWindows.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// A table of the given size whose cells say where they are.
class SizedTable : public TableContent {
public:
    SizedTable(size_t rows, size_t columns) : rows_(rows), columns_(columns) {}
    wxString Title() const override { return "Sized"; }
    size_t RowCount() const override { return rows_; }
    size_t ColumnCount() const override { return columns_; }
    wxString RowLabel(size_t row) const override { return ScientificText(static_cast<double>(row)); }
    wxString ColumnLabel(size_t column) const override { return ScientificText(static_cast<double>(column)); }
    wxString Cell(size_t row, size_t column) const override { return ScientificText(row * 1000.0 + column); }

private:
    size_t rows_, columns_;
};

// The project's water table grown to `times` rows of `nodes` values each.
std::unique_ptr<ModelData> MakeWideProject(size_t times, size_t nodes)
{
    auto project = MakeViewedProject();
    project->Results.Times = std::vector<double>(times, 1.0);
    project->Results.ConstituentResults[0]->WaterSeries.assign(times, NodeRow(nodes, 2.5));
    project->Results.NodeCount = static_cast<int>(nodes);
    return project;
}

// The names of the files in `folder`, hidden ones included.
std::vector<std::string> FileNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Pages of a table as a real preview window counts them; `pages` receives the plan.
int PreviewPages(const TableContent& table, TablePages* pages)
{
    wxPrintData print;
    print.SetOrientation(wxLANDSCAPE);
    wxPrintDialogData data(print);
    auto* shown = new wxDataPrintout(table, "heading", "note");
    auto* preview = new wxPrintPreview(shown, nullptr, &data);
    EXPECT_TRUE(preview->IsOk());
    auto* frame = new wxPreviewFrame(preview, nullptr, "Demo Print Preview");
    frame->Initialize();
    frame->Show();
    Pump(200);  // drawing the first page prepares the printout
    const int count = preview->GetMaxPage();
    if (pages)
        *pages = shown->Pages();
    frame->Destroy();
    Pump();
    return count;
}

// The dialog on a project's water table; its saves are answered by `saves_`, in `folder_`.
class DataDialogTest : public testing::Test {
protected:
    wxDataDialog& Open(std::unique_ptr<ModelData> project)
    {
        project_ = std::move(project);
        ResultsViewHooks hooks;
        hooks.Chooser = saves_;
        dialog_ = std::make_unique<wxDataDialog>(
            nullptr, std::make_unique<ResultsTable>(*project_, ValueSelection{}, "mg/L"), hooks);
        return *dialog_;
    }

    TempDir folder_;
    const std::shared_ptr<ScriptedSaves> saves_ = std::make_shared<ScriptedSaves>();
    std::unique_ptr<ModelData> project_;
    std::unique_ptr<wxDataDialog> dialog_;
};

TEST_F(DataDialogTest, GridShowsTheTableWithoutHoldingItsCells)
{
    wxDataDialog& dialog = Open(MakeWideProject(1600, 1001));
    EXPECT_EQ(dialog.GetTitle(), "Rivo - Tabular Results");
    wxGrid* grid = dialog.Grid();
    EXPECT_EQ(grid->GetNumberRows(), 1600);
    EXPECT_EQ(grid->GetNumberCols(), 1001);
    EXPECT_EQ(grid->GetCellValue(1599, 1000), "2.50E+000");
    EXPECT_EQ(grid->GetColLabelValue(1000), "1.00E+005");  // (1000 - 0.5) × 100 m
    EXPECT_FALSE(grid->IsEditable());
}

TEST_F(DataDialogTest, SaveDataWritesTheCsvAndKeepsAnOldFileWhenItCannot)
{
    wxDataDialog& dialog = Open(MakeViewedProject());

    saves_->Answer(wxString::FromUTF8(folder_.file("table")));
    ASSERT_TRUE(dialog.SaveData());
    EXPECT_EQ(saves_->Messages.at(0), "Select a file name for the data file:");
    EXPECT_EQ(saves_->Wildcards.at(0), "Comma Separated Values File (*.csv)|*.csv");
    const auto lines = SplitLines(ReadTextFile(folder_.file("table.csv")));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Water column values for Benzene (mg/L)");
    EXPECT_EQ(lines[7], "3.00000E+000,3.00000E+000,4.00000E+000,5.00000E+000,6.00000E+000,7.00000E+000,");

    CollectedErrors errors;
    saves_->Answer(wxString::FromUTF8(folder_.file("missing/table.csv")));
    EXPECT_FALSE(dialog.SaveData());
    ASSERT_EQ(errors.Messages.size(), 1u);
    EXPECT_NE(errors.Messages[0].find("missing/table.csv"), std::string::npos) << errors.Messages[0];
}

// The dialog asked about the name as typed; the file under the completed name is asked about
// before it is replaced.
TEST_F(DataDialogTest, ABareNameAsksBeforeReplacingTheFileItCompletesTo)
{
    wxDataDialog& dialog = Open(MakeViewedProject());
    WriteTextFile(folder_.file("table.csv"), "kept\n");

    bool saved = true;
    saves_->Answer(wxString::FromUTF8(folder_.file("table")));
    wxTEST_DIALOG(saved = dialog.SaveData(),
                  wxExpectModal<wxMessageDialog>(wxID_NO).Describe("replace table.csv? No"));
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadTextFile(folder_.file("table.csv")), "kept\n");

    saves_->Answer(wxString::FromUTF8(folder_.file("table")));
    wxTEST_DIALOG(saved = dialog.SaveData(),
                  wxExpectModal<wxMessageDialog>(wxID_YES).Describe("replace table.csv? Yes"));
    EXPECT_TRUE(saved);
    EXPECT_EQ(SplitLines(ReadTextFile(folder_.file("table.csv")))[0], "Water column values for Benzene (mg/L)");
    EXPECT_FALSE(FileExists(folder_.file("table")));
}

// A large table is saved with a progress window whose Cancel, pressed midway, leaves the file
// that was there byte for byte and nothing beside it; saved to the end it is the whole table.
TEST_F(DataDialogTest, CancellingALargeSaveKeepsTheEarlierFileAsItWas)
{
    wxDataDialog& dialog = Open(MakeWideProject(600, 1001));
    const std::string earlier = "time,distance\r\nan earlier table\r\n";
    WriteTextFile(folder_.file("table.csv"), earlier);

    {
        CancelProgressAt cancel("Saving data file...", 150);
        saves_->Answer(wxString::FromUTF8(folder_.file("table.csv")));
        CollectedErrors errors;
        EXPECT_FALSE(dialog.SaveData());
        ASSERT_GE(cancel.PressedAt, 150);
        EXPECT_LT(cancel.PressedAt, cancel.Range) << "pressed only at the end";
        EXPECT_TRUE(errors.Messages.empty()) << "a cancel is no error";
    }
    EXPECT_EQ(ReadTextFile(folder_.file("table.csv")), earlier);
    EXPECT_EQ(FileNames(folder_.path()), std::vector<std::string>{"table.csv"});

    saves_->Answer(wxString::FromUTF8(folder_.file("table.csv")));
    ASSERT_TRUE(dialog.SaveData());
    const auto lines = SplitLines(ReadTextFile(folder_.file("table.csv")));
    ASSERT_EQ(lines.size(), 4u + 600u);
    EXPECT_EQ(lines.back().rfind("1.00000E+000,2.50000E+000,", 0), 0u);
    EXPECT_EQ(FileNames(folder_.path()), std::vector<std::string>{"table.csv"});
}

// A disk that fills up (here a file-size limit) midway: a message naming the file and the
// reason, the earlier file unchanged and no partial file left.
TEST_F(DataDialogTest, AFullDiskMidwayKeepsTheEarlierFileAndSaysWhy)
{
    wxDataDialog& dialog = Open(MakeWideProject(600, 1001));
    const std::string earlier = "an earlier table\r\n";
    WriteTextFile(folder_.file("table.csv"), earlier);

    CollectedErrors errors;
    saves_->Answer(wxString::FromUTF8(folder_.file("table.csv")));
    {
        FileSizeLimit limit(1 << 20);
        EXPECT_FALSE(dialog.SaveData());
    }
    ASSERT_EQ(errors.Messages.size(), 1u);
    EXPECT_EQ(errors.Messages[0],
              "The table could not be saved: " + folder_.file("table.csv") + ": " + std::strerror(EFBIG));
    EXPECT_EQ(ReadTextFile(folder_.file("table.csv")), earlier);
    EXPECT_EQ(FileNames(folder_.path()), std::vector<std::string>{"table.csv"});
}

TEST_F(DataDialogTest, PrintoutPagesFollowTheTableSize)
{
    TablePages pages(1, 1, 1, 1, 1, 1);
    EXPECT_EQ(PreviewPages(SizedTable(1, 1), &pages), 1);
    const size_t rows = pages.RowsPerPage, columns = pages.ColumnsPerPage;
    ASSERT_GT(rows, 5u);
    ASSERT_GT(columns, 2u);
    EXPECT_EQ(PreviewPages(SizedTable(rows, columns), nullptr), 1);
    EXPECT_EQ(PreviewPages(SizedTable(2 * rows + 1, columns), nullptr), 3);
    EXPECT_EQ(PreviewPages(SizedTable(rows + 1, columns + 1), nullptr), 4);
}

}  // namespace
