// The installed rivomdl, started from a folder that has nothing to do with the installation: it
// finds its data under share/rivo, writes only the project's results and the user's folder, and
// answers --help and --version like rivoui does.
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>

#include "tests/install/Installation.h"
#include "tests/support/Files.h"

namespace {

namespace fs = std::filesystem;

// The exit status of a failed rivomdl run, as the failure and stray-option tests below check it.
constexpr int kExitFailed = 255;

// The build tree's own rivomdl, on a private copy, so that its error file is the test's own.
std::string ResultsOfTheBuiltModel(const std::string& project)
{
    TempDir folder;
    // The conversion table is copied beside the program, as a build tree keeps it, so the copied
    // program finds its data in its own folder.
    fs::copy_file(BinPath("rivomdl"), folder.file("rivomdl"));
    fs::copy_file(BinPath("halvconv.csv"), folder.file("halvconv.csv"));
    fs::copy_file(project, folder.file("project.st1"));
    ProcessOptions options;
    options.workingDir = folder.path();
    options.setEnv = {{"HOME", folder.path()}, {"RIVO_MATRIX_DUMP", "0"}};
    options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    const ProcessResult run = RunProcess({folder.file("rivomdl"), "project.st1"}, options);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Missing results become an empty string, so the comparison with the installed run fails
    // rather than throwing.
    return FileExists(folder.file("project.ac2")) ? ReadTextFile(folder.file("project.ac2")) : "";
}

class InstalledExample : public testing::TestWithParam<const char*> {};

TEST_P(InstalledExample, RunsFromAnUnrelatedFolderAndWritesNothingIntoTheInstallation)
{
    Installation installed;
    const std::string name = GetParam();
    const std::string shipped = installed.Path("share/doc/rivo/examples/" + name + ".st1");
    ASSERT_TRUE(FileExists(shipped));
    fs::copy_file(shipped, installed.Work() + "/" + name + ".st1");
    // The snapshot is taken after the example is copied into Work, which lies outside the stage,
    // so only rivomdl's own writes below the prefix can change the set.
    const auto before = installed.Snapshot();

    const ProcessResult run = installed.Run("rivomdl", {name + ".st1"});

    const std::string results = installed.Work() + "/" + name + ".ac2";
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "rivomdl: results written to " + results + "\n");
    ASSERT_TRUE(FileExists(results));
    // The installed program must give results identical to the build tree's program on the same
    // shipped project.
    EXPECT_EQ(ReadTextFile(results), ResultsOfTheBuiltModel(shipped));
    EXPECT_FALSE(FileExists(installed.Work() + "/" + name + ".ste")) << "a good run has nothing to report";
    EXPECT_EQ(installed.Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Shipped, InstalledExample,
                         testing::Values("creek-sorbing-organic", "river-volatile-solvent",
                                         "stream-metal-loading"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // Parameter names may hold only letters, digits and underscores, so
                             // "creek-sorbing-organic" becomes "creeksorbingorganic".
                             std::erase(name, '-');
                             return name;
                         });

// The prefix is writable here, as /usr is for root: the error file still goes to the user's folder.
TEST(InstalledModel, FailureIsReportedInTheUserFolderNotTheInstallation)
{
    Installation installed;
    const auto before = installed.Snapshot();

    const ProcessResult run = installed.Run("rivomdl", {"missing.st1"});

    // Run sets XDG_DATA_HOME to UserData, so the error file is expected in its Rivo subfolder.
    const std::string errorFile = installed.UserData() + "/Rivo/model_error.ste";
    EXPECT_EQ(run.exitCode, kExitFailed);
    EXPECT_EQ(run.err, "rivomdl: An appropriate data file name was not given.\n"
                       "rivomdl: run failed, see " + errorFile + "\n");
    ASSERT_TRUE(FileExists(errorFile));
    EXPECT_NE(ReadTextFile(errorFile).find("Error: An appropriate data file name was not given."),
              std::string::npos);
    EXPECT_EQ(installed.Snapshot(), before);
}

struct InfoCase {
    const char* Program;
    const char* Option;
    const char* Expected;  // the whole answer, or its first line for --help
};

// Makes gtest print a case as, for example, "rivomdl --help" instead of the struct's raw bytes.
void PrintTo(const InfoCase& c, std::ostream* out)
{
    *out << c.Program << " " << c.Option;
}

class InstalledInfoOption : public testing::TestWithParam<InfoCase> {};

// Without a display: an answer that started a window or a run could not end well here.
TEST_P(InstalledInfoOption, AnswersOnStandardOutputAndExits)
{
    Installation installed;
    const InfoCase& info = GetParam();

    const ProcessResult run = installed.Run(info.Program, {info.Option});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The --version answer must match exactly, trailing newline included. For --help only the
    // first line is pinned.
    if (std::string(info.Option) == "--version")
        EXPECT_EQ(run.out, info.Expected);
    else
        EXPECT_EQ(SplitLines(run.out).at(0), info.Expected);
}

// InfoCase holds raw pointers, so these strings live at namespace scope. Being defined above the
// instantiation, they are built first and their c_str() stays valid while the cases are used.
const std::string kModelVersion = std::string("rivomdl (Rivo) ") + RIVO_VERSION + "\n";
const std::string kEditorVersion = std::string("rivoui (Rivo) ") + RIVO_VERSION + "\n";

INSTANTIATE_TEST_SUITE_P(
    BothPrograms, InstalledInfoOption,
    testing::Values(InfoCase{"rivomdl", "--help", "Usage: rivomdl PROJECT.st1 [1]"},
                    InfoCase{"rivomdl", "--version", kModelVersion.c_str()},
                    InfoCase{"rivoui", "--help", "Usage: rivoui [PROJECT.st1 | RESULTS.ac2]"},
                    InfoCase{"rivoui", "--version", kEditorVersion.c_str()}),
    [](const testing::TestParamInfo<InfoCase>& info) {
        // Option[2] is the first letter after "--": 'h' gives names such as "rivomdlHelp", and any
        // other letter gives "Version".
        return std::string(info.param.Program) + (info.param.Option[2] == 'h' ? "Help" : "Version");
    });

TEST(InstalledModel, AProjectNamedLikeAnOptionRunsWhenGivenWithItsFolder)
{
    Installation installed;
    fs::copy_file(installed.Path("share/doc/rivo/examples/creek-sorbing-organic.st1"),
                  installed.Work() + "/--help");

    // The leading "./" makes the argument a path, so rivomdl runs the project named --help instead
    // of answering it. An empty standard output shows that no usage text was printed.
    const ProcessResult run = installed.Run("rivomdl", {"./--help"});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(FileExists(installed.Work() + "/--help.ac2"));
}

TEST(InstalledModel, AnOptionBesideOtherArgumentsIsAProjectPath)
{
    Installation installed;

    // With "1" beside it, --version is not answered as an option: it is taken as a project path
    // that does not exist, and the run fails with nothing on standard output.
    const ProcessResult run = installed.Run("rivomdl", {"--version", "1"});

    EXPECT_EQ(run.exitCode, kExitFailed);
    EXPECT_EQ(run.out, "");
}

}  // namespace
