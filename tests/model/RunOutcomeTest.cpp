// What a run of the real rivomdl leaves behind, with its window and without a display: the exit
// status, the lines of the error file beside the program and the results file beside the project.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

#include "tests/model/ModelProgram.h"
#include "tests/model/ProjectText.h"
#include "tests/support/Files.h"

namespace {

using Messages = std::vector<std::string>;

const char* const kGeneralFailure = "An unhandled exception occurred during model execution.";

class RunOutcome : public testing::TestWithParam<Face> {
protected:
    ModelProgram program{GetParam()};
};

// A completed run of the small fixture: 4 entered segments become N = 5, so every row holds
// N + 1 = 6 nodes; a step of 0.25 days over 2 days with a row per step gives 8 rows after the
// initial one.
void ExpectSmallFixtureResults(const std::string& path)
{
    ASSERT_TRUE(FileExists(path)) << path;
    const ResultsFile results = ReadResultsFile(path);
    ASSERT_EQ(results.header.size(), 5u);
    EXPECT_EQ(results.header[2], "6");
    ASSERT_EQ(results.blocks.size(), 3u);
    EXPECT_EQ(results.blocks[0].title, "Tracer");
    EXPECT_EQ(results.blocks[1].title, "Suspended Solids");
    EXPECT_EQ(results.blocks[2].title, "Solids in Bed");
    const auto& rows = results.blocks[0].rows;
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows.back()[0], "2");
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 13u);
        for (const std::string& field : row)
            EXPECT_TRUE(std::isfinite(std::stod(field))) << field;
    }
    // The tracer enters with the loading and reaches the last segment by the end.
    EXPECT_GT(std::stod(rows.back()[6]), 0.0);
}

TEST_P(RunOutcome, CompletedRunWritesResultsAndRemovesOnlyItsOwnStaleErrorFile)
{
    // The project's error file from an earlier run must not survive a good one; the error file of
    // a start without a project belongs to another run and stays.
    const std::string stale = "10:00:00: Error: Left from an earlier run.\n";
    const std::string project = program.AddFixture("small.st1");
    WriteTextFile(ErrorFileFor(project), stale);
    WriteTextFile(program.Path("model_error.ste"), stale);

    const ProcessResult result = program.Run({project});

    EXPECT_EQ(result.exitCode, kExitCompleted) << result.err;
    EXPECT_FALSE(FileExists(ErrorFileFor(project)));
    EXPECT_EQ(ReadTextFile(program.Path("model_error.ste")), stale);
    ExpectSmallFixtureResults(program.Path("small.ac2"));
}

TEST_P(RunOutcome, ShippedExamplesRunToCompletion)
{
    for (const char* name : {"creek-sorbing-organic", "river-volatile-solvent", "stream-metal-loading"}) {
        SCOPED_TRACE(name);
        const std::string project =
            program.AddProject(std::string(name) + ".st1", ReadTextFile(SourcePath("examples/" + std::string(name) + ".st1")));

        const ProcessResult result = program.Run({project});

        EXPECT_EQ(result.exitCode, kExitCompleted) << result.err;
        EXPECT_FALSE(FileExists(ErrorFileFor(project)));
        const ResultsFile results = ReadResultsFile(program.Path(std::string(name) + ".ac2"));
        ASSERT_EQ(results.blocks.size(), 3u);
        EXPECT_GT(results.blocks[0].rows.size(), 1u);
    }
}

TEST_P(RunOutcome, WithoutAnExistingProjectFileTheRunDoesNotStart)
{
    std::filesystem::create_directory(program.Path("a-folder.st1"));
    const std::vector<std::vector<std::string>> argumentLists = {
        {}, {program.Path("missing.st1")}, {program.Path("a-folder.st1")}, {""}};
    for (const auto& args : argumentLists) {
        SCOPED_TRACE(args.empty() ? "no argument" : "\"" + args[0] + "\"");

        const ProcessResult result = program.Run(args);

        EXPECT_EQ(result.exitCode, kExitFailed);
        EXPECT_EQ(program.ErrorMessages(), Messages{"An appropriate data file name was not given."});
    }
}

