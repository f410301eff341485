// The framework's windowless run, "rivoui /run base output a b tag", through the real rivoui and
// rivomdl with no display: what it leaves for the framework, and what it leaves when it fails.

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

#include "tests/framework/FrameworkFiles.h"
#include "tests/support/Files.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A run whose water and bed concentration files (about 236 KiB each) outgrow a limit that its
// flux file (179 KiB), project and model results stay within.
constexpr int kLimitLocations = 40;
const char* const kLimitStep = "0.1";
const char* const kLimitKiB = "200";

class RunModeTest : public testing::Test {
protected:
    RunModeTest()
    {
        fs::create_directories(folder_);
        fs::create_directories(home_.file("run"));
    }

    // Runs the framework's command line without a display; returns the exit status.
    int Run(const std::vector<std::string>& unset = {"DISPLAY", "WAYLAND_DISPLAY"},
            const std::vector<std::pair<std::string, std::string>>& set = {})
    {
        ProcessOptions options;
        options.unsetEnv = unset;
        options.setEnv = {{"HOME", home_.path()}, {"XDG_RUNTIME_DIR", home_.file("run")}};
        options.setEnv.insert(options.setEnv.end(), set.begin(), set.end());
        options.workingDir = home_.path();
        const ProcessResult result =
            RunProcess({BinPath("rivoui"), "/run", base_, output_, "a", "b", "s1"}, options, 240);
        stderr_ = result.err;
        return result.exitCode;
    }

    std::string Errors() const
    {
        return FileExists(output_ + ".err") ? ReadTextFile(output_ + ".err") : "";
    }

    std::vector<std::string> FilesLeft() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TempDir home_;
    TempDir files_;
    // Blanks, quotes and a command substitution in the path: none of it may run anything.
    const std::string folder_ = files_.file("runs 'a' \"b\" $(touch INJECTED)");
    const std::string base_ = folder_ + "/site";
    const std::string output_ = folder_ + "/result";
    std::string stderr_;
};

std::string WithRecords(const std::vector<std::string>& replacements)
{
    auto own = OwnRecords();
    for (const std::string& record : replacements)
        Replace(own, record);
    return Section("s1", own) + ConstituentSections() + SiteModel();
}

TEST_F(RunModeTest, HandsTheResultsToTheFrameworkWithoutADisplay)
{
    WriteTextFile(base_ + ".gid", SiteInput());
    WriteTextFile(base_ + ".wff", UpstreamFlux());
    WriteTextFile(base_ + ".ac2", "Data exists...\r\n");

    ASSERT_EQ(Run(), 0) << Errors() << stderr_;

    EXPECT_FALSE(FileExists(output_ + ".err")) << Errors();
    EXPECT_EQ(ReadTextFile(base_ + ".ac2"), "Data exists...\r\n");
    const std::vector<std::string> results = SplitLines(ReadTextFile(base_ + "_s1.ac2"));
    ASSERT_FALSE(results.empty());
    EXPECT_EQ(results[0].rfind("50", 0), 0u) << results[0];  // segment length of the run
    const std::vector<std::string> wcf = SplitLines(ReadTextFile(output_ + ".wcf"));
    ASSERT_GT(wcf.size(), 12u);
    // A double quote cannot stand inside a quoted field of the framework's files.
    std::string runName = base_ + ".gid";
    std::replace(runName.begin(), runName.end(), '"', '\'');
    EXPECT_EQ(wcf[6], "\" Run Name:      " + runName + " \"");
    EXPECT_EQ(wcf[9], "2");
    EXPECT_EQ(wcf[10].rfind("\"SW1\",\"Surface Water-Total\",1,12.5,\"m\",40,\"m\",", 0), 0u);
    const std::vector<std::string> wff = SplitLines(ReadTextFile(output_ + ".wff"));
    ASSERT_GT(wff.size(), 13u);
    EXPECT_EQ(wff[11], "\"yr\",\"m^3/yr\",2");
    EXPECT_TRUE(FileExists(output_ + ".scf"));
    // The model's mass balance stays out of the framework's folder.
    EXPECT_FALSE(FileExists(base_ + ".balance.csv"));
    EXPECT_FALSE(FileExists(base_ + ".balance-intervals.csv"));
    EXPECT_FALSE(fs::exists(files_.file("INJECTED")));
    EXPECT_FALSE(fs::exists(BinPath("INJECTED")));
    EXPECT_FALSE(fs::exists(home_.file("INJECTED")));
}

