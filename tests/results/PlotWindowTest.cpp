// Plots with the real gnuplot and image converter under Xvfb: the images, the plot dialog, every
// save format, hostile texts, and clean-up on every way out.

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <wx/dir.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/testing.h>

#include "results/PlotGenerator.h"
#include "results/wxPlotDialog.h"
#include "tests/results/ResultsFixture.h"
#include "tests/results/ResultsWindows.h"
#include "tests/support/Files.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace {

// Runs `check` on the plot dialog when it would be shown, then closes it.
class OnPlotDialog : public wxExpectModalBase<wxPlotDialog, OnPlotDialog> {
public:
    explicit OnPlotDialog(std::function<void(wxPlotDialog&)> check) : check_(std::move(check)) {}

protected:
    // `wxTEST_DIALOG` calls this in place of showing the modal dialog. The check runs on the real
    // dialog, and wxID_CLOSE is returned as its result.
    int OnInvoked(wxPlotDialog* dialog) const override
    {
        check_(*dialog);
        return wxID_CLOSE;
    }

private:
    std::function<void(wxPlotDialog&)> check_;
};

wxArrayString WorkFiles()
{
    wxArrayString files;
    // Only files directly in the work folder are listed. Tests require it to be empty once the
    // dialog is gone.
    wxDir::GetAllFiles(PlotWorkFolder(), &files, "*", wxDIR_FILES);
    return files;
}

PlotRequest Request(std::vector<int> selection)
{
    PlotRequest request;
    request.ConstituentText = "Benzene";
    request.UnitsText = "mg/L";
    request.Selection = std::move(selection);
    request.ListCount = 4;
    return request;
}

std::string Identify(const std::string& path)
{
    // Plain identify prints one line per frame, with the size as "640x400".
    const ProcessResult result = RunProcess({"/usr/bin/identify", path});
    EXPECT_EQ(result.exitCode, 0) << path << ": " << result.err;
    return result.out;
}

TEST(PlotWindowTest, SingleGraphSavedInEveryFormat)
{
    EnsureImageHandlers();
    TempDir folder;
    const auto project = MakeViewedProject();
    auto saves = std::make_shared<ScriptedSaves>();
    ResultsViewHooks hooks;
    hooks.Chooser = saves;
    PlotRequest request = Request({1, 3});
    request.Width = 640;
    request.Height = 400;
    const char* formats[] = {"bmp", "eps", "gif", "jpg", "png", "tif"};
    bool shown = false;
    wxTEST_DIALOG(GeneratePlot(nullptr, *project, request, hooks), OnPlotDialog([&](wxPlotDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.GetTitle(), "Rivo - Graphical Results");
        EXPECT_EQ(dialog.FrameCount(), 1);
        wxImage image(PlotWorkFolder() + "/brelgnuplotib000.png");
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(image.GetSize(), wxSize(640, 400));
        // The save chooser has not been asked yet, so it has offered no wildcard list.
        EXPECT_EQ(saves->Wildcards.size(), 0u);
        for (const char* format : formats) {
            // Each save is answered with the next file name. The format is taken from the
            // extension given.
            saves->Answer(wxString::FromUTF8(folder.file(std::string("graph.") + format)));
            EXPECT_TRUE(dialog.SaveGraph()) << format;
        }
        // A single graph is not offered as a movie.
        EXPECT_EQ(saves->Wildcards.at(0).Find("mpg"), wxNOT_FOUND);
    }));
    EXPECT_TRUE(shown);
    for (const char* format : {"bmp", "gif", "jpg", "png", "tif"})
        EXPECT_NE(Identify(folder.file(std::string("graph.") + format)).find("640x400"), std::string::npos) << format;
    // ImageMagick may not read PostScript here (Debian's policy); the file must be whole EPS.
    const std::string eps = ReadTextFile(folder.file("graph.eps"));
    // `rfind` from position 0 tests that the file starts with the PostScript header.
    EXPECT_EQ(eps.rfind("%!PS-Adobe", 0), 0u);
    EXPECT_NE(eps.find("EPSF"), std::string::npos);
    EXPECT_NE(eps.find("%%BoundingBox:"), std::string::npos);
    EXPECT_NE(eps.find("%%Trailer"), std::string::npos);
    // Every work file is removed once the dialog has closed.
    EXPECT_TRUE(WorkFiles().empty());
}

