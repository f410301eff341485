// The command line and the editor give the same files for the same selection: the table dialog's
// "Save Data" against "rivoresults table --layout editor", byte for byte, and the editor's gnuplot
// script and data file against those of "rivoresults plot", apart from the terminal line and the
// work folder's name.

#include <gtest/gtest.h>
#include <filesystem>
#include <wx/modalhook.h>
#include <wx/testing.h>

#include "results/PlotGenerator.h"
#include "results/ResultsLoading.h"
#include "results/core/ResultsTable.h"
#include "results/wxDataDialog.h"
#include "results/wxPlotDialog.h"
#include "tests/results/CommandLineFiles.h"
#include "tests/results/ResultsFixture.h"
#include "tests/results/ResultsWindows.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// The project and results as the editor holds them after opening viewed.st1 and its results.
std::unique_ptr<ModelData> OpenInEditor(const std::string& folder)
{
    // Both steps use EXPECT, so a failed read or load is reported and the caller still receives
    // the project.
    auto project = std::make_unique<ModelData>();
    const wxString path = wxString::FromUTF8(folder + "/viewed.st1");
    EXPECT_TRUE(project->ReadProjectFile(path, false));
    EXPECT_EQ(LoadResults(nullptr, *project, path, wxString()), ResultsLoad::Loaded);
    return project;
}

// `selection` and `units` build the dialog's table and `options` are appended to the command line,
// so each case pairs a dialog selection with the flags meant to give the same file; `name` becomes
// the test's name suffix.
struct ParityCase {
    const char* name;
    ValueSelection selection;
    const char* units;
    std::vector<std::string> options;
};

class EditorCsvParityTest : public testing::TestWithParam<ParityCase> {};

TEST_P(EditorCsvParityTest, SaveDataAndTheEditorLayoutAreTheSameBytes)
{
    TempDir folder;
    const std::string results = WriteViewedFiles(folder.path());
    const auto project = OpenInEditor(folder.path());
    // The scripted chooser stands in for the file prompt; its answer must be queued before
    // SaveData asks for a name.
    auto saves = std::make_shared<ScriptedSaves>();
    ResultsViewHooks hooks;
    hooks.Chooser = saves;
    wxDataDialog dialog(nullptr, std::make_unique<ResultsTable>(*project, GetParam().selection, GetParam().units), hooks);
    saves->Answer(wxString::FromUTF8(folder.file("dialog.csv")));
    ASSERT_TRUE(dialog.SaveData());

    std::vector<std::string> arguments{"table", results, "--layout", "editor", "--out", folder.file("command.csv")};
    arguments.insert(arguments.end(), GetParam().options.begin(), GetParam().options.end());
    const ProcessResult run = RunResultsCommand(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string saved = ReadTextFile(folder.file("dialog.csv"));
    // The size floor stops two empty or near-empty outputs from passing as equal.
    EXPECT_GT(saved.size(), 200u);
    EXPECT_EQ(ReadTextFile(folder.file("command.csv")), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, EditorCsvParityTest,
    testing::Values(
        ParityCase{"WaterDissolved", {true, false, false, false, 0}, "mg/L", {"--constituent", "Benzene", "--basis", "dissolved"}},
        ParityCase{"SuspendedSolids", {true, true, true, false, 2}, "mg/L", {"--constituent", "Suspended Solids"}},
        ParityCase{"SedimentPoreWater", {false, false, false, false, 0}, "mg/L",
                   {"--constituent", "Benzene", "--medium", "sediment", "--basis", "dissolved"}},
        ParityCase{"SedimentPerKilogram", {false, false, true, true, 1}, "mg/kg",
                   {"--constituent", "Toluene", "--medium", "sediment", "--units", "mg/kg"}}),
    [](const testing::TestParamInfo<ParityCase>& info) { return std::string(info.param.name); });

// Runs `check` while the editor's plot dialog is up, when its work files exist.
class WhilePlotShown : public wxExpectModalBase<wxPlotDialog, WhilePlotShown> {
public:
    explicit WhilePlotShown(std::function<void()> check) : check_(std::move(check)) {}

protected:
    // Returning wxID_CLOSE ends the modal plot dialog once the work files have been read, so
    // GeneratePlot returns.
    int OnInvoked(wxPlotDialog*) const override
    {
        check_();
        return wxID_CLOSE;
    }

private:
    std::function<void()> check_;
};

// The search resumes after the inserted text, so replacement text that contains `from` is not
// replaced again; "a" → "aa" on "a" gives "aa" and stops.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(PlotScriptParityTest, CommandLineDrawsTheEditorsScriptWithAnotherTerminal)
{
    TempDir folder;
    const std::string results = WriteViewedFiles(folder.path());
    const auto project = OpenInEditor(folder.path());
    PlotRequest request;
    // The all-false selection is the sediment pore water view, matched below by "--medium sediment
    // --basis dissolved"; Selection {1, 3} pairs with the two "--at-time" flags.
    request.Values = {false, false, false, false, 0};
    request.ConstituentText = "Benzene";
    request.UnitsText = "mg/L";
    request.Title = "Creek";
    request.Selection = {1, 3};
    request.ListCount = 4;
    std::string editorScript, editorData;
    // The files are read inside the check, while the dialog is up, because that is when they
    // exist.
    wxTEST_DIALOG(GeneratePlot(nullptr, *project, request, {}), WhilePlotShown([&] {
        editorScript = ReadTextFile((PlotWorkFolder() + "/brelgnuplotib.pl").utf8_string());
        editorData = ReadTextFile((PlotWorkFolder() + "/brelgnuplotib").utf8_string());
    }));
    ASSERT_NE(editorScript, "");

    const ProcessResult run = RunResultsCommand({"plot", results, "--constituent", "Benzene", "--medium", "sediment",
                                                 "--basis", "dissolved", "--title", "Creek", "--at-time", "1",
                                                 "--at-time", "3", "--keep-work", "--out", folder.file("plot.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string kept = "work files kept in ";
    // The work folder is taken from the stderr line "work files kept in <path>", up to its
    // newline.
    const size_t at = run.err.find(kept);
    ASSERT_NE(at, std::string::npos) << run.err;
    const std::string work = run.err.substr(at + kept.size(), run.err.find('\n', at) - at - kept.size());
    const std::string commandScript = ReadTextFile(work + "/brelgnuplotib.pl");
    EXPECT_EQ(ReadTextFile(work + "/brelgnuplotib"), editorData);
    // The folder is removed after reading because "--keep-work" left it behind.
    std::filesystem::remove_all(work);

    // Only the work folder's path and the png terminal line may differ; after swapping both, the
    // scripts must match exactly.
    std::string expected = Replaced(editorScript, PlotWorkFolder().utf8_string(), work);
    expected = Replaced(expected, "set term png size 600,480 noenhanced", "set term pngcairo size 600,480 noenhanced");
    EXPECT_EQ(commandScript, expected);
    // The title text confirms that the sediment pore water selection reached the script.
    EXPECT_NE(commandScript.find("in Sediment Pore Water"), std::string::npos);
}

}  // namespace