// The framework may name its files relative to the folder it starts Rivo in.
TEST_F(RunModeTest, RelativeBasesNameFilesInTheFolderTheFrameworkStartedIn)
{
    WriteTextFile(base_ + ".gid", SiteInput());
    WriteTextFile(base_ + ".wff", UpstreamFlux());
    ProcessOptions options;
    options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    options.setEnv = {{"HOME", home_.path()}, {"XDG_RUNTIME_DIR", home_.file("run")}};
    options.workingDir = folder_;

    const ProcessResult result =
        RunProcess({BinPath("rivoui"), "/run", "site", "result", "a", "b", "s1"}, options, 240);

    ASSERT_EQ(result.exitCode, 0) << Errors() << result.err;
    EXPECT_EQ(FilesLeft(), (std::vector<std::string>{"result.scf", "result.wcf", "result.wff",
                                                     "site.ac2", "site.gid", "site.st1", "site.wff",
                                                     "site_s1.ac2"}));
}

// Runs the framework's command line under a limit on the size of every file written, in KiB: a
// folder that fills up, as far as this run is concerned. Its standard error is a
// pipe, beyond the limit, as a framework reading it would have it.
ProcessResult RunWithFileLimit(const std::string& kib, const std::vector<std::string>& args,
                               const TempDir& home)
{
    ProcessOptions options;
    options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    options.setEnv = {{"HOME", home.path()}, {"XDG_RUNTIME_DIR", home.file("run")}};
    options.workingDir = home.path();
    std::vector<std::string> argv = {
        "/bin/bash", "-c",
        "(ulimit -f " + kib + "; exec \"$0\" \"$@\") 2>&1 | cat >&2; exit ${PIPESTATUS[0]}",
        BinPath("rivoui")};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProcess(argv, options, 240);
}

// The site input with `locations` usage locations, each a sink of module s1, and a time step
// of `step` days: the more of both, the larger the outputs.
std::string ManyLocations(int locations, const std::string& step)
{
    auto own = OwnRecords();
    Replace(own, Rec("TimeStep", 0, step, "day"));
    Replace(own, Rec("NumLocations", 0, std::to_string(locations)));
    std::vector<std::string> site = {Rec("NumMod", 0, "1"), Rec("ModId", 1, "\"s1\""),
                                     Rec("ModSrcNum", 1, "1"), Rec("ModSrcId", 1, "\"up1\"", "N/A", 1),
                                     Rec("ModSinkNum", 1, std::to_string(locations))};
    for (int i = 1; i <= locations; ++i) {
        const std::string id = "\"SW" + std::to_string(i) + "\"";
        Replace(own, Rec("LocationName", i, id));
        Replace(own, Rec("LocationID", i, id));
        Replace(own, Rec("DownstreamDistance", i, std::to_string(10 * i), "m"));
        site.push_back(Rec("ModSinkLabel", 1, "\"Pond\"", "N/A", i));
        site.push_back(Rec("ModSinkId", 1, id, "N/A", i));
    }
    return Section("s1", own) + ConstituentSections() + Section("ZUD", site);
}

