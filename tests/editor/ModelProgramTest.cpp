/*
 * Checks three run helpers: how the model's exit status becomes success, failure or cancel, how
 * its error file becomes one text, and how run file paths are derived from a project or program
 * folder. Each works on plain values or on files in a temporary folder, so no window is opened.
 */
#include <gtest/gtest.h>

#include "editor/ModelProgram.h"
#include "tests/editor/WxPrinting.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

TEST(ModelExitCode, ReadsTheModelsNegativeCodes)
{
    // 255 and 254 are the byte forms of the model's -1 and -2 exit codes. Any other code passes
    // through unchanged, so 3 stays 3.
    EXPECT_EQ(ModelExitCode(0), kModelSucceeded);
    EXPECT_EQ(ModelExitCode(255), kModelFailed);
    EXPECT_EQ(ModelExitCode(254), kModelCancelled);
    EXPECT_EQ(ModelExitCode(-1), kModelFailed) << "a program that cannot be started failed";
    EXPECT_EQ(ModelExitCode(3), 3);
}

TEST(ModelErrorText, JoinsLinesOrSaysUnknown)
{
    TempDir dir;
    const std::string errors = dir.file("model_error.ste");
    WriteTextFile(errors, "first\nsecond\r\nthird\n");
    // "\r\n" counts as a line end like "\n", and the final line end is dropped.
    EXPECT_EQ(ModelErrorText(errors), "first\nsecond\nthird");
    WriteTextFile(errors, "");
    EXPECT_EQ(ModelErrorText(errors), "Unknown error");
    EXPECT_EQ(ModelErrorText(dir.file("missing.ste")), "Unknown error");
}

TEST(RunFileNames, SitBesideTheirProject)
{
    // Only the last extension is replaced, so ".v2" stays in the name.
    EXPECT_EQ(ResultsFileOf("/w/my case.v2.st1"), "/w/my case.v2.ac2");
    EXPECT_EQ(TemporaryProjectPath("/opt/rivo"), "/opt/rivo/temp.st1");
    EXPECT_EQ(ModelErrorFilePath("/opt/rivo"), "/opt/rivo/model_error.ste");
}

}  // namespace
