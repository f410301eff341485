// The Cancel button of the progress window, pressed by a user through the X server while the time
// loop runs: the worker stops at its next check, nothing is written, the exit status says so.
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "tests/model/ModelProgram.h"
#include "tests/support/Files.h"

namespace {

// xdotool's answer, trimmed.
ProcessResult Xdotool(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{"/usr/bin/xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    ProcessResult result = RunProcess(argv, {}, 60);
    while (!result.out.empty() && (result.out.back() == '\n' || result.out.back() == ' '))
        result.out.pop_back();
    return result;
}

bool XdotoolSucceeds(const std::vector<std::string>& args) { return Xdotool(args).exitCode == 0; }

// Starts the program and waits until its window "Rivo - <project>" is visible; returns the window id, or an
// empty string after reporting why there is none.
std::string StartWithWindow(const ModelProgram& program, const std::string& project,
                            std::unique_ptr<ChildProcess>& child)
{
    child = program.Start({project});
    const std::string pid = std::to_string(child->Pid());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (child->Running() && std::chrono::steady_clock::now() < deadline) {
        const ProcessResult found = Xdotool({"search", "--onlyvisible", "--pid", pid, "--name", "^Rivo - long-run.st1$"});
        if (found.exitCode == 0 && !found.out.empty())
            return found.out.substr(0, found.out.find('\n'));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (child->Running())
        ADD_FAILURE() << "no window within 60 s; rivomdl said: " << child->Stderr();
    else
        ADD_FAILURE() << "rivomdl ended with " << child->Wait() << " before showing its window: " << child->Stderr();
    return {};
}

// What went wrong in a press, or nothing: the exit status judges the test, this explains it.
using PressTrouble = std::string;

// The button fills the right end of the window above the status bar.
PressTrouble ClickCancel(const std::string& window)
{
    const ProcessResult geometry = Xdotool({"getwindowgeometry", "--shell", window});
    const size_t width = geometry.out.find("WIDTH=");
    if (width == std::string::npos)
        return "no window geometry: " + geometry.err;
    const int x = std::stoi(geometry.out.substr(width + 6)) - 20;
    if (!XdotoolSucceeds({"mousemove", "--window", window, std::to_string(x), "12", "click", "1"}))
        return "the click was refused";
    return {};
}

// The button has the focus from the start.
PressTrouble PressSpaceOnCancel(const std::string& window)
{
    if (!XdotoolSucceeds({"windowfocus", window}))
        return "the window did not take the focus";
    // Without a window manager "--sync" may wait for ever for the focus change: give it a
    // moment instead.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (!XdotoolSucceeds({"key", "space"}))
        return "the key was refused";
    return {};
}

void WaitForExit(ChildProcess& child, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (child.Running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

enum class Press { Click, Key };
std::string PressName(Press press) { return press == Press::Click ? "Click" : "Key"; }
void PrintTo(Press press, std::ostream* out) { *out << PressName(press); }

class CancelButton : public testing::TestWithParam<Press> {};

TEST_P(CancelButton, StopsTheRunWithoutResultsOrErrors)
{
    ModelProgram program(Face::Window);
    const std::string project = program.AddFixture("long-run.st1");
    std::unique_ptr<ChildProcess> child;
    const std::string window = StartWithWindow(program, project, child);
    ASSERT_FALSE(window.empty());
    // Every time step rewrites matrix.txt in the working folder: the loop is running.
    ASSERT_TRUE(WaitForFile(program.Path("matrix.txt"), 60));

    // Other tests' windows share the display: one may cover this window or take the focus just
    // before the press. Raise it and press again while the run goes on; a Cancel that does not
    // work keeps the run going through every press.
    PressTrouble trouble;
    for (int press = 0; press < 5 && child->Running(); ++press) {
        XdotoolSucceeds({"windowraise", window});
        trouble = GetParam() == Press::Click ? ClickCancel(window) : PressSpaceOnCancel(window);
        WaitForExit(*child, 10);
    }
    EXPECT_EQ(child->Wait(60), kExitCancelled) << trouble << "\n" << child->Stderr();
    EXPECT_FALSE(FileExists(ErrorFileFor(project)));
    EXPECT_FALSE(FileExists(program.Path("model_error.ste")));
    EXPECT_FALSE(FileExists(program.Path("long-run.ac2")));
}

INSTANTIATE_TEST_SUITE_P(Presses, CancelButton, testing::Values(Press::Click, Press::Key),
                         [](const testing::TestParamInfo<Press>& info) { return PressName(info.param); });

}  // namespace
