// The real `rivoui` opens the results form for a ".ac2" given at start-up, and for one a second
// start hands over.

#include <gtest/gtest.h>

#include "tests/editor/Processes.h"
#include "tests/support/Files.h"

namespace {

class ResultsProcessTest : public testing::Test {
protected:
    // The fixture project under `name` with a small results file beside it; returns the ".ac2".
    std::string ProjectWithResults(const std::string& name)
    {
        const std::string project = CopyCreekProject(files_, name + ".st1");
        const std::string results = files_.file(name + ".ac2");
        WriteTextFile(results, "10.000000,m,2,5.000000,day\r\n"
                               "Dye\r\n0,1,2,3,4\r\n1,5,6,7,8\r\n\n\r\n"
                               "Suspended Solids\r\n0,9,10\r\n1,11,12\r\n\n\r\n"
                               "Solids in Bed\r\n0,13,14\r\n1,15,16\r\n\n\r\n");
        return results;
    }

    TempDir home_;
    TempDir files_;
};

TEST_F(ResultsProcessTest, StartWithAResultsFileShowsTheResultsForm)
{
    ChildProcess editor({RivouiPath(), ProjectWithResults("creek")}, EditorEnvironment(home_));
    EXPECT_TRUE(WaitForWindow(editor.Pid(), "View Model Results")) << editor.Stderr();
    EXPECT_TRUE(editor.Running());
}

TEST_F(ResultsProcessTest, SecondStartWithAResultsFileMakesTheFirstShowTheForm)
{
    const std::string before = CopyCreekProject(files_, "before.st1");
    ChildProcess first({RivouiPath(), before}, EditorEnvironment(home_));
    ASSERT_TRUE(WaitForWindow(first.Pid(), "Rivo - " + before));
    ChildProcess second({RivouiPath(), ProjectWithResults("handed over")}, EditorEnvironment(home_));
    EXPECT_EQ(second.Wait(30), 0) << second.Stderr();
    EXPECT_TRUE(WaitForWindow(first.Pid(), "View Model Results")) << first.Stderr();
    EXPECT_TRUE(WaitForWindow(first.Pid(), "Rivo - " + files_.file("handed over.st1")));
}

}  // namespace
