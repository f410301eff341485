// The real editor on a screen of its own, 800 x 600: the results form opened with a results
// file lies wholly on the screen, so that its first and last controls can be reached.

#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <thread>

#include "tests/editor/Processes.h"
#include "tests/support/Files.h"

namespace {

// An X server with one screen of the given size, on a display number it chooses itself.
class OwnScreen {
public:
    explicit OwnScreen(const std::string& size)
        : server_({"/usr/bin/Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen",
                   "0", size + "x24"})
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (display_.empty() && std::chrono::steady_clock::now() < deadline) {
            const auto lines = SplitLines(Said());
            if (!lines.empty() && !lines[0].empty())
                display_ = ":" + lines[0];
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    const std::string& Display() const { return display_; }

private:
    // What the server has written so far; its output file appears a moment after the start.
    std::string Said()
    {
        try {
            return server_.Stdout();
        } catch (const std::exception&) {
            return {};
        }
    }

    ChildProcess server_;
    std::string display_;
};

// X, Y, WIDTH and HEIGHT of the first window with exactly this title, once it is shown.
std::map<std::string, int> WindowGeometry(const std::string& display, const std::string& title)
{
    ProcessOptions options;
    options.setEnv = {{"DISPLAY", display}};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        const ProcessResult found = RunProcess(
            {"/usr/bin/xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}, options);
        const auto ids = SplitLines(found.out);
        if (!ids.empty() && !ids[0].empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));  // placed and sized
            const ProcessResult shape =
                RunProcess({"/usr/bin/xdotool", "getwindowgeometry", "--shell", ids[0]}, options);
            std::map<std::string, int> geometry;
            for (const std::string& line : SplitLines(shape.out)) {
                const auto equals = line.find('=');
                if (equals != std::string::npos)
                    geometry[line.substr(0, equals)] = std::stoi(line.substr(equals + 1));
            }
            return geometry;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return {};
}

TEST(SmallScreenTest, ResultsFormLiesWhollyOnAnEightHundredBySixHundredScreen)
{
    OwnScreen screen("800x600");
    ASSERT_FALSE(screen.Display().empty()) << "Xvfb did not start";
    TempDir home, files;
    const std::string project = CopyCreekProject(files, "creek.st1");
    ASSERT_EQ(RunProcess({BinPath("rivomdl"), project}).exitCode, 0);

    ProcessOptions options = EditorEnvironment(home);
    options.setEnv.push_back({"DISPLAY", screen.Display()});
    ChildProcess editor({RivouiPath(), files.file("creek.ac2")}, options);
    auto form = WindowGeometry(screen.Display(), "View Model Results");
    ASSERT_FALSE(form.empty()) << "the results form did not open";
    EXPECT_GE(form["X"], 0);
    EXPECT_GE(form["Y"], 0) << "its first rows are above the screen";
    EXPECT_LE(form["X"] + form["WIDTH"], 800);
    EXPECT_LE(form["Y"] + form["HEIGHT"], 600) << "its buttons are below the screen";
}

}  // namespace
