// Runs started at the same time in one folder, from one program folder: each keeps its own
// outcome, messages and results, and the solver record they share by name is never a mixture.
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

#include "tests/model/ModelProgram.h"
#include "tests/model/ProjectText.h"
#include "tests/support/Files.h"

namespace {

struct PlannedRun {
    std::string name;
    std::string project;   // text of the project file
    std::string message;   // the one message of a failing run; empty for a good one
    int nodes = 0;         // nodes per results row of a good run
};

// A good run of the small fixture with its own number of segments and enough steps to overlap
// the others.
PlannedRun GoodRun(const std::string& name, int segments)
{
    std::string text = WithElement(Fixture("small.st1"), "NumberOfSegments", std::to_string(segments));
    text = WithElement(text, "TimeStep", "0.002");
    // Entered segments gain one beyond the farthest location: N + 1 nodes.
    return {name, text, "", segments + 2};
}

PlannedRun FailingRun(const std::string& name, const std::string& element, const std::string& value,
               const std::string& message)
{
    return {name, WithElement(Fixture("small.st1"), element, value), message, 0};
}

// matrix.txt of one system: each of its L lines holds L coefficients and the right-hand side.
void ExpectOneWholeMatrix(const std::string& path)
{
    const std::vector<std::string> lines = SplitLines(ReadTextFile(path));
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        std::istringstream numbers(line);
        size_t count = 0;
        for (double value; numbers >> value;)
            ++count;
        EXPECT_EQ(count, lines.size() + 1) << line;
    }
}

TEST(SimultaneousRuns, EightRunsInOneFolderEachKeepTheirOwnOutcome)
{
    ModelProgram program(Face::Batch);
    const std::vector<PlannedRun> runs = {
        GoodRun("good4", 4),
        FailingRun("step", "TimeStep", "0", "The simulation time step must be greater than zero."),
        GoodRun("good7", 7),
        FailingRun("porosity", "SedimentPorosity", "1.5", "The sediment porosity must be between 0 and 1."),
        GoodRun("good10", 10),
        FailingRun("total", "TotalTime", "0", "The total simulation time must be greater than zero."),
        GoodRun("good13", 13),
        FailingRun("units", "TimeStepUnits", "fortnight",
                   "A unit conversion error occurred while converting fortnight to day."),
    };
    std::vector<std::string> paths;
    for (const PlannedRun& run : runs)
        paths.push_back(program.AddProject(run.name + ".st1", run.project));

    std::vector<std::unique_ptr<ChildProcess>> children;
    for (const std::string& path : paths)
        children.push_back(program.Start({path}));

    for (size_t i = 0; i < runs.size(); ++i) {
        const PlannedRun& run = runs[i];
        SCOPED_TRACE(run.name);
        const int status = children[i]->Wait(240);
        const std::string err = children[i]->Stderr();
        const std::string results = program.Path(run.name + ".ac2");
        if (run.message.empty()) {
            EXPECT_EQ(status, kExitCompleted) << err;
            EXPECT_EQ(err, "rivomdl: results written to " + results + "\n");
            EXPECT_FALSE(FileExists(ErrorFileFor(paths[i])));
            const ResultsFile file = ReadResultsFile(results);
            ASSERT_EQ(file.header.size(), 5u);
            EXPECT_EQ(file.header[2], std::to_string(run.nodes));
        } else {
            EXPECT_EQ(status, kExitFailed) << err;
            EXPECT_EQ(program.ErrorMessages(ErrorFileFor(paths[i])), std::vector<std::string>{run.message});
            EXPECT_EQ(err, "rivomdl: " + run.message + "\nrivomdl: run failed, see " + ErrorFileFor(paths[i]) + "\n");
            EXPECT_FALSE(FileExists(results));
        }
    }
    EXPECT_FALSE(FileExists(program.Path("model_error.ste")));
    ExpectOneWholeMatrix(program.Path("matrix.txt"));
    for (const auto& entry : std::filesystem::directory_iterator(program.Folder()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
}

}  // namespace
