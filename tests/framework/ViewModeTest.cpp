// "rivoui /vwr": the results form of a stored framework run, in its own process on the display.

#include <filesystem>
#include <gtest/gtest.h>

#include "tests/editor/Processes.h"
#include "tests/framework/FrameworkFiles.h"
#include "tests/support/Files.h"

namespace {

// Runs the stored framework run without a display first, then checks that /vwr on the same files
// opens only the results form.
TEST(ViewModeTest, ShowsTheResultsOfTheStoredRun)
{
    TempDir home;
    TempDir files;
    const std::string base = files.file("site");
    WriteTextFile(base + ".gid", SiteInput());
    WriteTextFile(base + ".wff", UpstreamFlux());
    ProcessOptions windowless = EditorEnvironment(home);
    // With both display variables removed, the /run process has no display at all and must still
    // finish with exit code 0; its errors go to out.err, which the assertion prints.
    windowless.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    const ProcessResult run =
        RunProcess({RivouiPath(), "/run", base, files.file("out"), "a", "b", "s1"}, windowless, 240);
    ASSERT_EQ(run.exitCode, 0) << ReadTextFile(files.file("out.err"));
    // The viewer needs this stored result, named from the base, an underscore, the scenario s1 and
    // .ac2.
    ASSERT_TRUE(FileExists(base + "_s1.ac2"));

    ChildProcess viewer({RivouiPath(), "/vwr", base, files.file("out"), "a", "b", "s1"},
                        EditorEnvironment(home));
    EXPECT_TRUE(WaitForWindow(viewer.Pid(), "View Model Results"));
    // rfind with position 0 matches only a title that starts with "Rivo", so any such window of
    // the viewer fails the test.
    for (const std::string& title : WindowTitles(viewer.Pid()))
        EXPECT_EQ(title.rfind("Rivo", 0), std::string::npos) << "no main window: " << title;
}

}  // namespace
