// gnuplot scripts and data files for a table of selections, checked by hand, and the quoting
// that keeps project texts from running commands.

#include <gtest/gtest.h>

#include "results/core/PlotScript.h"
#include "tests/results/ResultsFixture.h"

namespace {

// A short folder keeps the expected texts readable: the data file is /w/brelgnuplotib and images
// are /w/brelgnuplotib000.png and on.
const PlotFolder kFolder("/w");

PlotRequest Request(bool timeAxis, std::vector<int> selection)
{
    PlotRequest request;
    request.ConstituentText = "Benzene";
    request.UnitsText = "mg/L";
    request.Title = "Creek";
    request.TimeAxis = timeAxis;
    request.Selection = std::move(selection);
    // 5 entries on the time axis (the nodes), 4 otherwise (the stored times).
    request.ListCount = timeAxis ? 5 : 4;
    return request;
}

PlotScript Script(ModelData& project, const PlotRequest& request)
{
    // The values shown are chosen by `request.Values` before the script is built.
    const DisplayedValues values(project, request.Values);
    return BuildPlotScript(project, values, request, kFolder);
}

TEST(PlotScriptTest, ThreeTimesAgainstDistance)
{
    const auto project = MakeViewedProject();
    // The selection {3, 1, 2} is drawn in ascending order. Times 1, 2, 3 become data columns 2, 3,
    // 4, and the data rows hold each distance then one value per chosen time. The y range top 7.35
    // is the largest value, 7, × 1.05.
    const PlotScript script = Script(*project, Request(false, {3, 1, 2}));
    EXPECT_EQ(script.Text(),
              "set ylabel 'Total Benzene Concentration'.\"\\n\".' (mg/L) in Water Column'\r\n"
              "set xlabel 'Distance (m)'\r\n"
              "set grid\r\n"
              "set key below\r\n"
              "set title 'Creek'\r\n"
              "set yrange[0:7.35]\r\n"
              "set xrange[0:500.000000]\r\n"
              "set term png size 600,480 noenhanced\r\n"
              "set out '/w/brelgnuplotib000.png'\r\n"
              "set label 1 'Intake' at 250.000000, 0 left rotate by 90 back point linetype -1 "
              "pointtype 1 pointsize 2 offset -2,5 tc lt 3 font 'Arial,9'\r\n"
              "plot '/w/brelgnuplotib' using 1:2 title 'Time = 1 day' with lines, "
              "'/w/brelgnuplotib' using 1:3 title 'Time = 2 day' with lines, "
              "'/w/brelgnuplotib' using 1:4 title 'Time = 3 day' with lines\r\n"
              "unset output\r\n"
              "set border 1\r\n");
    EXPECT_EQ(script.Data,
              "0.000000 1 2 3\r\n50.000000 2 3 4\r\n150.000000 3 4 5\r\n250.000000 4 5 6\r\n"
              "350.000000 5 6 7\r\n");
}

TEST(PlotScriptTest, TwoNodesAgainstTimeEndAtTheLastStoredTime)
{
    const auto project = MakeViewedProject();
    // The x range must end at 3.5, the last stored time, and the odd height 501 stays as given. On
    // the time axis the label is one line and no location label is drawn.
    project->Results.Times.back() = 3.5;  // the last step overshot the total time of 3
    PlotRequest request = Request(true, {4, 0});
    request.Height = 501;
    const PlotScript script = Script(*project, request);
    EXPECT_EQ(script.Text(),
              "set ylabel 'Total Benzene Concentration (mg/L) in Water Column'\r\n"
              "set xlabel 'Time (day)'\r\n"
              "set grid\r\n"
              "set key below\r\n"
              "set title 'Creek'\r\n"
              "set yrange[0:7.35]\r\n"
              "set xrange[0:3.500000]\r\n"
              "set term png size 600,501 noenhanced\r\n"
              "set out '/w/brelgnuplotib000.png'\r\n"
              "plot '/w/brelgnuplotib' using 1:2 title 'Distance = 0 m' with lines, "
              "'/w/brelgnuplotib' using 1:3 title 'Distance = 350 m' with lines\r\n"
              "unset output\r\n"
              "set border 1\r\n");
    // Rows are time then nodes 0 and 4, in that order even though 4 was selected first.
    EXPECT_EQ(script.Data, "0.000000 0 4\r\n1.000000 1 5\r\n2.000000 2 6\r\n3.500000 3 7\r\n");
}

TEST(PlotScriptTest, AnimationDrawsEveryTimeButTheLastWhichStillCountsForTheRange)
{
    const auto project = MakeViewedProject();
    PlotRequest request = Request(false, {});
    request.Animate = true;
    request.Values = {false, false, false, false, 0};  // pore water: C_s / 154.75
    request.Height = 500;
    const PlotScript script = Script(*project, request);
    // Four stored times give three frames; the last time starts no frame.
    ASSERT_EQ(script.FrameCount(), 3);
    const std::string text = script.Text();
    EXPECT_NE(text.find("set ylabel 'Dissolved Benzene Concentration'.\"\\n\".' (mg/L) in Sediment Pore Water'\r\n"),
              std::string::npos);
    // 70 / 154.75 × 1.05 at time 3, which is not drawn
    EXPECT_NE(text.find("set yrange[0:0.47496]\r\n"), std::string::npos) << text;
    // Each frame sets its own output file, and the location label follows it.
    EXPECT_NE(text.find("set out '/w/brelgnuplotib002.png'\r\nset label 1 'Intake'"), std::string::npos);
    EXPECT_NE(text.find("plot '/w/brelgnuplotib' using 1:4 title 'Time = 2 day' with lines\r\n"
                        "unset output\r\n"),
              std::string::npos);
    // No fourth image is written.
    EXPECT_EQ(text.find("brelgnuplotib003"), std::string::npos);
}

// The key tells the curves apart with as few decimals as that takes, across every frame of an
// animation too.
TEST(PlotScriptTest, KeyShowsAsManyDecimalsAsTellTheCurvesApart)
{
    const auto project = MakeViewedProject();
    // Times 1 and 2 already differ as whole days, so no decimals are shown. Times 2 and 3 first
    // differ at the fourth decimal, so both show four.
    project->Results.Times = {0, 10.0083, 20.0083, 20.0084};
    const std::string apart = Script(*project, Request(false, {1, 2})).Text();
    EXPECT_NE(apart.find("title 'Time = 10 day' with lines, "), std::string::npos) << apart;
    EXPECT_NE(apart.find("title 'Time = 20 day' with lines\r\n"), std::string::npos) << apart;

    const std::string near = Script(*project, Request(false, {2, 3})).Text();
    EXPECT_NE(near.find("title 'Time = 20.0083 day' with lines, "), std::string::npos) << near;
    EXPECT_NE(near.find("title 'Time = 20.0084 day' with lines\r\n"), std::string::npos) << near;

    PlotRequest animation = Request(false, {});
    animation.Animate = true;
    // Half days need one decimal, and every frame's title keeps it, including the whole numbers 0
    // and 1.
    project->Results.Times = {0, 0.5, 1, 1.5};
    const std::string frames = Script(*project, animation).Text();
    for (const char* title : {"'Time = 0 day'", "'Time = 0.5 day'", "'Time = 1 day'"})
        EXPECT_NE(frames.find(title), std::string::npos) << title << "\n" << frames;
}

// Negative concentrations (a scheme's undershoot) are drawn, not clipped, and not called zero.
TEST(PlotScriptTest, RangeTakesInNegativeValuesAndOnlyAllZeroesHaveNoPlot)
{
    const auto project = MakeViewedProject();
    auto& water = project->Results.ConstituentResults[0]->WaterSeries;
    // Negated, the selected times 1 and 2 run from −1 to −6.
    for (auto& row : water)
        for (double& value : row)
            value = -value;
    const PlotScript negative = Script(*project, Request(false, {1, 2}));
    EXPECT_EQ(negative.Problem(), "");
    // The lowest is −6, × 1.05 = −6.3, and the top stays at 0.
    EXPECT_NE(negative.Text().find("set yrange[-6.3:0]\r\n"), std::string::npos) << negative.Text();

    // Time 2 at node 4 becomes 10. The top is 10 × 1.05 = 10.5 and the lowest is −5, giving −5.25.
    water[2][4] = 10;
    const PlotScript mixed = Script(*project, Request(false, {1, 2}));
    EXPECT_NE(mixed.Text().find("set yrange[-5.25:10.5]\r\n"), std::string::npos) << mixed.Text();

    for (auto& row : water)
        std::fill(row.begin(), row.end(), 0.0);
    // An empty `Problem` means a plot can be drawn. Only all zeros gives this message.
    EXPECT_EQ(Script(*project, Request(false, {1, 2})).Problem(), "All values are zero.");
}

// The command line draws the editor's script; only the terminal differs.
TEST(PlotScriptTest, OtherTerminalsChangeOnlyTheTerminalLine)
{
    const auto project = MakeViewedProject();
    const PlotScript script = Script(*project, Request(false, {1, 3}));
    const std::string png = script.Text();
    const std::string pngLine = "set term png size 600,480 noenhanced";
    // The PDF size 6in,4.8in matches 600 × 480 divided by 100.
    for (const auto& [kind, line] : {std::pair{ImageKind::PngCairo, "set term pngcairo size 600,480 noenhanced"},
                                     std::pair{ImageKind::Svg, "set term svg size 600,480 noenhanced"},
                                     std::pair{ImageKind::PdfCairo, "set term pdfcairo noenhanced size 6in,4.8in"}}) {
        std::string expected = png;
        // Only the terminal line of the PNG script is swapped, so any other difference fails the
        // comparison.
        expected.replace(expected.find(pngLine), pngLine.size(), line);
        EXPECT_EQ(script.Text(script.TerminalLine(kind)), expected);
    }
}

TEST(PlotScriptTest, FramesFromAThousandOnGetFourDigits)
{
    // Three digits, zero padded, up to 999; from 1000 the number simply widens.
    EXPECT_EQ(kFolder.Image(7), "/w/brelgnuplotib007.png");
    EXPECT_EQ(kFolder.Image(999), "/w/brelgnuplotib999.png");
    EXPECT_EQ(kFolder.Image(1000), "/w/brelgnuplotib1000.png");
}

TEST(PlotScriptTest, ProjectTextsCannotLeaveTheirStrings)
{
    // Only the apostrophe is doubled and the newline turned into a space. Backticks, system(…), @
    // and the backslash all stay inside the single quotes as text.
    EXPECT_EQ(GnuplotQuoted("it's `touch x` system(\"touch y\")\n@macro\\"),
              "'it''s `touch x` system(\"touch y\") @macro\\'");
    const auto project = MakeViewedProject();
    // The newline would end the command; it must become a space so the name stays inside one label
    // string.
    project->UsageLocations[0]->LocationName = "Weir'\nsystem('touch z')";
    const std::string text = Script(*project, Request(false, {0})).Text();
    EXPECT_NE(text.find("set label 1 'Weir'' system(''touch z'')' at"), std::string::npos) << text;
}

TEST(PlotScriptTest, EpsScriptDrawsOneFrameIntoTheGivenFile)
{
    const auto project = MakeViewedProject();
    const PlotScript script = Script(*project, Request(false, {1}));
    // One frame goes straight into the given EPS path, and no PNG name appears in that script.
    const std::string eps = script.EpsText(0, "/out/graph.eps");
    EXPECT_NE(eps.find("set term postscript eps color noenhanced size 6in,4.8in\r\n"
                       "set out '/out/graph.eps'\r\n"),
              std::string::npos);
    EXPECT_EQ(eps.find(".png"), std::string::npos);
}

}  // namespace
