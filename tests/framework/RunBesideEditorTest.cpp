// "/run" while the user has the editor open on the same installation: the run would share the
// editor's run files, so it is refused, and the framework learns why from the error file.

#include <gtest/gtest.h>

#include "tests/editor/Processes.h"
#include "tests/framework/FrameworkFiles.h"
#include "tests/support/Files.h"

namespace {

TEST(RunBesideEditorTest, IsRefusedWithAMessageInTheErrorFile)
{
    TempDir home;
    TempDir files;
    ChildProcess editor({RivouiPath()}, EditorEnvironment(home));
    ASSERT_TRUE(WaitForWindow(editor.Pid(), "Rivo - New Project"));

    const std::string base = files.file("site");
    WriteTextFile(base + ".gid", SiteInput());
    ProcessOptions windowless = EditorEnvironment(home);
    windowless.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    const ProcessResult run =
        RunProcess({RivouiPath(), "/run", base, files.file("out"), "a", "b", "s1"}, windowless, 120);

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(ReadTextFile(files.file("out.err"))
                  .find("Error: Another instance of the Rivo model is currently running. Please "
                        "close the previous instance."),
              std::string::npos);
    EXPECT_FALSE(FileExists(base + ".st1"));
}

}  // namespace
