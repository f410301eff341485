// Reading results files: a written run read back, the variants a reader must accept, and
// files it must refuse.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "tests/data/results/ResultsFixture.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// Gives the constituent names in the order the reader stored them, as UTF-8, so a test can check
// both which blocks became constituents and their order.
std::vector<std::string> Names(const ModelResults& results)
{
    std::vector<std::string> names;
    for (const auto& c : results.ConstituentResults)
        names.push_back(c->ConstituentName.utf8_string());
    return names;
}

// Takes `first` by value and appends `second` to it. It builds an initial row whose node 0 value
// differs from the segment values: Joined({25.5}, NodeRow(10, 20)) gives 11 values, 25.5 followed
// by ten 20s.
NodeRow Joined(NodeRow first, const NodeRow& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The rows of a series as the file holds them: the initial row, then the recorded rows.
NodeSeries AsWritten(const NodeRow& initial, const NodeSeries& recorded)
{
    // Every row goes through Rounded, because the file holds "%G" text and the reader can only
    // return the six-digit values that text reads back as.
    NodeSeries rows = {Rounded(initial)};
    for (const NodeRow& row : recorded)
        rows.push_back(Rounded(row));
    return rows;
}

// The run writes run.ac2 and the viewer is given run.st1, so the reader must find the results file
// from the project path. The empty program folder and the null progress are not used.
TEST(ReadResultsTest, ReadsBackWhatARunWrote)
{
    TempDir folder;
    const auto run = MakeFinishedRun(folder.file("run.ac2"));
    ASSERT_TRUE(run->WriteResults());

    ModelData viewer;
    ErrorLog log;
    // No error may be logged on a good file, which is why the ErrorLog is live during the read.
    ASSERT_TRUE(viewer.ReadResults(wxString::FromUTF8(folder.file("run.st1")), "", nullptr));
    EXPECT_TRUE(log.Errors.empty());
    const ModelResults& read = viewer.Results;
    EXPECT_EQ(read.SegmentLength, 150.5);
    EXPECT_EQ(read.LengthUnits, "m");
    EXPECT_EQ(read.NodeCount, kSegments + 1);
    EXPECT_EQ(read.TotalTime, 3.5);
    EXPECT_EQ(read.TimeUnits, "day");
    // The initial row is stored at time 0 ahead of the three recorded times, so Times has four
    // entries for three recorded rows.
    EXPECT_EQ(read.Times, (std::vector<double>{0, 1, 2, 3.5}));
    ASSERT_EQ(Names(read), (std::vector<std::string>{"Benzene", "Lead (Pb)"}));
    for (size_t i = 0; i < 2; ++i) {
        const Constituent& written = *run->Constituents[i];
        const Constituent& back = *read.ConstituentResults[i];
        // The water initial row holds the upstream concentration at node 0, then the initial water
        // concentration in each of the 10 segments. The sediment initial row has the same value at
        // all 11 nodes.
        EXPECT_EQ(back.WaterSeries,
                  AsWritten(Joined({written.UpstreamConcentrationAtTimeZero},
                                   NodeRow(kSegments, written.InitialConcentrationInWater)),
                            written.WaterSeries));
        EXPECT_EQ(back.SedimentSeries,
                  AsWritten(NodeRow(kSegments + 1, written.InitialConcentrationInSediment),
                            written.SedimentSeries));
    }
    // The sediment initial value is written as "1.23457E+06" and reads back as 1234570, which
    // shows that only six significant digits survive.
    EXPECT_EQ(read.ConstituentResults[0]->SedimentSeries[0][0], 1234570.0);
    // Suspended solids start with 25.5 at the upstream node and 20 in each segment. Bed solids
    // start at 780000 on all 11 nodes.
    EXPECT_EQ(read.SuspendedSolids, AsWritten(Joined({25.5}, NodeRow(kSegments, 20)), run->SuspendedSolidsSeries));
    EXPECT_EQ(read.SolidsInBed, AsWritten(NodeRow(kSegments + 1, 780000), run->BedSolidsSeries));
}

// A small file of two nodes in several spellings that must all read alike.
const char* const kSmallFile =
    "10.000000,m,2,5.000000,day\r\n"
    "A\r\n0,1,2,3,4\r\n1,5,6,7,8\r\n\n\r\n"
    "Suspended Solids\r\n0,9,10\r\n1,11,12\r\n\n\r\n"
    "Solids in Bed\r\n0,13,14\r\n1,15,16\r\n\n\r\n";

// The search resumes past the inserted text (at + to.size()), so a replacement that contains
// `from` is not matched again. For example, replacing "\r\n" with "\n" does not loop.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(ReadResultsTest, AcceptsTheVariantsOfOneFile)
{
    const std::string small = kSmallFile;
    // Drops the final "\n\r\n", the separator after the last block. The case below also drops the
    // "\r\n" ending "1,15,16", so the file ends mid-line.
    const std::string noSeparator = small.substr(0, small.size() - 3);
    const struct {
        const char* label;
        std::string text;
    } cases[] = {
        {"as written", small},
        {"titles in other cases",
         Replaced(Replaced(small, "Suspended Solids", "suspended SOLIDS"), "Solids in Bed", "SOLIDS IN BED")},
        {"line feeds only", Replaced(small, "\r\n", "\n")},
        {"no last separator", noSeparator},
        {"no line end at all at the end", noSeparator.substr(0, noSeparator.size() - 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir folder;
        WriteTextFile(folder.file("small.ac2"), c.text);
        ModelData viewer;
        ErrorLog log;
        // The header gives two nodes, so each constituent row "0,1,2,3,4" splits into the time 0,
        // water {1,2} and sediment {3,4}.
        ASSERT_TRUE(viewer.ReadResults(wxString::FromUTF8(folder.file("small.st1")), "", nullptr));
        EXPECT_TRUE(log.Errors.empty());
        const ModelResults& read = viewer.Results;
        EXPECT_EQ(read.Times, (std::vector<double>{0, 1}));
        ASSERT_EQ(Names(read), std::vector<std::string>{"A"});
        EXPECT_EQ(read.ConstituentResults[0]->WaterSeries, (NodeSeries{{1, 2}, {5, 6}}));
        EXPECT_EQ(read.ConstituentResults[0]->SedimentSeries, (NodeSeries{{3, 4}, {7, 8}}));
        EXPECT_EQ(read.SuspendedSolids, (NodeSeries{{9, 10}, {11, 12}}));
        EXPECT_EQ(read.SolidsInBed, (NodeSeries{{13, 14}, {15, 16}}));
    }
}

// Block B records times 0, 7 and 8, yet Times keeps A's {0, 1}. B's water series still holds all
// three of its rows.
TEST(ReadResultsTest, TimesComeFromTheFirstConstituentBlockOnly)
{
    TempDir folder;
    WriteTextFile(folder.file("run.ac2"), "10.000000,m,2,5.000000,day\r\n"
                                          "A\r\n0,1,2,3,4\r\n1,5,6,7,8\r\n\n\r\n"
                                          "B\r\n0,1,2,3,4\r\n7,5,6,7,8\r\n8,5,6,7,8\r\n\n\r\n");
    ModelData viewer;
    ASSERT_TRUE(viewer.ReadResults(wxString::FromUTF8(folder.file("run.st1")), "", nullptr));
    EXPECT_EQ(viewer.Results.Times, (std::vector<double>{0, 1}));
    ASSERT_EQ(Names(viewer.Results), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(viewer.Results.ConstituentResults[1]->WaterSeries.size(), 3u);
}

// A block titled "Suspended Solids" becomes solids data, not a constituent, so only "Lead (Pb)" is
// named. Times still come from the first constituent block that remains.
TEST(ReadResultsTest, AConstituentNamedSuspendedSolidsIsReadAsTheSolidsBlock)
{
    TempDir folder;
    const auto run = MakeFinishedRun(folder.file("run.ac2"));
    run->Constituents[0]->ConstituentName = "Suspended Solids";
    ASSERT_TRUE(run->WriteResults());

    ModelData viewer;
    ASSERT_TRUE(viewer.ReadResults(wxString::FromUTF8(folder.file("run.st1")), "", nullptr));
    EXPECT_EQ(Names(viewer.Results), std::vector<std::string>{"Lead (Pb)"});
    EXPECT_EQ(viewer.Results.Times, (std::vector<double>{0, 1, 2, 3.5}));
    // The real solids block comes later and replaces what the constituent's block gave.
    ASSERT_EQ(viewer.Results.SuspendedSolids.size(), 4u);
    // The first row matches the real solids block's initial row (25.5, then 20s), which shows that
    // the later block is the one kept.
    EXPECT_EQ(viewer.Results.SuspendedSolids[0], Joined({25.5}, NodeRow(kSegments, 20)));
}

// With an empty project path the reader opens temp.ac2 in the program folder. With a project path
// it swaps only the last extension, so "My run.v2.st1" leads to "My run.v2.ac2" and the "/nowhere"
// program folder goes unused.
TEST(ReadResultsTest, FindsTheFileOfTheProject)
{
    TempDir folder;
    const wxString dir = wxString::FromUTF8(folder.path());
    WriteTextFile(folder.file("temp.ac2"), kSmallFile);
    // "A\r\n" occurs once in kSmallFile, on the block title line, so only the constituent's name
    // changes.
    WriteTextFile(folder.file("My run.v2.ac2"), Replaced(kSmallFile, "A\r\n", "From my run\r\n"));
    const struct {
        wxString projectPath;
        wxString programFolder;
        const char* constituent;
    } cases[] = {
        {"", dir, "A"},  // the temporary run file of the program folder
        {dir + "/My run.v2.st1", "/nowhere", "From my run"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.projectPath.utf8_string());
        ModelData viewer;
        ASSERT_TRUE(viewer.ReadResults(c.projectPath, c.programFolder, nullptr));
        EXPECT_EQ(Names(viewer.Results), std::vector<std::string>{c.constituent});
    }
}

// Results are pre-filled with a time of 42, a nameless constituent and solids rows. The file has
// one constituent block of one row and no solids blocks, so a read that merged instead of
// replacing would leave the old entries behind.
TEST(ReadResultsTest, ReplacesEarlierResultsEntirely)
{
    TempDir folder;
    WriteTextFile(folder.file("run.ac2"), "10.000000,m,2,5.000000,day\r\nA\r\n0,1,2,3,4\r\n\n\r\n");
    ModelData viewer;
    viewer.Results.Times = {42};
    viewer.Results.ConstituentResults.push_back(std::make_unique<Constituent>());
    viewer.Results.SuspendedSolids = {{1, 2}};
    viewer.Results.SolidsInBed = {{3, 4}};
    ASSERT_TRUE(viewer.ReadResults(wxString::FromUTF8(folder.file("run.st1")), "", nullptr));
    EXPECT_EQ(viewer.Results.Times, std::vector<double>{0});
    EXPECT_EQ(Names(viewer.Results), std::vector<std::string>{"A"});
    EXPECT_TRUE(viewer.Results.SuspendedSolids.empty());
    EXPECT_TRUE(viewer.Results.SolidsInBed.empty());
}

// The seed is fixed, so every run tests the same 4096 bytes. The cast keeps the low 8 bits of each
// draw.
std::string Garbage()
{
    std::mt19937 random(99);
    std::string bytes(4096, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// Each case gives the expected return value, whether the header was taken (NodeCount 2 instead of
// the preset 7), and the Times left afterwards.
TEST(ReadResultsTest, RefusesMalformedFiles)
{
    const std::string header = "10.000000,m,2,5.000000,day\r\n";
    const struct {
        const char* label;
        std::optional<std::string> text;  // none: no file
        bool read;
        bool headerTaken;                 // NodeCount and Times no longer those from before
        std::vector<double> times;
    } cases[] = {
        {"missing file", std::nullopt, false, false, {42}},
        {"empty file", "", false, false, {42}},
        {"blank first line", "\r\n" + header + "A\r\n0,1,2,3,4\r\n", false, false, {42}},
        {"header of four fields", "10.000000,m,2,5.000000\r\nA\r\n0,1,2,3,4\r\n", false, false, {42}},
        {"node count not a number", "10.000000,m,two,5.000000,day\r\nA\r\n0,1,2,3,4\r\n", false, false, {42}},
        {"no nodes", "10.000000,m,0,5.000000,day\r\nA\r\n0\r\n", false, false, {42}},
        {"short constituent row", header + "A\r\n0,1,2,3,4\r\n1,5,6,7\r\n\n\r\n", false, true, {0}},
        {"short solids row", header + "A\r\n0,1,2,3,4\r\n\n\r\nSolids in Bed\r\n0,13\r\n", false, true, {0}},
        {"fields that are not numbers", header + "A\r\n0,x,2,,4\r\nx,5,6,7,8\r\n", true, true, {0, 0}},
        {"binary garbage", Garbage(), false, false, {42}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir folder;
        if (c.text)
            WriteTextFile(folder.file("bad.ac2"), *c.text);
        ModelData viewer;
        // Sentinel values that show whether the reader overwrote the header fields and the times.
        // If the header was not taken, Times must still be {42}.
        viewer.Results.Times = {42};
        viewer.Results.NodeCount = 7;
        ErrorLog log;
        EXPECT_EQ(viewer.ReadResults(wxString::FromUTF8(folder.file("bad.st1")), "", nullptr), c.read);
        // A missing file fails without a logged message, and a successful read logs nothing. Every
        // other case must log exactly the one read error.
        const bool silent = c.read || !c.text;
        EXPECT_EQ(log.Errors, silent ? std::vector<std::string>{} : std::vector<std::string>{kReadError});
        EXPECT_EQ(viewer.Results.NodeCount, c.headerTaken ? 2 : 7);
        EXPECT_EQ(viewer.Results.Times, c.times);
        // Whatever was kept holds full rows only.
        for (const auto& constituent : viewer.Results.ConstituentResults)
            for (const NodeSeries* series : {&constituent->WaterSeries, &constituent->SedimentSeries})
                for (const NodeRow& row : *series)
                    EXPECT_EQ(row.size(), 2u);
    }
    TempDir folder;
    // Fields that are not numbers read as 0: "0,x,2,,4" gives water {0, 2} and sediment {0, 4}.
    // The empty field also counts, so the row keeps its length.
    WriteTextFile(folder.file("text.ac2"), header + "A\r\n0,x,2,,4\r\n");
    ModelData viewer;
    ASSERT_TRUE(viewer.ReadResults(wxString::FromUTF8(folder.file("text.st1")), "", nullptr));
    EXPECT_EQ(viewer.Results.ConstituentResults[0]->WaterSeries, (NodeSeries{{0, 2}}));
    EXPECT_EQ(viewer.Results.ConstituentResults[0]->SedimentSeries, (NodeSeries{{0, 4}}));
}

// Records every call with its argument, so a test can check how often Start, Update and Finish
// were called and with which values.
class ProgressRecorder : public ResultsReadProgress {
public:
    void Start(int lineCount) override { starts.push_back(lineCount); }
    void Update(int line) override { updates.push_back(line); }
    void Finish() override { ++finishes; }

    std::vector<int> starts;
    std::vector<int> updates;
    int finishes = 0;
};

// Many rows, so that the file spans several pieces of the reader and its blocks report progress
// on their way.
TEST(ReadResultsTest, ReportsProgressThroughALargeFile)
{
    // 20000 recorded rows with times 0.25, 0.5, … 5000, enough to push the reader through many
    // progress updates.
    TempDir folder;
    std::vector<double> times(20000);
    for (size_t k = 0; k < times.size(); ++k)
        times[k] = 0.25 * static_cast<double>(k + 1);
    const auto run = MakeFinishedRun(folder.file("big.ac2"), times);
    ASSERT_TRUE(run->WriteResults());
    // Start must receive the file's line count as SplitLines counts it, so that count is computed
    // independently from the written file.
    const int lineCount = static_cast<int>(SplitLines(ReadTextFile(folder.file("big.ac2"))).size());

    ModelData viewer;
    ProgressRecorder progress;
    ASSERT_TRUE(viewer.ReadResults(wxString::FromUTF8(folder.file("big.st1")), "", &progress));
    EXPECT_EQ(progress.starts, std::vector<int>{lineCount});
    EXPECT_EQ(progress.finishes, 1);
    ASSERT_GT(progress.updates.size(), 16u);
    EXPECT_TRUE(std::is_sorted(progress.updates.begin(), progress.updates.end()));
    EXPECT_GE(progress.updates.front(), 1);
    EXPECT_EQ(progress.updates.back(), lineCount);

    // One more time than rows for the time-0 initial row. The last time is 20000 × 0.25 = 5000.
    ASSERT_EQ(viewer.Results.Times.size(), times.size() + 1);
    EXPECT_EQ(viewer.Results.Times.back(), 5000);
    const Constituent& last = *viewer.Results.ConstituentResults[1];
    EXPECT_EQ(last.SedimentSeries.back(), Rounded(run->Constituents[1]->SedimentSeries.back()));
    EXPECT_EQ(viewer.Results.SolidsInBed.back(), Rounded(run->BedSolidsSeries.back()));
}

// The three-field header fails the read. Start still reports the file's single line, Finish is
// still called once, and the read error is logged.
TEST(ReadResultsTest, ClosesItsProgressOnFailure)
{
    TempDir folder;
    WriteTextFile(folder.file("bad.ac2"), "10.000000,m,2\r\n");
    ModelData viewer;
    ProgressRecorder progress;
    ErrorLog log;
    EXPECT_FALSE(viewer.ReadResults(wxString::FromUTF8(folder.file("bad.st1")), "", &progress));
    EXPECT_EQ(progress.starts, std::vector<int>{1});
    EXPECT_EQ(progress.finishes, 1);
    EXPECT_EQ(log.Errors, std::vector<std::string>{kReadError});
}

}  // namespace
