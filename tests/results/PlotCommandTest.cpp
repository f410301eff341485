// rivoresults plot and netcdf as real processes with the real gnuplot, ImageMagick, ffmpeg and
// NetCDF tools: every image and movie format opened and measured, the NetCDF file read back by
// ncdump and xarray, and plots running at once.

#include <gtest/gtest.h>
#include <filesystem>

#include "tests/results/CommandLineFiles.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// Fixture for the command-line tests. Each test gets a fresh temporary folder, and `results_`
// holds the path of the viewed results file written into it. Tests that overwrite or damage that
// file therefore never affect one another.
class PlotCommandTest : public testing::Test {
protected:
    // Runs before every test. It writes the viewed results into `folder_` and keeps the path that
    // `WriteViewedFiles` returns.
    void SetUp() override { results_ = WriteViewedFiles(folder_.path()); }

    // Takes the options by value, so inserting here leaves the caller's vector unchanged. For
    // example, {"--at-time", "1", "--out", x} runs as {"plot", results_, "--constituent",
    // "Benzene", "--at-time", "1", "--out", x}.
    ProcessResult Plot(std::vector<std::string> options)
    {
        options.insert(options.begin(), {"plot", results_, "--constituent", "Benzene"});
        return RunResultsCommand(options);
    }

    TempDir folder_;
    std::string results_;
};

// The format "%m %w %h\n" prints one line per image in the file: format name, width and height. A
// three-frame GIF therefore gives three lines. EXPECT rather than ASSERT records a failed run but
// still returns what was printed, so the caller's comparison shows it.
std::string Identify(const std::string& path)
{
    const ProcessResult run = RunProcess({"/usr/bin/identify", "-format", "%m %w %h\n", path});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out;
}

