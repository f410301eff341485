/*
 * Parameterised tests that run ParseCommandLine over argument vectors, each beginning with the
 * program path, and compare the returned request's start mode, file argument, results-file flag
 * and three framework fields with the case. The second argument to ParseCommandLine is the start
 * folder, and relative paths are resolved against it. In the cases, an argument vector of five or
 * six words stays interactive with the first argument as its file, and one of seven words enters a
 * framework mode picked by the case-sensitive first argument.
 */
#include <gtest/gtest.h>

#include "editor/CommandLine.h"
#include "tests/editor/WxPrinting.h"

namespace {

// One row of the table: the arguments given and every part of the request expected from them.
struct CommandLineCase {
    const char* name;
    std::vector<wxString> args;
    StartMode mode;
    wxString file;
    // Set only in the case where a results file with the AC2 extension, in any case, is replaced
    // by the project of the same stem with a lowercase st1 extension.
    bool results;
    // Left empty for interactive starts; in framework starts it holds the second and third
    // arguments as the two bases and the sixth as the tag, while the fourth and fifth are not
    // checked.
    FrameworkArguments framework;
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, DecidesModeAndFile)
{
    const CommandLineCase& c = GetParam();
    const StartupRequest request = ParseCommandLine(c.args, "/home/ann/work");
    EXPECT_EQ(request.Mode, c.mode);
    EXPECT_EQ(request.FileArgument, c.file);
    EXPECT_EQ(request.ResultsFile, c.results);
    // Only these three framework fields are compared, so any other member of FrameworkArguments
    // may differ freely.
    EXPECT_EQ(request.Framework.BasePath, c.framework.BasePath);
    EXPECT_EQ(request.Framework.OutputBase, c.framework.OutputBase);
    EXPECT_EQ(request.Framework.ScenarioTag, c.framework.ScenarioTag);
}

// Also used as a second argument, where a repeated program path is dropped and the words after it
// are read as usual.
const wxString kProgram = "/opt/rivo/rivoui";

INSTANTIATE_TEST_SUITE_P(
    EditorArguments, CommandLineTest,
    testing::Values(
        CommandLineCase{"NoArgument", {kProgram}, StartMode::Interactive, "", false, {}},
        CommandLineCase{"ProjectAbsolute", {kProgram, "/data/creek.st1"}, StartMode::Interactive,
                        "/data/creek.st1", false, {}},
        CommandLineCase{"ProjectRelativeToStartFolder", {kProgram, "runs/creek.st1"},
                        StartMode::Interactive, "/home/ann/work/runs/creek.st1", false, {}},
        CommandLineCase{"ProjectExtensionIgnoresCase", {kProgram, "/w/CASE.ST1"},
                        StartMode::Interactive, "/w/CASE.ST1", false, {}},
        CommandLineCase{"ResultsFileOpensItsProject", {kProgram, "/w/case.AC2"},
                        StartMode::Interactive, "/w/case.st1", true, {}},
        CommandLineCase{"OtherFileIsTakenAsProject", {kProgram, "notes.xml"},
                        StartMode::Interactive, "/home/ann/work/notes.xml", false, {}},
        CommandLineCase{"FiveWordsStayInteractive", {kProgram, "/run", "base", "out", "x"},
                        StartMode::Interactive, "/run", false, {}},
        CommandLineCase{"RunMode", {kProgram, "/run", "/f/base", "/f/out", "a", "b", "tag"},
                        StartMode::FrameworkRun, "/run", false, {"/f/base", "/f/out", "tag"}},
        CommandLineCase{"RelativeFrameworkBasesFromTheStartFolder",
                        {kProgram, "/run", "site", "out/result", "a", "b", "tag"},
                        StartMode::FrameworkRun, "/run", false,
                        {"/home/ann/work/site", "/home/ann/work/out/result", "tag"}},
        CommandLineCase{"ViewMode", {kProgram, "/vwr", "/f/base", "/f/out", "a", "b", "tag"},
                        StartMode::FrameworkView, "/vwr", false, {"/f/base", "/f/out", "tag"}},
        CommandLineCase{"ModeWordIsCaseSensitive",
                        {kProgram, "/RUN", "/f/base", "/f/out", "a", "b", "t"},
                        StartMode::FrameworkEdit, "/RUN", false, {"/f/base", "/f/out", "t"}},
        CommandLineCase{"SixWordsWithProjectStayInteractive",
                        {kProgram, "/w/a.st1", "b", "c", "d", "e"}, StartMode::Interactive,
                        "/w/a.st1", false, {}},
        CommandLineCase{"RepeatedProgramPathIsShifted",
                        {kProgram, kProgram, "/run", "/f/base", "/f/out", "a", "b", "tag"},
                        StartMode::FrameworkRun, kProgram, false, {"/f/base", "/f/out", "tag"}}),
    [](const testing::TestParamInfo<CommandLineCase>& info) { return info.param.name; });

}  // namespace
