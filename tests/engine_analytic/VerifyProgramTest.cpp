// The real rivoverify: every case passes on this build, the table ends with its count, and the
// report holds the table and a figure per case, drawn by the real gnuplot.
#include <filesystem>
#include <gtest/gtest.h>

#include "tests/support/Files.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace {

// The count 24 is checked twice, in the summary line and in the number of PNG files, so adding or
// removing a verification case must change both numbers here.
TEST(VerifyProgram, EveryCasePassesAndTheReportHasAFigurePerCase)
{
    TempDir folder;
    const std::string out = folder.file("report");
    const ProcessResult result = RunProcess({BinPath("rivoverify"), "--out", out});
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("\n24 passed, 0 failed\n"), std::string::npos) << result.out;
    const std::string report = ReadTextFile(out + "/report.md");
    EXPECT_NE(report.find("| case | grids | largest error per grid | observed orders | expected | closure | result |"),
              std::string::npos);
    int figures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        if (entry.path().extension() != ".png")
            continue;
        ++figures;
        const std::string png = ReadTextFile(entry.path().string());
        // A PNG file begins with one non-text byte followed by the letters "PNG", so the check
        // skips byte 0 and compares the next three.
        EXPECT_EQ(png.substr(1, 3), "PNG") << entry.path();
        // Each figure must be linked from the report by its bare file name, as the target of a
        // Markdown link or image.
        EXPECT_NE(report.find("](" + entry.path().filename().string() + ")"), std::string::npos) << entry.path();
        // Each PNG must have an SVG with the same stem beside it.
        EXPECT_TRUE(std::filesystem::exists(entry.path().parent_path() / (entry.path().stem().string() + ".svg")));
    }
    EXPECT_EQ(figures, 24);
}

TEST(VerifyProgram, AnUnknownArgumentIsAUsageError)
{
    // Any argument other than --out is refused before anything runs: exit code 2 and exactly the
    // one usage line on standard error.
    const ProcessResult result = RunProcess({BinPath("rivoverify"), "--bogus"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, "usage: rivoverify [--out FOLDER]\n");
}

TEST(VerifyProgram, AReportFolderThatCannotBeMadeIsReported)
{
    TempDir folder;
    WriteTextFile(folder.file("taken"), "a file, not a folder\n");
    const ProcessResult result = RunProcess({BinPath("rivoverify"), "--out", folder.file("taken/report")});
    EXPECT_EQ(result.exitCode, 2);
    // rfind with position 0 only tests that the error begins with the program name and the path it
    // could not make. The rest of the message is left free.
    EXPECT_EQ(result.err.rfind("rivoverify: " + folder.file("taken/report"), 0), 0u) << result.err;
}

}  // namespace
