// Rows formatted as a run records them, spilled to disk and written into the results file: the
// same bytes as the file written from the rows held in memory.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "data/ResultsSpool.h"
#include "tests/data/results/ResultsFixture.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// A row of `nodes` values of every sign and scale, with zeros and the forms "%G" switches between.
NodeRow RandomRow(std::mt19937_64& random, size_t nodes)
{
    std::uniform_real_distribution<double> decades(-9, 9);
    NodeRow row(nodes);
    for (size_t i = 0; i < nodes; ++i)
        row[i] = i % 17 == 0 ? 0.0 : (i % 3 ? 1 : -1) * std::pow(10.0, decades(random));
    return row;
}

// The fixture's finished run with `rows` rows of `segments` + 1 values in every series.
std::unique_ptr<ModelData> RunOf(const std::string& path, int segments, size_t rows)
{
    std::vector<double> times(rows);
    for (size_t k = 0; k < rows; ++k)
        times[k] = 0.25 * static_cast<double>(k + 1);
    auto run = MakeFinishedRun(path, times);
    run->NumberOfSegments = segments;
    std::mt19937_64 random(static_cast<unsigned>(segments * 7 + rows));
    const auto nodes = static_cast<size_t>(segments + 1);
    for (auto& c : run->Constituents)
        for (NodeSeries* series : {&c->WaterSeries, &c->SedimentSeries})
            for (NodeRow& row : *series)
                row = RandomRow(random, nodes);
    for (NodeSeries* series : {&run->SuspendedSolidsSeries, &run->BedSolidsSeries})
        for (NodeRow& row : *series)
            row = RandomRow(random, nodes);
    return run;
}

// Records the run's rows into `spool` as the time loop does, then forgets them.
void SpoolAndForget(ModelData& run, ResultsSpool& spool)
{
    const size_t constituents = run.Constituents.size();
    for (size_t k = 0; k < run.Results.Times.size(); ++k) {
        const double time = run.Results.Times[k];
        for (size_t c = 0; c < constituents; ++c)
            spool.AddRow(c, time, run.Constituents[c]->WaterSeries[k], &run.Constituents[c]->SedimentSeries[k]);
        spool.AddRow(constituents, time, run.SuspendedSolidsSeries[k], nullptr);
        spool.AddRow(constituents + 1, time, run.BedSolidsSeries[k], nullptr);
    }
    for (auto& c : run.Constituents) {
        c->WaterSeries.clear();
        c->SedimentSeries.clear();
    }
    run.SuspendedSolidsSeries.clear();
    run.BedSolidsSeries.clear();
}

TEST(ResultsSpoolTest, WritesTheSameFileAsTheRowsInMemory)
{
    const struct {
        const char* label;
        int segments;
        size_t rows;
    } cases[] = {
        {"a few rows, nothing spilled", 10, 3},
        {"no rows", 10, 0},
        {"many rows, each block spilled several times", 40, 4000},
        {"rows longer than a part, spilled mid-row", 3000, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir folder;
        const auto inMemory = RunOf(folder.file("memory.ac2"), c.segments, c.rows);
        ASSERT_TRUE(inMemory->WriteResults());

        const auto spooled = RunOf(folder.file("spooled.ac2"), c.segments, c.rows);
        ResultsSpool spool(spooled->ResultsPath, spooled->Constituents.size() + 2);
        SpoolAndForget(*spooled, spool);
        ASSERT_TRUE(spooled->WriteResults(&spool));

        const std::string expected = ReadTextFile(folder.file("memory.ac2"));
        EXPECT_EQ(ReadTextFile(folder.file("spooled.ac2")), expected);
        // Only the two results files: the spilled text leaves nothing behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
    }
}

// Rows that could not be spilled must not make a results file with rows missing: the run's
// file is not written and the error file says which and why.
TEST(ResultsSpoolTest, AFailedSpillWritesNoResults)
{
    TempDir folder;
    const std::string resultsFolder = folder.file("out");
    std::filesystem::create_directory(resultsFolder);
    const std::string path = resultsFolder + "/run.ac2";
    const auto run = RunOf(path, 40, 4000);
    ResultsSpool spool(run->ResultsPath, run->Constituents.size() + 2);
    std::filesystem::remove(resultsFolder);  // the spill has nowhere to go
    SpoolAndForget(*run, spool);
    EXPECT_NE(spool.Error(), 0);
    std::filesystem::create_directory(resultsFolder);

    ErrorLog log;
    EXPECT_FALSE(run->WriteResults(&spool));
    EXPECT_FALSE(FileExists(path));
    ASSERT_EQ(log.Errors.size(), 1u);
    EXPECT_NE(log.Errors[0].find("run.ac2: No such file or directory"), std::string::npos) << log.Errors[0];
}

}  // namespace