// A folder that fills up while the outputs are written: the framework finds the outputs of the
// earlier run, all of them and its kept results too, never some of the new ones beside old ones.
TEST_F(RunModeTest, AFolderThatFillsUpKeepsTheEarlierOutputsWhole)
{
    WriteTextFile(base_ + ".gid", ManyLocations(kLimitLocations, kLimitStep));
    WriteTextFile(base_ + ".wff", UpstreamFlux());
    const std::string earlier = "from the earlier run\r\n";
    for (const char* extension : {".wcf", ".scf", ".wff"})
        WriteTextFile(output_ + extension, earlier);
    WriteTextFile(base_ + "_s1.ac2", earlier);
    WriteTextFile(base_ + ".ac2", "Data exists...\r\n");

    const ProcessResult result =
        RunWithFileLimit(kLimitKiB, {"/run", base_, output_, "a", "b", "s1"}, home_);

    EXPECT_EQ(result.exitCode, 1) << Errors() << result.err;
    EXPECT_NE(Errors().find("Error: The results files could not be written: "), std::string::npos)
        << Errors();
    for (const char* extension : {".wcf", ".scf", ".wff"})
        EXPECT_EQ(ReadTextFile(output_ + extension), earlier) << extension;
    EXPECT_EQ(ReadTextFile(base_ + "_s1.ac2"), earlier);
    EXPECT_EQ(ReadTextFile(base_ + ".ac2"), "Data exists...\r\n");
    for (const std::string& name : FilesLeft())
        EXPECT_NE(name[0], '.') << "left behind: " << name;
}

// The framework learns of a failure only from the error log: one that cannot be written, wholly
// or in part, is said on standard error, and what could be written of it stays.
TEST_F(RunModeTest, AnErrorLogThatCannotBeWrittenIsReportedOnStandardError)
{
    // No input file at all: one short message, and no room for any of it.
    ProcessResult result = RunWithFileLimit("0", {"/run", base_, output_, "a", "b", "s1"}, home_);

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("rivoui: the error file " + output_ + ".err could not be written (File "
                              "too large)"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("Error: The input file does not exist."), std::string::npos) << result.err;
    EXPECT_TRUE(FileExists(output_ + ".err"));

    // A damaged input file in a folder whose long name makes the message longer than the room
    // for it: its beginning stays in the error log.
    std::string deep = folder_;
    for (const char letter : {'d', 'e', 'f', 'g', 'h', 'i'})
        deep += "/" + std::string(200, letter);
    fs::create_directories(deep);
    WriteTextFile(deep + "/site.gid", "\"s1\",1\r\n\"TimeStep,1\r\n");
    result = RunWithFileLimit("1", {"/run", deep + "/site", deep + "/result", "a", "b", "s1"}, home_);

    EXPECT_EQ(result.exitCode, 1);
    ASSERT_TRUE(FileExists(deep + "/result.err"));
    const std::string kept = ReadTextFile(deep + "/result.err");
    EXPECT_EQ(kept.size(), 1024u);
    EXPECT_NE(result.err.find(kept), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("a quoted text is not closed."), std::string::npos) << result.err;
}

TEST_F(RunModeTest, AnUnreachableDisplayDoesNotMatter)
{
    WriteTextFile(base_ + ".gid", SiteInput());
    WriteTextFile(base_ + ".wff", UpstreamFlux());
    EXPECT_EQ(Run({"WAYLAND_DISPLAY"}, {{"DISPLAY", ":975"}}), 0) << Errors() << stderr_;
    EXPECT_TRUE(FileExists(output_ + ".wff"));
}

TEST_F(RunModeTest, AModelFailureLeavesItsMessagesAndNoResults)
{
    // Settling 1 m/day against resuspension 0.5 m/day leaves a negative burial velocity.
    WriteTextFile(base_ + ".gid",
                  WithRecords({Rec("ResuspensionVelocity", 1, "0.5", "m/day"),
                               Rec("NumberOfSegments", 0, "1"),
                               Rec("DownstreamDistance", 1, "100", "m")}));
    WriteTextFile(base_ + ".wff", UpstreamFlux());
    WriteTextFile(base_ + ".ac2", "Data exists...\r\n");

    EXPECT_EQ(Run(), 1);

    EXPECT_NE(Errors().find("Error: Velocity inconsistency detected."), std::string::npos)
        << Errors();
    // Each line of the model's error file once, behind one time stamp of this log's own.
    const std::regex line("[0-9]{2}:[0-9]{2}:[0-9]{2}: Error: [^0-9].*");
    for (const std::string& text : SplitLines(Errors()))
        EXPECT_TRUE(std::regex_match(text, line) && text.find("Error: ", 17) == std::string::npos) << text;
    EXPECT_EQ(SplitLines(Errors()).size(), 6u) << Errors();
    EXPECT_EQ(ReadTextFile(base_ + ".ac2"), "Data exists...\r\n");
    EXPECT_FALSE(FileExists(base_ + "_s1.ac2"));
    EXPECT_FALSE(FileExists(output_ + ".wcf"));
}

