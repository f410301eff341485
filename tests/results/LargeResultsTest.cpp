// Large results stay usable: the benchmark's file of about 106 MiB (1000 segments, 3
// constituents, 1600 rows), written at test time through the results writer, loads behind a
// progress dialog that can be cancelled and shows in the table; and an animation of 1600 frames
// can be cancelled while gnuplot draws it.

#include <gtest/gtest.h>
#include <cmath>
#include <unistd.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/grid.h>

#include "results/PlotGenerator.h"
#include "results/ResultsFormControls.h"
#include "results/ResultsLoading.h"
#include "results/core/ResultsTable.h"
#include "results/core/TableText.h"
#include "results/wxDataDialog.h"
#include "tests/results/LargeResultsFile.h"
#include "tests/results/ResultsFixture.h"
#include "tests/results/ResultsWindows.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace {

// The large file is written once for the whole suite in a shared temporary folder, which is
// deleted after the last test.
class LargeResultsTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new TempDir;
        project_ = wxString::FromUTF8(folder_->file("large.st1"));
        WriteLargeResults(project_);
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }

    static TempDir* folder_;
    static wxString project_;
};

TempDir* LargeResultsTest::folder_ = nullptr;
wxString LargeResultsTest::project_;

TEST_F(LargeResultsTest, CancelMidwayKeepsTheResultsHeldBeforeAndTheFormUsable)
{
    const auto project = MakeViewedProject();
    // Cancel is pressed at the first progress step, well before the end of the load.
    CancelProgressAt cancel("Loading results file...", 1);
    EXPECT_EQ(LoadResults(nullptr, *project, project_, wxString()), ResultsLoad::Cancelled);
    ASSERT_GE(cancel.PressedAt, 1);
    EXPECT_LT(cancel.PressedAt, cancel.Range) << "pressed only at the end";

    // After the cancel, the fixture's own four times and single constituent remain, and the form
    // and table below still use them.
    EXPECT_EQ(project->Results.Times, (std::vector<double>{0, 1, 2, 3}));
    ASSERT_EQ(project->Results.ConstituentResults.size(), 1u);
    wxResults form(nullptr, *project, {});
    form.Prepare();
    EXPECT_EQ(form.Controls().Constituent->GetString(0), "Benzene");
    ResultsTable table(*project, ValueSelection{}, "mg/L");
    EXPECT_EQ(table.RowCount(), 4u);
    EXPECT_EQ(table.Cell(3, 4), "7.00E+000");
}

TEST_F(LargeResultsTest, LoadsWholeAndTheTableShowsEveryRowAndNode)
{
    const auto project = MakeViewedProject();
    // With no constituents in the project, loading must still bring in all three constituents from
    // the file.
    project->Constituents.clear();
    ASSERT_EQ(LoadResults(nullptr, *project, project_, wxString()), ResultsLoad::Loaded);
    const ModelResults& results = project->Results;
    ASSERT_EQ(results.ConstituentResults.size(), 3u);
    EXPECT_EQ(results.NodeCount, kSegments + 1);

    ValueSelection selection;
    // Index 2 is the third constituent, whose last stored value is checked below.
    selection.Constituent = 2;
    wxDataDialog dialog(nullptr, std::make_unique<ResultsTable>(*project, selection, "mg/L"), {});
    dialog.Show();
    Pump();
    wxGrid* grid = dialog.Grid();
    EXPECT_EQ(grid->GetNumberRows(), static_cast<int>(results.Times.size()));
    EXPECT_GE(grid->GetNumberRows(), kRows);
    EXPECT_EQ(grid->GetNumberCols(), kSegments + 1);
    const int last = grid->GetNumberRows() - 1;
    // Scrolling to the last cell and pumping lets the virtual grid ask the table for that cell.
    grid->MakeCellVisible(last, kSegments);
    Pump();
    const double stored = results.ConstituentResults[2]->WaterSeries.back()[kSegments];
    // The stored last value is compared with the generator's LargeRow output to within 1e-5, and
    // the grid must show it as ScientificText.
    EXPECT_NEAR(stored, LargeRow(kRows - 1, 4)[kSegments], 1e-5);
    EXPECT_EQ(grid->GetCellValue(last, kSegments), ScientificText(stored));
}

bool GnuplotRunsBelowThisProcess()
{
    // pgrep exits 0 only when a direct child of this process is named exactly "gnuplot".
    return RunProcess({"/usr/bin/pgrep", "-P", std::to_string(getpid()), "-x", "gnuplot"}).exitCode == 0;
}

TEST(LargeAnimationTest, CancelWhileFramesAreDrawnStopsGnuplotAndLeavesNoWorkFiles)
{
    const auto project = MakeViewedProject();
    ModelResults& results = project->Results;
    auto& water = results.ConstituentResults[0]->WaterSeries;
    results.Times.clear();
    water.clear();
    results.SuspendedSolids.clear();
    // kRows + 1 time steps, with water values cycling through 1 to 7, so the frames are not all
    // alike.
    for (int t = 0; t <= kRows; ++t) {
        results.Times.push_back(t);
        water.push_back(NodeRow(5, 1.0 + t % 7));
        results.SuspendedSolids.push_back(NodeRow(5, 1000.0));
    }
    PlotRequest request;
    request.ConstituentText = "Benzene";
    request.UnitsText = "mg/L";
    request.Animate = true;
    request.ListCount = kRows + 1;

    // The progress range is expected to be kRows frames, and Cancel is pressed at step 20.
    CancelProgressAt cancel("Generating graphics...", 20);
    CollectedErrors errors;
    GeneratePlot(nullptr, *project, request, {});
    ASSERT_GE(cancel.PressedAt, 20);
    EXPECT_EQ(cancel.Range, kRows);
    EXPECT_LT(cancel.PressedAt, kRows);
    EXPECT_TRUE(errors.Messages.empty());
    EXPECT_FALSE(GnuplotRunsBelowThisProcess());
    wxArrayString left;
    wxDir::GetAllFiles(PlotWorkFolder(), &left, "*", wxDIR_FILES);
    // The message, and with it left[0], is evaluated only when the check fails, that is when
    // `left` is not empty.
    EXPECT_TRUE(left.empty()) << left.size() << " work files left, first " << left[0].utf8_string();
}

}  // namespace