// A saved EPS is named after the graph (or, untitled, after what it shows), never after the
// temporary file gnuplot wrote it to.
TEST(PlotWindowTest, SavedEpsCarriesTheGraphsTitle)
{
    TempDir folder;
    const auto project = MakeViewedProject();
    auto saves = std::make_shared<ScriptedSaves>();
    ResultsViewHooks hooks;
    hooks.Chooser = saves;
    const std::pair<const char*, const char*> cases[] = {
        {"Creek at the weir", "%%Title: Creek at the weir"},
        {"", "%%Title: Total Benzene Concentration (mg/L) in Water Column"},
    };
    for (const auto& [title, line] : cases) {
        PlotRequest request = Request({1});
        request.Title = title;
        const std::string path = folder.file("graph.eps");
        wxTEST_DIALOG(GeneratePlot(nullptr, *project, request, hooks), OnPlotDialog([&](wxPlotDialog& dialog) {
            saves->Answer(wxString::FromUTF8(path));
            EXPECT_TRUE(dialog.SaveGraph());
        }));
        const std::vector<std::string> lines = SplitLines(ReadTextFile(path));
        const auto titles = std::count_if(lines.begin(), lines.end(),
                                          [](const std::string& l) { return l.rfind("%%Title:", 0) == 0; });
        // Exactly one title line, so the temporary file's name cannot appear as a second title.
        EXPECT_EQ(titles, 1) << title;
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << title;
        EXPECT_EQ(lines.at(0).rfind("%!PS-Adobe", 0), 0u);
    }
}

TEST(PlotWindowTest, AnimationStepsPlaysAndBecomesAMovieOfEveryFrame)
{
    EnsureImageHandlers();
    TempDir folder;
    const auto project = MakeViewedProject();
    auto saves = std::make_shared<ScriptedSaves>();
    ResultsViewHooks hooks;
    hooks.Chooser = saves;
    PlotRequest request = Request({});
    request.Animate = true;
    wxTEST_DIALOG(GeneratePlot(nullptr, *project, request, hooks), OnPlotDialog([&](wxPlotDialog& dialog) {
        // Four stored times give three frames, and each is a readable PNG in the work folder.
        EXPECT_EQ(dialog.FrameCount(), 3);
        for (int frame = 0; frame < 3; ++frame)
            EXPECT_TRUE(wxImage(PlotWorkFolder() + wxString::Format("/brelgnuplotib%03d.png", frame)).IsOk());
        dialog.SetSpeed(12);
        // Speed 12 gives the same 5 ms as speed 10.
        EXPECT_EQ(dialog.Interval(), 5);
        dialog.ShowFrame(2);
        EXPECT_EQ(dialog.CurrentFrame(), 2);
        // Playing from the last frame stays on frame 2 and has stopped by the time `Play` returns.
        dialog.Play();
        EXPECT_EQ(dialog.CurrentFrame(), 2);
        EXPECT_FALSE(dialog.Playing());
        saves->Answer(wxString::FromUTF8(folder.file("movie.mpg")), 6);
        EXPECT_TRUE(dialog.SaveGraph());
        // An animation's chooser does offer MPEG.
        EXPECT_NE(saves->Wildcards.at(0).Find("(*.mpg)|*.mpg"), wxNOT_FOUND);
    }));
    const std::string frames = Identify(folder.file("movie.mpg"));
    // One identify line per frame means the movie has all three frames.
    EXPECT_EQ(std::count(frames.begin(), frames.end(), '\n'), 3) << frames;
    EXPECT_TRUE(WorkFiles().empty());
}

