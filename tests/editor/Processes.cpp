/*
 * Helpers for tests that run the editor as a separate process: a home and runtime folder under a
 * temporary directory, the editor binary's path, the titles of a process's windows read through
 * xdotool, and a copy of the creek project. WaitForWindow calls WindowTitles repeatedly until the
 * wanted title appears or the time runs out.
 */
#include "tests/editor/Processes.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/support/Files.h"

ProcessOptions EditorEnvironment(const TempDir& home, const std::string& workingDir)
{
    const std::string runtime = home.file("run");
    std::filesystem::create_directories(runtime);
    // The runtime folder is limited to its owner, as the XDG base directory rules require.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    ProcessOptions options;
    options.workingDir = workingDir;
    // HOME and XDG_RUNTIME_DIR point into the temporary folder, so a started editor uses that
    // folder for its home and runtime files.
    options.setEnv = {{"HOME", home.path()}, {"XDG_RUNTIME_DIR", runtime}};
    return options;
}

std::string RivouiPath()
{
    return BinPath("rivoui");
}

std::vector<std::string> WindowTitles(pid_t pid)
{
    std::vector<std::string> titles;
    const ProcessResult ids =
        RunProcess({"/usr/bin/xdotool", "search", "--pid", std::to_string(pid)});
    for (const std::string& id : SplitLines(ids.out)) {
        if (id.empty())
            continue;
        const ProcessResult name = RunProcess({"/usr/bin/xdotool", "getwindowname", id});
        const auto lines = SplitLines(name.out);
        // Only the first output line is taken as the title. A window whose name query prints
        // nothing is left out.
        if (!lines.empty())
            titles.push_back(lines[0]);
    }
    return titles;
}

bool WaitForWindow(pid_t pid, const std::string& title, double seconds)
{
    // The deadline takes fractional seconds. Titles are checked every 200 ms, and the last check
    // may start just before the deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        const auto titles = WindowTitles(pid);
        if (std::find(titles.begin(), titles.end(), title) != titles.end())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

std::string CopyCreekProject(const TempDir& folder, const std::string& name)
{
    const std::string path = folder.file(name);
    WriteTextFile(path, ReadTextFile(SourcePath("tests/editor/fixtures/creek.st1")));
    return path;
}