TEST_F(PlotCommandTest, SingleImagesInEachFormat)
{
    const std::string png = folder_.file("graph.png"), svg = folder_.file("graph.svg"), pdf = folder_.file("graph.pdf");
    // Two --at-time options draw two curves in one PNG. The explicit 640 × 400 must come back as
    // the image's real size.
    ProcessResult run = Plot({"--at-time", "1", "--at-time", "3", "--out", png, "--width", "640", "--height", "400"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Identify(png), "PNG 640 400\n");
    // The title holds both an apostrophe and a double quote, and it must reach the SVG text
    // unchanged next to the key label for the chosen distance.
    run = Plot({"--at-distance", "250", "--format", "svg", "--out", svg, "--title", "Creek's \"mouth\""});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = ReadTextFile(svg);
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("Creek's \"mouth\""), std::string::npos);
    EXPECT_NE(text.find("Distance = 250 m"), std::string::npos);
    run = Plot({"--at-time", "2", "--format", "pdf", "--out", pdf, "--basis", "dissolved"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string document = ReadTextFile(pdf);
    EXPECT_EQ(document.substr(0, 5), "%PDF-");
    // 6 inches × 72 gives 432 points; 4.8 inches × 72 gives 345.6, which becomes 345.
    EXPECT_NE(document.find("/MediaBox [ 0 0 432 345 ]"), std::string::npos);  // 6 × 4.8 inches, in whole points
}

TEST_F(PlotCommandTest, AnimationsAsGifMp4AndFrames)
{
    const std::string gif = folder_.file("anim.gif"), mp4 = folder_.file("anim.mp4"), frames = folder_.file("frames");
    // No --format is given here, and the output is checked as a GIF of three frames at the default
    // 600 × 480.
    ProcessResult run = Plot({"--animate", "--out", gif});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Four stored times give three frames, as in the editor.
    EXPECT_EQ(Identify(gif), "GIF 600 480\nGIF 600 480\nGIF 600 480\n");

    // With the time axis each frame is one node. The requested odd height of 301 comes back as 302
    // from the H.264 stream.
    run = Plot({"--animate", "--x-axis", "time", "--format", "mp4", "--out", mp4, "--height", "301"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // -count_frames makes ffprobe decode the stream to count its frames. csv=p=0 prints only the
    // values, giving one comma-separated line.
    const ProcessResult probe = RunProcess({"/usr/bin/ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0",
                                            "-show_entries", "stream=codec_name,width,height,nb_read_frames",
                                            "-of", "csv=p=0", mp4});
    ASSERT_EQ(probe.exitCode, 0) << probe.err;
    EXPECT_EQ(probe.out, "h264,600,302,4\n");  // five nodes, four frames; the odd height padded

    // The frames format writes a folder of PNGs numbered with three digits from frame000. Three
    // frames means frame003 must not exist.
    run = Plot({"--animate", "--format", "frames", "--out", frames});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Identify(frames + "/frame000.png"), "PNG 600 480\n");
    EXPECT_EQ(Identify(frames + "/frame002.png"), "PNG 600 480\n");
    EXPECT_FALSE(FileExists(frames + "/frame003.png"));
}

TEST_F(PlotCommandTest, RefusalsNameWhatWasAsked)
{
    const std::string out = folder_.file("graph.png");
    // In order, the cases are: a time that is not stored; both a time and a distance; neither; a
    // width outside 400 to 800; an image format not offered for a single graph; --animate together
    // with a time; and no --out at all. Each message must name what was asked.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--at-time", "7", "--out", out}, "time 7 day"},
        {{"--at-time", "1", "--at-distance", "50", "--out", out}, "not both"},
        {{"--out", out}, "--at-time or --at-distance"},
        {{"--at-time", "1", "--width", "900", "--out", out}, "from 400 to 800"},
        {{"--at-time", "1", "--format", "gif", "--out", out}, "png, svg, pdf"},
        {{"--animate", "--at-time", "1", "--out", out}, "--animate"},
        {{"--at-time", "1"}, "--out"},
    };
    for (const auto& [options, said] : cases) {
        const ProcessResult run = Plot(options);
        EXPECT_EQ(run.exitCode, 2) << said;
        EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
        // Every case uses the same output path, so a file left by any refusal would also fail
        // every later case.
        EXPECT_FALSE(FileExists(out));
    }
    // Only the suspended solids are 1000 mg/L: make them zero everywhere.
    std::string text = ReadTextFile(results_);
    // The search resumes at `at`, which now holds ",0", so it cannot match again there and moves
    // on to the next ",1000".
    for (size_t at = text.find(",1000"); at != std::string::npos; at = text.find(",1000", at))
        text.replace(at, 5, ",0");
    WriteTextFile(results_, text);
    // With suspended solids zeroed, the animation has nothing to draw. It must be refused with
    // exit code 2, the same as a bad option.
    const ProcessResult zero = RunResultsCommand({"plot", results_, "--constituent", "Suspended Solids",
                                                  "--animate", "--out", out});
    EXPECT_EQ(zero.exitCode, 2);
    EXPECT_NE(zero.err.find("All values are zero."), std::string::npos) << zero.err;
}

// Plots share nothing but the output folder: each has a private work folder.
TEST_F(PlotCommandTest, SixteenPlotsAtOnceInOneFolder)
{
    // All 16 processes are started before any is waited on, so they really overlap. Widths run
    // 400, 410 … 550, and the times cycle 0 to 3.
    std::vector<std::unique_ptr<ChildProcess>> running;
    for (int k = 0; k < 16; ++k) {
        const std::string width = std::to_string(400 + 10 * k);
        running.push_back(std::make_unique<ChildProcess>(std::vector<std::string>{
            BinPath("rivoresults"), "plot", results_, "--constituent", "Benzene", "--at-time", std::to_string(k % 4),
            "--width", width, "--out", folder_.file("plot" + std::to_string(k) + ".png")}));
    }
    // `Wait` gives the child's exit code. Stderr is shown only if it fails.
    for (auto& child : running)
        EXPECT_EQ(child->Wait(), 0) << child->Stderr();
    // Each PNG must carry its own process's width. A mix-up between processes would show as a
    // wrong width in some file.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(Identify(folder_.file("plot" + std::to_string(k) + ".png")),
                  "PNG " + std::to_string(400 + 10 * k) + " 480\n");
    // No work file of any plot may be left in the shared output folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        EXPECT_EQ(entry.path().filename().string().find("brelgnuplotib"), std::string::npos) << entry.path();
}

TEST_F(PlotCommandTest, NetcdfReadsBackInNcdumpAndXarray)
{
    const std::string nc = folder_.file("viewed.nc");
    const ProcessResult run = RunResultsCommand({"netcdf", results_, nc});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const ProcessResult header = RunProcess({"/usr/bin/ncdump", "-h", nc});
    ASSERT_EQ(header.exitCode, 0) << header.err;
    // Dimension sizes match the viewed project: four stored times, five nodes and two
    // constituents.
    for (const char* line : {"time = 4 ;", "node = 5 ;", "constituent = 2 ;", "double water_concentration(constituent, time, node) ;",
                             "time:units = \"days\" ;", "distance:units = \"m\" ;", ":Conventions = \"CF-1.8\" ;",
                             "suspended_solids:units = \"mg/L\" ;"})
        EXPECT_NE(header.out.find(line), std::string::npos) << line << "\n" << header.out;
    const ProcessResult values = RunProcess({"/usr/bin/ncdump", "-v", "distance,constituent", nc});
    EXPECT_NE(values.out.find("distance = 0, 50, 150, 250, 350 ;"), std::string::npos) << values.out;
    EXPECT_NE(values.out.find("constituent = \"Benzene\", \"Toluene\" ;"), std::string::npos) << values.out;

    // xarray reads the file independently of ncdump. The script prints Toluene water at time index
    // 2, node 3; the first constituent's sediment value at time 3, node 4; bed solids at time 1,
    // node 0; and the times. Because of the "days" units attribute, the times decode as timedeltas
    // and are printed as whole days.
    const ProcessResult xr = RunProcess(
        {"/usr/bin/python3", "-c",
         "import sys, xarray\n"
         "d = xarray.open_dataset(sys.argv[1])\n"
         "w = d.water_concentration.sel(constituent='Toluene')\n"
         "print(float(w.isel(time=2, node=3)), float(d.sediment_concentration.isel(constituent=0, time=3, node=4)),"
         " float(d.bed_solids.isel(time=1, node=0)), d.time.values.astype('timedelta64[D]').astype(int).tolist())\n",
         nc});
    ASSERT_EQ(xr.exitCode, 0) << xr.err;
    // The times come back as 0 to 3, which shows the units attribute is read as days.
    EXPECT_EQ(xr.out, "10.0 70.0 500000.0 [0, 1, 2, 3]\n");
}

TEST_F(PlotCommandTest, NetcdfOfADamagedFileWritesNothing)
{
    // A single line that is not a whole results file. The command must exit with 2 and write no
    // NetCDF output at all.
    WriteTextFile(results_, "100.000000,m\r\n");
    const std::string nc = folder_.file("viewed.nc");
    const ProcessResult run = RunResultsCommand({"netcdf", results_, nc});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("viewed.ac2 cannot be read as a results file"), std::string::npos) << run.err;
    EXPECT_FALSE(FileExists(nc));
}

}  // namespace
