// The Cancel button of the progress window, pressed by a user through the X server while the time
// loop runs: the worker stops at its next check, nothing is written, the exit status says so.
#include <chrono>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

#include "tests/model/ModelProgram.h"
#include "tests/support/Files.h"

namespace {

// xdotool's answer, trimmed. Its own connection to the X server is retried when refused.
ProcessResult Xdotool(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{"/usr/bin/xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    ProcessResult result;
    for (int attempt = 0; attempt < 3; ++attempt) {
        result = RunProcess(argv, {}, 60);
        if (result.err.find("Can't open display") == std::string::npos)
            break;
    }
    while (!result.out.empty() && (result.out.back() == '\n' || result.out.back() == ' '))
        result.out.pop_back();
    return result;
}

// An input action, tried again when the busy display refuses it.
bool XdotoolSucceeds(const std::vector<std::string>& args)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (Xdotool(args).exitCode == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

int GeometryValue(const std::string& shell, const std::string& name)
{
    std::istringstream in(shell);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(name + "=", 0) == 0)
            return std::stoi(line.substr(name.size() + 1));
    ADD_FAILURE() << "no " << name << " in " << shell;
    return 0;
}

// Starts the program and waits until its window "Rivo" is visible; returns the window id, or an
// empty string after reporting why there is none.
std::string StartWithWindow(const ModelProgram& program, const std::string& project,
                            std::unique_ptr<ChildProcess>& child)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        child = program.Start({project});
        const std::string pid = std::to_string(child->Pid());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (child->Running() && std::chrono::steady_clock::now() < deadline) {
            const ProcessResult found = Xdotool({"search", "--onlyvisible", "--pid", pid, "--name", "^Rivo$"});
            if (found.exitCode == 0 && !found.out.empty())
                return found.out.substr(0, found.out.find('\n'));
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (child->Running()) {
            ADD_FAILURE() << "no window within 60 s; rivomdl said: " << child->Stderr();
            return {};
        }
        const int status = child->Wait();
        if (!LostTheDisplay(status, child->Stderr())) {
            ADD_FAILURE() << "rivomdl ended with " << status << " before showing its window: " << child->Stderr();
            return {};
        }
    }
    ADD_FAILURE() << "the display refused rivomdl three times";
    return {};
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

    if (GetParam() == Press::Click) {
        // The button fills the right end of the window above the status bar.
        // A busy display may refuse a query now and then: ask again before giving up.
        ProcessResult geometry;
        for (int attempt = 0; attempt < 10 && geometry.out.find("WIDTH=") == std::string::npos; ++attempt) {
            if (attempt > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            geometry = Xdotool({"getwindowgeometry", "--shell", window});
        }
        const int x = GeometryValue(geometry.out, "WIDTH") - 20;
        EXPECT_TRUE(XdotoolSucceeds({"mousemove", "--window", window, std::to_string(x), "12", "click", "1"}));
    } else {
        // The button has the focus from the start.
        // Without a window manager "--sync" may wait for ever for the focus change: give it a
        // moment instead.
        EXPECT_TRUE(XdotoolSucceeds({"windowfocus", window}));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_TRUE(XdotoolSucceeds({"key", "space"}));
    }

    EXPECT_EQ(child->Wait(60), kExitCancelled) << child->Stderr();
    EXPECT_EQ(ReadTextFile(program.Path("model_error.ste")), "");
    EXPECT_FALSE(FileExists(program.Path("long-run.ac2")));
}

INSTANTIATE_TEST_SUITE_P(Presses, CancelButton, testing::Values(Press::Click, Press::Key),
                         [](const testing::TestParamInfo<Press>& info) { return PressName(info.param); });

}  // namespace
