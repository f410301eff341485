// `rivoui` started as a user or the framework would start it.

#include <gtest/gtest.h>

#include "tests/editor/Processes.h"
#include "tests/support/Files.h"

namespace {

// Gives each test its own home and file folders, which go to the child through EditorEnvironment
// so that its settings stay apart from every other run.
class EditorStartupTest : public testing::Test {
protected:
    std::string CopyProject(const std::string& name) { return CopyCreekProject(files_, name); }

    TempDir home_;
    TempDir files_;
};

TEST_F(EditorStartupTest, WithoutArgumentsShowsANewProject)
{
    ChildProcess editor({RivouiPath()}, EditorEnvironment(home_));
    EXPECT_TRUE(WaitForWindow(editor.Pid(), "Rivo - New Project"));
}

TEST_F(EditorStartupTest, ResultsFileArgumentOpensItsProject)
{
    const std::string project = CopyProject("Case.st1");
    // A results file beside the project with the same stem; the window must name the project, not
    // the results file.
    WriteTextFile(files_.file("Case.AC2"), "120.000000,m,7,3.000000,day\r\n");
    ChildProcess editor({RivouiPath(), files_.file("Case.AC2")}, EditorEnvironment(home_));
    EXPECT_TRUE(WaitForWindow(editor.Pid(), "Rivo - " + project));
}

TEST_F(EditorStartupTest, ProjectNamedRelativeToTheStartFolderWhateverTheCase)
{
    // The file is stored in upper case and named relative to the start folder, which
    // EditorEnvironment sets to files_.
    const std::string project = CopyProject("CREEK.ST1");
    ChildProcess editor({RivouiPath(), "CREEK.ST1"}, EditorEnvironment(home_, files_.path()));
    EXPECT_TRUE(WaitForWindow(editor.Pid(), "Rivo - " + project));
}

TEST_F(EditorStartupTest, FrameworkRunModeOpensNoWindowAndReportsToItsErrorFile)
{
    const std::string base = files_.file("site");
    const std::string output = files_.file("out");
    // No input file exists at `site`, so the run must end with exit code 1 within 60 seconds and
    // leave its message in `out.err`.
    ChildProcess editor({RivouiPath(), RivouiPath(), "/run", base, output, "a", "b", "s1"},
                        EditorEnvironment(home_));
    EXPECT_EQ(editor.Wait(60), 1);
    const std::string errors = ReadTextFile(output + ".err");
    EXPECT_NE(errors.find("Error: The input file does not exist."), std::string::npos) << errors;
}

}  // namespace