TEST_F(RunModeTest, AnInvalidProjectIsReportedAndNothingRuns)
{
    WriteTextFile(base_ + ".gid", WithRecords({Rec("TimeStep", 0, "0", "day")}));
    WriteTextFile(base_ + ".wff", UpstreamFlux());
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(Errors().find("Error: The simulation time step must be greater than zero."),
              std::string::npos)
        << Errors();
    EXPECT_EQ(FilesLeft(), (std::vector<std::string>{"result.err", "site.gid", "site.wff"}));
}

TEST_F(RunModeTest, AnEmptyVelocityEntryIsRefusedBeforeItCouldShiftTheTable)
{
    WriteTextFile(base_ + ".gid",
                  WithRecords({Rec("NumVelocityDistances", 0, "2", "m"), Rec("VelocityDistance", 2, "100"),
                               Rec("NumSettlingVelocities", 0, "2", "m/day"),
                               Rec("SettlingVelocity", 1, "-1", "m/day"),
                               Rec("SettlingVelocity", 2, "1", "m/day"),
                               Rec("NumBurialVelocities", 0, "2", "m/day"), Rec("BurialVelocity", 2, "0", "m/day"),
                               Rec("NumResuspensionVelocities", 0, "2", "m/day"),
                               Rec("ResuspensionVelocity", 2, "0", "m/day")}));
    WriteTextFile(base_ + ".wff", UpstreamFlux());
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(Errors().find("Row 1 of the sedimentation parameters table has no Settling value."),
              std::string::npos)
        << Errors();
    EXPECT_FALSE(FileExists(base_ + ".st1"));
}

TEST_F(RunModeTest, AMissingInputFileIsReported)
{
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(Errors().find("Error: The input file does not exist."), std::string::npos) << Errors();
    EXPECT_EQ(FilesLeft(), std::vector<std::string>{"result.err"});
}

struct BadFile {
    const char* name;
    std::string gid;
    const char* message;
};

void PrintTo(const BadFile& c, std::ostream* os)
{
    *os << c.name;
}

class BadInputRunTest : public RunModeTest, public testing::WithParamInterface<BadFile> {};

TEST_P(BadInputRunTest, EndsWithAClearMessageAndWritesNothingElse)
{
    WriteTextFile(base_ + ".gid", GetParam().gid);
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(Errors().find(GetParam().message), std::string::npos) << Errors();
    EXPECT_EQ(SplitLines(Errors()).size(), 1u) << Errors();
    EXPECT_EQ(FilesLeft(), (std::vector<std::string>{"result.err", "site.gid"}));
}

const std::string kInput = SiteInput();

INSTANTIATE_TEST_SUITE_P(
    Files, BadInputRunTest,
    testing::Values(
        BadFile{"Truncated", kInput.substr(0, kInput.size() / 2),
                "records, but the file holds only"},
        BadFile{"CountBeyondTheEnd", Section("s1", {Rec("NumConstituents", 0, "1000000")}),
                "names 1000000 items in \"NumConstituents\""},
        BadFile{"NegativeCount", "\"s1\",-5\r\n", "\"-5\" is not a count"},
        BadFile{"HugeCount", "\"s1\",99999999999999999999\r\n" + Lines(OwnRecords()),
                "is not a count"},
        BadFile{"Binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "is not a text file"},
        BadFile{"UnterminatedQuote", "\"s1\",1\r\n\"TimeStep,1,0,0,0,0,0,0,\"day\",\"day\",1\r\n",
                "a quoted text is not closed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
