/*
 * Builds a results file on disk from generated CSV-like text and starts the rivoresults binary,
 * for tests that compare command-line output with the editor's. WriteViewedFiles writes a header
 * line, one block per constituent and two solids blocks, then writes the fixture project beside
 * them. RunResultsCommand puts the binary's path in front of the given arguments.
 */
#include "tests/results/CommandLineFiles.h"

#include <gtest/gtest.h>

#include "tests/results/ResultsFixture.h"
#include "tests/support/Files.h"

namespace {

// One row: the time, five water values factor × (t + i) truncated to int, then five bed values the
// same way with bedFactor, ending in CRLF; for t = 2 and factor 2 the water part is 4,6,8,10,12
// and the bed part 40,60,80,100,120.
std::string Row(int t, double factor, double bedFactor)
{
    std::string row = std::to_string(t);
    for (int i = 0; i < 5; ++i)
        row += "," + std::to_string(static_cast<int>(factor * (t + i)));
    for (int i = 0; i < 5; ++i)
        row += "," + std::to_string(static_cast<int>(bedFactor * (t + i)));
    return row + "\r\n";
}

// Four rows, for times 0 to 3, each holding five copies of `value`; the block ends with the same
// "\n\r\n" separator as the constituent blocks.
std::string SolidsBlock(const std::string& title, const std::string& value)
{
    std::string block = title + "\r\n";
    for (int t = 0; t < 4; ++t)
        block += std::to_string(t) + "," + value + "," + value + "," + value + "," + value + "," + value + "\r\n";
    return block + "\n\r\n";
}

}  // namespace

std::string WriteViewedFiles(const std::string& folder)
{
    std::string text = "100.000000,m,5,3.000000,day\r\n";
    for (const auto& [name, factor] : {std::pair{"Benzene", 1.0}, std::pair{"Toluene", 2.0}}) {
        text += std::string(name) + "\r\n";
        for (int t = 0; t < 4; ++t)
            text += Row(t, factor, 10 * factor);
        text += "\n\r\n";
    }
    text += SolidsBlock("Suspended Solids", "1000") + SolidsBlock("Solids in Bed", "500000");
    const std::string results = folder + "/viewed.ac2";
    WriteTextFile(results, text);
    // EXPECT rather than ASSERT, so a failed project write is reported and the results path is
    // still returned.
    EXPECT_TRUE(MakeViewedProject()->WriteProjectFile(wxString::FromUTF8(folder + "/viewed.st1")));
    return results;
}

ProcessResult RunResultsCommand(const std::vector<std::string>& arguments, const ProcessOptions& options)
{
    std::vector<std::string> argv{BinPath("rivoresults")};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProcess(argv, options);
}
