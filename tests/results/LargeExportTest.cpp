// The 106 MiB results file exported to tidy CSV and to NetCDF by rivoresults, which holds at most
// twice the file's size in memory while doing it.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <wx/filename.h>

#include "tests/results/LargeResultsFile.h"
#include "tests/support/Files.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace {

// The largest resident size of any child this process has waited for, in bytes.
long long LargestChildBytes()
{
    // RUSAGE_CHILDREN takes the peak over every waited-for child so far, including earlier tests'
    // runs; on Linux ru_maxrss is in kilobytes, hence × 1024.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

class LargeExportTest : public testing::Test {
protected:
    // Each test writes its own large file and records its size in bytes as the memory bound.
    void SetUp() override
    {
        WriteLargeResults(wxString::FromUTF8(folder_.file("large.st1")));
        results_ = folder_.file("large.ac2");
        size_ = static_cast<long long>(wxFileName::GetSize(wxString::FromUTF8(results_)).GetValue());
    }

    TempDir folder_;
    std::string results_;
    long long size_ = 0;
};

TEST_F(LargeExportTest, TidyCsvOfEveryValueWithinTwiceTheFileSize)
{
    const std::string out = folder_.file("large.csv");
    const ProcessResult run = RunProcess({BinPath("rivoresults"), "table", results_, "--constituent", "Compound 3",
                                          "--medium", "sediment", "--units", "mg/L", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Measured straight after the export, before wc or tail run.
    EXPECT_LT(LargestChildBytes(), 2 * size_);
    const ProcessResult lines = RunProcess({"/usr/bin/wc", "-l", out});
    // wc -l prints the count before a space; the expected count is one header line plus one line
    // per time and node, (kRows + 1) × (kSegments + 1).
    EXPECT_EQ(lines.out.substr(0, lines.out.find(' ')), std::to_string(1 + (kRows + 1) * (kSegments + 1)));
    const ProcessResult last = RunProcess({"/usr/bin/tail", "-n", "1", out});
    // rfind with position 0 returning 0 means the last line starts with the prefix.
    EXPECT_EQ(last.out.rfind("1600,9995,1000,sediment,Compound 3,total,mg/L,", 0), 0u) << last.out;
}

TEST_F(LargeExportTest, NetcdfOfEverySeriesWithinTwiceTheFileSize)
{
    const std::string out = folder_.file("large.nc");
    const ProcessResult run = RunProcess({BinPath("rivoresults"), "netcdf", results_, out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_LT(LargestChildBytes(), 2 * size_);
    const ProcessResult header = RunProcess({"/usr/bin/ncdump", "-h", out});
    // ncdump -h prints only the header, enough to check the three dimension sizes.
    EXPECT_NE(header.out.find("time = 1601 ;"), std::string::npos) << header.out;
    EXPECT_NE(header.out.find("node = 1001 ;"), std::string::npos);
    EXPECT_NE(header.out.find("constituent = 3 ;"), std::string::npos);
}

}  // namespace
