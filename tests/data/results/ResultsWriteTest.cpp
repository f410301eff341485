// The results file as a run writes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wx/log.h>

#include "tests/data/results/ResultsFixture.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// The records of the file, each without the CR LF that must end it.
std::vector<std::string> Records(const std::string& text)
{
    // A block separator "\n\r\n" becomes a record holding just "\n". Any text after the last CR LF
    // fails the final check.
    std::vector<std::string> records;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        records.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last CR LF";
    return records;
}

std::string Repeat(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// Writes `first` and then every value of `values` and `more`, each after a comma in "%G" form.
// This is the layout of a time followed by water and sediment values.
std::string Row(double first, const NodeRow& values, const NodeRow& more = {})
{
    std::string row = PrintfG(first);
    for (const NodeRow* part : {&values, &more})
        for (double value : *part)
            row += "," + PrintfG(value);
    return row;
}

// One more field than commas, so an empty row still counts as one field.
size_t FieldCount(const std::string& row)
{
    return static_cast<size_t>(std::count(row.begin(), row.end(), ',')) + 1;
}

TEST(WriteResultsTest, WritesTheRunRecordByRecord)
{
    TempDir folder;
    const std::string path = folder.file("run.ac2");
    const auto run = MakeFinishedRun(path);
    ASSERT_TRUE(run->WriteResults());
    const std::string text = ReadTextFile(path);
    const std::vector<std::string> records = Records(text);

    // Segment length and total time are written with six decimals; the node count is kSegments + 1
    // = 11.
    std::vector<std::string> expected = {"150.500000,m,11,3.500000,day"};
    for (const auto& c : run->Constituents) {
        expected.push_back(c->ConstituentName.utf8_string());
        // Each constituent's time-0 row holds the upstream concentration, the 10 segment water
        // values and the 11 sediment values.
        expected.push_back("0," + Row(c->UpstreamConcentrationAtTimeZero,
                                      NodeRow(kSegments, c->InitialConcentrationInWater),
                                      NodeRow(kSegments + 1, c->InitialConcentrationInSediment)));
        for (size_t k = 0; k < 3; ++k)
            expected.push_back(Row(run->Results.Times[k], c->WaterSeries[k], c->SedimentSeries[k]));
        expected.push_back("\n");
    }
    expected.push_back("Suspended Solids");
    expected.push_back("0,25.5" + Repeat(",20", kSegments));
    for (size_t k = 0; k < 3; ++k)
        expected.push_back(Row(run->Results.Times[k], run->SuspendedSolidsSeries[k]));
    expected.push_back("\n");
    expected.push_back("Solids in Bed");
    expected.push_back("0" + Repeat(",780000", kSegments + 1));
    for (size_t k = 0; k < 3; ++k)
        expected.push_back(Row(run->Results.Times[k], run->BedSolidsSeries[k]));
    expected.push_back("\n");
    EXPECT_EQ(records, expected);

    // 1 header + 2 constituents × 6 records (name, initial row, 3 rows, separator) + 2 solids
    // blocks × 6 = 25.
    ASSERT_EQ(records.size(), 25u);
    EXPECT_EQ(records[2], "0,0.5" + Repeat(",0.002", kSegments) + Repeat(",1.23457E+06", kSegments + 1));
    EXPECT_EQ(records[9].substr(0, 26), "1,-0.007,-0.0035,-0.002333");
    // Constituent rows hold 1 time + 11 water + 11 sediment = 23 fields. Solids rows hold 1 + 11 =
    // 12.
    for (size_t r : {2, 3, 4, 5, 8, 9, 10, 11})
        EXPECT_EQ(FieldCount(records[r]), 23u) << records[r];
    for (size_t r : {14, 15, 20, 21})
        EXPECT_EQ(FieldCount(records[r]), 12u) << records[r];

    // Apart from the CR LF ends, a line feed only ever stands alone in a separator.
    size_t separators = 0;
    // A bare line feed must either begin a "\n\r\n" separator, which is skipped by 2 so its own CR
    // LF is not checked again, or follow a '\r'.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        if (text.compare(at, 3, "\n\r\n") == 0)
            ++separators, at += 2;
        else
            EXPECT_EQ(text[at - 1], '\r') << "bare line feed at " << at;
    }
    // Four separators, one after each of the two constituents and the two solids blocks.
    EXPECT_EQ(separators, 4u);
}

// The 100000-byte older file is longer than the new results, so any leftover tail would make the
// two files differ.
TEST(WriteResultsTest, ReplacesAnOlderFile)
{
    TempDir folder;
    const std::string path = folder.file("run.ac2");
    WriteTextFile(path, std::string(100000, 'x'));
    ASSERT_TRUE(MakeFinishedRun(path)->WriteResults());
    const std::string replaced = ReadTextFile(path);

    const std::string fresh = folder.file("fresh.ac2");
    ASSERT_TRUE(MakeFinishedRun(fresh)->WriteResults());
    EXPECT_EQ(replaced, ReadTextFile(fresh));
}

TEST(WriteResultsTest, FailsWithoutLeavingAFile)
{
    TempDir folder;
    const struct {
        const char* label;
        std::string path;
        bool rowWithoutTime;
    } cases[] = {
        {"folder missing", folder.file("missing/run.ac2"), false},
        {"path is a folder", folder.path(), false},
        {"a row has no time", folder.file("run.ac2"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto run = MakeFinishedRun(c.path);
        if (c.rowWithoutTime)
            run->Results.Times.pop_back();
        EXPECT_FALSE(run->WriteResults());
        EXPECT_FALSE(FileExists(c.path));
    }
}

// A write cut off by the file size limit (as on a full disk) must neither leave a file that
// would read back as shorter results nor destroy the results of an earlier run; the error file
// learns which file failed and why.
TEST(WriteResultsTest, CutOffWriteKeepsTheEarlierResults)
{
    TempDir folder;
    const std::string path = folder.file("run.ac2");
    const std::string earlier = "0.000000,m,6,3.000000,day\r\n";
    WriteTextFile(path, earlier);
    std::vector<double> times(20000);
    for (size_t k = 0; k < times.size(); ++k)
        times[k] = static_cast<double>(k + 1);
    const auto run = MakeFinishedRun(path, times);
    const std::string messages = folder.file("messages.txt");

    // The file size limit and the redirected log affect only the child process. The parent checks
    // the outcome from the exit status and files.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::FILE* log = std::fopen(messages.c_str(), "w");
        delete wxLog::SetActiveTarget(new wxLogStderr(log));
        // With SIGXFSZ ignored, passing the limit makes the write fail with "File too large"
        // instead of killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // A 1 MiB limit, which 20000 rows of 23 fields for each constituent exceed.
        const rlimit limit{1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool written = run->WriteResults();
        wxLog::FlushActive();
        std::fclose(log);
        // _exit ends the child without running the test framework's teardown again; status 3 marks
        // a failed write.
        _exit(written ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_EQ(ReadTextFile(path), earlier);
    EXPECT_NE(ReadTextFile(messages).find("The results file could not be written (" + path +
                                          ": File too large)."),
              std::string::npos)
        << ReadTextFile(messages);
    // Only run.ac2 and messages.txt may remain in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2) << "no temporary file is left behind";
}

}  // namespace