// The image converter reads "%d" in an output name as a frame number: a name holding it must still
// give exactly the file chosen, one movie of every frame, and nothing else.
TEST(PlotWindowTest, PercentSignsInNamesAreSavedUnderExactlyThoseNames)
{
    EnsureImageHandlers();
    TempDir folder;
    const auto project = MakeViewedProject();
    auto saves = std::make_shared<ScriptedSaves>();
    ResultsViewHooks hooks;
    hooks.Chooser = saves;
    PlotRequest request = Request({});
    request.Animate = true;
    wxTEST_DIALOG(GeneratePlot(nullptr, *project, request, hooks), OnPlotDialog([&](wxPlotDialog& dialog) {
        dialog.SetSpeed(12);  // no delay between frames: one movie frame per image
        saves->Answer(wxString::FromUTF8(folder.file("a%db.bmp")));
        EXPECT_TRUE(dialog.SaveGraph());
        saves->Answer(wxString::FromUTF8(folder.file("m%dv.mpg")), 6);
        EXPECT_TRUE(dialog.SaveGraph());
    }));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // Exactly the two files chosen, with no numbered files beside them.
    EXPECT_EQ(names, (std::vector<std::string>{"a%db.bmp", "m%dv.mpg"}));
    // The converter must not read these names either: it looks at copies.
    TempDir copies;
    // Copied to plain names so identify reads real files and not names it would take as numbered
    // patterns.
    std::filesystem::copy_file(folder.file("a%db.bmp"), copies.file("image.bmp"));
    std::filesystem::copy_file(folder.file("m%dv.mpg"), copies.file("movie.mpg"));
    EXPECT_NE(Identify(copies.file("image.bmp")).find("BMP"), std::string::npos);
    const std::string frames = Identify(copies.file("movie.mpg"));
    EXPECT_EQ(std::count(frames.begin(), frames.end(), '\n'), 3) << frames;
}

TEST(PlotWindowTest, HostileTextsRunNothing)
{
    TempDir folder;
    const auto project = MakeViewedProject();
    // A constituent name with a shell backtick command inside.
    project->Results.ConstituentResults[0]->ConstituentName = "B`touch " + wxString::FromUTF8(folder.file("a")) + "`";
    PlotRequest request = Request({2});
    request.ConstituentText = project->Results.ConstituentResults[0]->ConstituentName;
    // The title tries to close a double- or single-quoted string, run a backtick command, call
    // system() and escape to the shell with "!" after a newline.
    request.Title = "x\" `touch " + wxString::FromUTF8(folder.file("b")) + "` '; system(\"touch " +
                    wxString::FromUTF8(folder.file("c")) + "\"); print '\n!touch " + wxString::FromUTF8(folder.file("d"));
    bool shown = false;
    // The plot must still be shown, and none of the four files may appear.
    wxTEST_DIALOG(GeneratePlot(nullptr, *project, request, {}), OnPlotDialog([&](wxPlotDialog&) { shown = true; }));
    EXPECT_TRUE(shown);
    for (const char* name : {"a", "b", "c", "d"})
        EXPECT_FALSE(FileExists(folder.file(name))) << name;
}

TEST(PlotWindowTest, MissingGnuplotIsReportedAndLeavesNoWorkFiles)
{
    const auto project = MakeViewedProject();
    const std::string path = std::getenv("PATH");
    // With PATH pointing nowhere, gnuplot cannot be started. PATH is restored before any
    // assertion, so a failure here leaves the later tests' environment as it was.
    setenv("PATH", "/nonexistent", 1);
    // Collects the error messages reported while it exists.
    CollectedErrors errors;
    GeneratePlot(nullptr, *project, Request({1}), {});
    setenv("PATH", path.c_str(), 1);
    ASSERT_EQ(errors.Messages.size(), 1u);
    EXPECT_EQ(errors.Messages[0], "The Gnuplot process could not be created to render the image data.");
    EXPECT_TRUE(WorkFiles().empty());
}

TEST(PlotWindowTest, AllZeroValuesSayThereIsNoPlot)
{
    const auto project = MakeViewedProject();
    for (auto& row : project->Results.ConstituentResults[0]->WaterSeries)
        std::fill(row.begin(), row.end(), 0.0);
    // All-zero values show this message box instead of the plot dialog and leave no work files
    // behind.
    wxTEST_DIALOG(GeneratePlot(nullptr, *project, Request({1}), {}),
                  wxExpectModal<wxMessageDialog>(wxID_OK).Describe("All values are zero."));
    EXPECT_TRUE(WorkFiles().empty());
}

}  // namespace