TEST_P(RunOutcome, AProjectThatCannotBeLoadedFails)
{
    struct Case {
        const char* what;
        std::string text;
        Messages messages;
    };
    const std::string small = Fixture("small.st1");
    const std::string notProject = "The file " + program.Path("broken.st1") + " could not be read as a Rivo project.";
    const Case cases[] = {
        {"not XML", "This is not a project file.\n", {notProject}},
        {"another root", Replaced(Replaced(small, "<Rivo>", "<River>"), "</Rivo>", "</River>"), {notProject}},
        {"no distance list",
         Replaced(small, "<VelocityDistances>\n            <Distance>0</Distance>\n        </VelocityDistances>", ""),
         {"An error occurred while loading the data file.", notProject}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string project = program.AddProject("broken.st1", c.text);

        const ProcessResult result = program.Run({project});

        EXPECT_EQ(result.exitCode, kExitFailed);
        EXPECT_EQ(program.ErrorMessages(ErrorFileFor(project)), c.messages);
        EXPECT_FALSE(FileExists(program.Path("broken.ac2")));
    }
}

// A disk that fills up while the results are written, or a limit on the size of files: the error
// file names the file and the reason, no temporary file is left and the results of the earlier run
// stay as they were.
TEST_P(RunOutcome, AFullDiskOrAFileSizeLimitKeepsTheEarlierResultsAndSaysWhy)
{
    const std::string project = program.AddProject(
        "creek.st1", ReadTextFile(SourcePath("examples/creek-sorbing-organic.st1")));
    const std::string results = program.Path("creek.ac2");
    const std::string earlier = "0.000000,m,6,3.000000,day\r\n";
    struct Case {
        const char* what;
        const char* shell;
    };
    // Writes beyond 64 KiB fail with "File too large". A full disk gives another reason through
    // the same path; ignoring the limit's signal stands in for it. The limit alone, with the
    // signal as the system sets it, would end a program that does not expect it.
    const Case cases[] = {
        {"full disk", "trap '' XFSZ; ulimit -f 128; export RIVO_MATRIX_DUMP=0; exec \"$0\" \"$@\""},
        {"file-size limit", "ulimit -f 128; export RIVO_MATRIX_DUMP=0; exec \"$0\" \"$@\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTextFile(results, earlier);

        const ProcessResult result =
            program.RunIn({"/bin/sh", "-c", c.shell, program.ProgramPath(), project}, program.Folder());

        EXPECT_EQ(result.exitCode, kExitFailed) << result.err;
        EXPECT_EQ(program.ErrorMessages(ErrorFileFor(project)),
                  (Messages{"The results file could not be written (" + results + ": File too large).",
                            "The run finished, but its results could not be saved."}));
        EXPECT_EQ(ReadTextFile(results), earlier);
        for (const auto& entry : std::filesystem::directory_iterator(program.Folder()))
            EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
    }
}

// A failed run removes only what it wrote itself: the results of another project in its folder,
// the one it runs in, stay as they were.
TEST_P(RunOutcome, AFailedRunLeavesTheResultsOfOtherProjectsAlone)
{
    const std::string other = program.AddProject("results.st1", Fixture("small.st1"));
    ASSERT_EQ(program.Run({other}).exitCode, kExitCompleted);
    const std::string results = ReadTextFile(program.Path("results.ac2"));
    for (const char* fixture : {"velocity-inconsistency.st1", "zero-bed-depth.st1"}) {
        SCOPED_TRACE(fixture);
        const std::string project = program.AddFixture(fixture);

        const ProcessResult result = program.Run({project});

        EXPECT_EQ(result.exitCode, kExitFailed);
        ASSERT_TRUE(FileExists(program.Path("results.ac2")));
        EXPECT_EQ(ReadTextFile(program.Path("results.ac2")), results);
    }
}

TEST_P(RunOutcome, AnInvalidProjectFailsWithTheValidationMessage)
{
    struct Case {
        const char* element;
        const char* value;
        const char* message;
    };
    const Case cases[] = {
        {"TimeStep", "0", "The simulation time step must be greater than zero."},
        {"SedimentPorosity", "1.5", "The sediment porosity must be between 0 and 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        const std::string project = program.AddProject("invalid.st1", WithElement(Fixture("small.st1"), c.element, c.value));

        const ProcessResult result = program.Run({project});

        EXPECT_EQ(result.exitCode, kExitFailed);
        EXPECT_EQ(program.ErrorMessages(ErrorFileFor(project)), Messages{c.message});
        EXPECT_FALSE(FileExists(program.Path("invalid.ac2")));
    }
}

TEST_P(RunOutcome, AnUnknownUnitFailsWithBothUnitsNamed)
{
    struct Case {
        const char* element;
        const char* unit;
        const char* message;
    };
    const Case cases[] = {
        {"TimeStepUnits", "fortnight", "A unit conversion error occurred while converting fortnight to day."},
        // Denominators convert from the target's unit to the source's.
        {"FlowRateUnits", "m^3/fortnight", "A unit conversion error occurred while converting yr to fortnight."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        const std::string project = program.AddProject("units.st1", WithElement(Fixture("small.st1"), c.element, c.unit));

        const ProcessResult result = program.Run({project});

        EXPECT_EQ(result.exitCode, kExitFailed);
        EXPECT_EQ(program.ErrorMessages(ErrorFileFor(project)), Messages{c.message});
        EXPECT_FALSE(FileExists(program.Path("units.ac2")));
    }
}

TEST_P(RunOutcome, AVelocityInconsistencyStopsTheRunWithItsDiagnostic)
{
    // Settling 1 m/day and resuspension 0.5 m/day with 10 mg/L in the water and 1E+06 mg/L in the
    // bed leave a negative burial velocity in the single 100 m segment.
    const std::string project = program.AddFixture("velocity-inconsistency.st1");

    const ProcessResult result = program.Run({project});

    EXPECT_EQ(result.exitCode, kExitFailed);
    EXPECT_EQ(program.ErrorMessages(ErrorFileFor(project)), (Messages{
                                           "Velocity inconsistency detected.",
                                           "Vs=1 m/day, Vr=0.5 m/day, Vb=-0.49999 m/day @ 50 m",
                                           "Solids concentration in water = 10 mg/L",
                                           "Solids concentration in sediment bed = 1E+06 mg/L",
                                           "Current time = 0.000000 days",
                                           kGeneralFailure,
                                       }));
    EXPECT_FALSE(FileExists(program.Path("velocity-inconsistency.ac2")));
}

TEST_P(RunOutcome, OnlyAnExactOneLetsNegativeLoadingsPass)
{
    const std::string project =
        program.AddProject("negative.st1", Replaced(Fixture("small.st1"), "<Flux>0,1000</Flux>", "<Flux>0,-5</Flux>"));
    struct Case {
        std::vector<std::string> extra;
        bool passes;
    };
    const Case cases[] = {
        {{"1"}, true}, {{"1", "more"}, true}, {{}, false}, {{"01"}, false}, {{"true"}, false}, {{"1 "}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra.empty() ? "nothing" : "\"" + c.extra[0] + "\"");
        std::filesystem::remove(program.Path("negative.ac2"));
        std::vector<std::string> args{project};
        args.insert(args.end(), c.extra.begin(), c.extra.end());

        const ProcessResult result = program.Run(args);

        if (c.passes) {
            EXPECT_EQ(result.exitCode, kExitCompleted);
            EXPECT_FALSE(FileExists(ErrorFileFor(project)));
            EXPECT_TRUE(FileExists(program.Path("negative.ac2")));
        } else {
            EXPECT_EQ(result.exitCode, kExitFailed);
            EXPECT_EQ(program.ErrorMessages(ErrorFileFor(project)),
                      Messages{"The constituent flux times and values must be greater than or equal to zero."});
            EXPECT_FALSE(FileExists(program.Path("negative.ac2")));
        }
    }
}

TEST_P(RunOutcome, StartedThroughRelativePathsTheErrorFilesLandBesideProjectAndProgram)
{
    const std::string work = program.Path("work");
    std::filesystem::create_directory(work);
    WriteTextFile(program.Path("model_error.ste"), "10:00:00: Error: Left from an earlier run.\n");
    // Hours instead of days need the conversion table, which is not in the working folder.
    program.AddProject("small.st1", WithElement(WithElement(Fixture("small.st1"), "TimeStep", "6"), "TimeStepUnits", "hr"));
    program.AddProject("bad.st1", WithElement(Fixture("small.st1"), "TimeStep", "0"));

    ProcessResult result = program.RunIn({"../rivomdl", "../small.st1"}, work);

    EXPECT_EQ(result.exitCode, kExitCompleted) << result.err;
    ExpectSmallFixtureResults(program.Path("small.ac2"));

    result = program.RunIn({"../rivomdl", "../bad.st1"}, work);

    EXPECT_EQ(result.exitCode, kExitFailed);
    EXPECT_EQ(program.ErrorMessages(program.Path("bad.ste")),
              Messages{"The simulation time step must be greater than zero."});

    result = program.RunIn({"../rivomdl"}, work);

    EXPECT_EQ(result.exitCode, kExitFailed);
    EXPECT_EQ(program.ErrorMessages(), Messages{"An appropriate data file name was not given."});
    for (const char* name : {"model_error.ste", "small.ste", "bad.ste"})
        EXPECT_FALSE(FileExists(work + "/" + name)) << name;
}

// Projects that pass for ordinary but would run into zero flows or a zero bed depth: each must
// fail with a message naming the cause, never write a results file full of inf and NaN.
TEST_P(RunOutcome, ProjectsThatWouldComputeNonFiniteNumbersFail)
{
    struct Case {
        const char* fixture;
        const char* named;  // in one of the messages, ignoring case
        bool inTimeLoop;
    };
    const Case cases[] = {
        {"zero-flow-transported-solids.st1", "flow", true},
        {"zero-flow-area-law.st1", "flow", true},
        {"zero-bed-depth.st1", "sediment bed depth must be greater than zero", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string project = program.AddFixture(c.fixture);

        const ProcessResult result = program.Run({project});

        EXPECT_EQ(result.exitCode, kExitFailed);
        const Messages messages = program.ErrorMessages(ErrorFileFor(project));
        ASSERT_FALSE(messages.empty());
        std::string all;
        for (const std::string& message : messages)
            all += message + "\n";
        std::transform(all.begin(), all.end(), all.begin(), [](unsigned char ch) { return std::tolower(ch); });
        EXPECT_NE(all.find(c.named), std::string::npos) << all;
        if (c.inTimeLoop) {
            EXPECT_NE(all.find("current time = "), std::string::npos) << all;
            EXPECT_EQ(messages.back(), kGeneralFailure);
        } else {
            EXPECT_EQ(messages.size(), 1u);
        }
        const std::string results = std::filesystem::path(project).replace_extension(".ac2");
        EXPECT_FALSE(FileExists(results));
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, RunOutcome, testing::Values(Face::Window, Face::Batch),
                         [](const testing::TestParamInfo<Face>& info) { return FaceName(info.param); });

}  // namespace
