// The real editor ends on File > Exit whatever another local program does with its hand-over
// socket, and leaves neither socket nor lock behind for later starts to hand over to.

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <wx/utils.h>

#include "data/ProgramFolder.h"
#include "editor/SingleInstance.h"
#include "tests/editor/Processes.h"
#include "tests/editor/RawClient.h"
#include "tests/support/Files.h"

namespace {

// The X window of `pid` titled `title`; empty when there is none.
std::string WindowOf(pid_t pid, const std::string& title)
{
    const ProcessResult ids = RunProcess({"/usr/bin/xdotool", "search", "--pid", std::to_string(pid)});
    for (const std::string& id : SplitLines(ids.out)) {
        const auto name = SplitLines(RunProcess({"/usr/bin/xdotool", "getwindowname", id}).out);
        if (!id.empty() && !name.empty() && name[0] == title)
            return id;
    }
    return {};
}

// Presses keys through the X server (XTest) into the window that holds the input focus.
void PressKeys(const std::string& keys)
{
    EXPECT_EQ(RunProcess({"/usr/bin/xdotool", "key", "--clearmodifiers", keys}).exitCode, 0) << keys;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

TEST(EditorExitTest, FileExitEndsTheProcessWhileAHandOverClientIsSilent)
{
    TempDir home, files;
    const std::string project = CopyCreekProject(files, "creek.st1");
    ChildProcess editor({RivouiPath(), project}, EditorEnvironment(home));
    const std::string title = "Rivo - " + project;
    ASSERT_TRUE(WaitForWindow(editor.Pid(), title));
    const std::string folder = home.file("run/rivo");
    const std::string socket = IpcServiceName(wxString::FromUTF8(folder), ProgramFolder()).utf8_string();
    const std::string lock =
        folder + "/" + SingleInstanceLockName(wxGetUserId(), ProgramFolder()).utf8_string();
    ASSERT_TRUE(std::filesystem::is_socket(socket));
    ASSERT_TRUE(FileExists(lock));

    // No window manager runs under the virtual display: the test gives the window the input
    // focus and opens the File menu; a client connects and says nothing, and E&xit is chosen
    // while the editor waits for that client's request.
    const std::string window = WindowOf(editor.Pid(), title);
    ASSERT_FALSE(window.empty());
    ASSERT_EQ(RunProcess({"/usr/bin/xdotool", "windowfocus", "--sync", window}).exitCode, 0);
    PressKeys("alt+f");
    RawClient silent(socket);
    ASSERT_TRUE(silent.Connected());
    PressKeys("x");

    EXPECT_EQ(editor.Wait(30), 0) << editor.Stderr();
    EXPECT_FALSE(std::filesystem::exists(socket)) << "the socket is removed";
    EXPECT_FALSE(FileExists(lock)) << "the lock is given up";

    // The next start is the first instance again and opens its project itself.
    ChildProcess next({RivouiPath(), project}, EditorEnvironment(home));
    EXPECT_TRUE(WaitForWindow(next.Pid(), title));
}

}  // namespace
