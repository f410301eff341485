// Batch mode: rivomdl without a display reports on standard error and stops on SIGINT or SIGTERM
// as if Cancel had been pressed.
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>

#include "tests/model/ModelProgram.h"
#include "tests/model/ProjectText.h"
#include "tests/support/Files.h"

namespace {

TEST(BatchMode, StopSignalsCancelTheRunDuringTheTimeLoop)
{
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        ModelProgram program(Face::Batch);
        const std::string project = program.AddFixture("long-run.st1");
        auto child = program.Start({project});
        // Every time step rewrites matrix.txt in the working folder: the loop is running.
        ASSERT_TRUE(WaitForFile(program.Path("matrix.txt"), 60));

        child->Signal(signal);

        EXPECT_EQ(child->Wait(60), kExitCancelled);
        EXPECT_FALSE(FileExists(ErrorFileFor(project)));
        EXPECT_FALSE(FileExists(program.Path("model_error.ste")));
        EXPECT_FALSE(FileExists(program.Path("long-run.ac2")));
        EXPECT_EQ(child->Stderr(), "rivomdl: cancelled\n");
    }
}

TEST(BatchMode, TheWindowSystemIsNeverLoaded)
{
    ModelProgram program(Face::Batch);
    auto child = program.Start({program.AddFixture("long-run.st1")});
    ASSERT_TRUE(WaitForFile(program.Path("matrix.txt"), 60));

    const std::string maps = ReadTextFile("/proc/" + std::to_string(child->Pid()) + "/maps");

    ASSERT_NE(maps.find("libwx_baseu"), std::string::npos) << "not the program's own map";
    for (const char* library : {"libwx_gtk", "libgtk", "libgdk", "libX11"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library;
    child->Signal(SIGTERM);
    EXPECT_EQ(child->Wait(60), kExitCancelled);
}

TEST(BatchMode, TheLastLineSaysHowTheRunEnded)
{
    ModelProgram program(Face::Batch);
    const std::string good = program.AddFixture("small.st1");
    const std::string bad = program.AddProject("bad.st1", WithElement(Fixture("small.st1"), "TotalTime", "0"));

    // Standard error is a file here: no progress line, only the messages and the outcome.
    EXPECT_EQ(program.Run({bad}).err, "rivomdl: The total simulation time must be greater than zero.\n"
                                      "rivomdl: run failed, see " + program.Path("bad.ste") + "\n");
    EXPECT_EQ(program.Run({good}).err, "rivomdl: results written to " + program.Path("small.ac2") + "\n");
    EXPECT_EQ(program.Run({}).err, "rivomdl: An appropriate data file name was not given.\n"
                                   "rivomdl: run failed, see " + program.Path("model_error.ste") + "\n");
    // The failure of the first run outlives the runs after it.
    EXPECT_EQ(program.ErrorMessages(program.Path("bad.ste")),
              std::vector<std::string>{"The total simulation time must be greater than zero."});
}

TEST(BatchMode, ADisplayThatCannotBeReachedMeansBatchMode)
{
    ModelProgram program(Face::Batch);
    const std::string project = program.AddFixture("small.st1");
    ProcessOptions options = program.Options();
    options.setEnv.push_back({"DISPLAY", ":12345"});

    const ProcessResult result = RunProcess({program.ProgramPath(), project}, options);

    EXPECT_EQ(result.exitCode, kExitCompleted) << result.err;
    EXPECT_EQ(result.err, "rivomdl: results written to " + program.Path("small.ac2") + "\n");
}

TEST(BatchMode, ATerminalSeesOneUpdatingProgressLine)
{
    ModelProgram program(Face::Batch);
    const std::string project = program.AddFixture("small.st1");
    // script(1) gives the program a terminal and copies what it writes to our standard output.
    const std::string command = "cd " + program.Folder() + " && env -u DISPLAY -u WAYLAND_DISPLAY HOME=" +
                                program.Folder() + " ./rivomdl small.st1";

    const ProcessResult result = RunProcess({"/usr/bin/script", "-qec", command, "/dev/null"});

    EXPECT_EQ(result.exitCode, kExitCompleted) << result.out;
    const std::string& out = result.out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << "the progress line, then the outcome: " << out;
    EXPECT_NE(out.find("\r100%  Simulation time = 2.00 days, Time step = 0.2500 days"), std::string::npos) << out;
    EXPECT_NE(out.find("rivomdl: results written to " + program.Path("small.ac2")), std::string::npos) << out;
}

}  // namespace
