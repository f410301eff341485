/*
 * Sets up a private copy of rivomdl for each test and runs it as a child process. The constructor
 * copies the program, its window helper and the conversion table into the TempDir folder.
 * AddProject and AddFixture put project files beside them. Run, RunIn and Start all launch with
 * the environment from Options, which keeps HOME and XDG_DATA_HOME inside the folder.
 * ErrorMessages and ErrorFileFor read back what a run wrote, and WaitForFile polls until a file
 * appears.
 */
#include "tests/model/ModelProgram.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <thread>

#include "tests/support/Files.h"

std::string FaceName(Face face)
{
    return face == Face::Window ? "Window" : "Batch";
}

ModelProgram::ModelProgram(Face face) : face_(face)
{
    namespace fs = std::filesystem;
    fs::copy_file(BinPath("rivomdl"), ProgramPath());
    fs::copy_file(BinPath("rivomdl-window"), Path("rivomdl-window"));
    fs::copy_file(BinPath("halvconv.csv"), Path("halvconv.csv"));
    // ADD_FAILURE is not fatal, so construction finishes and the window tests go on to fail on
    // their own.
    if (face == Face::Window && !std::getenv("DISPLAY"))
        ADD_FAILURE() << "the window tests need a display: run them under xvfb-run";
}

std::string ModelProgram::AddProject(const std::string& name, const std::string& text) const
{
    WriteTextFile(Path(name), text);
    return Path(name);
}

std::string ModelProgram::AddFixture(const std::string& name) const
{
    return AddProject(name, ReadTextFile(SourcePath("tests/model/fixtures/" + name)));
}

ProcessOptions ModelProgram::Options(const std::string& workingDir) const
{
    ProcessOptions options;
    // An empty argument means the test folder, which is what Start always passes.
    options.workingDir = workingDir.empty() ? Folder() : workingDir;
    options.setEnv = {{"HOME", Folder()}, {"XDG_DATA_HOME", Path("xdg-data")}};
    // The batch face removes both display variables so the program cannot find any display.
    if (face_ == Face::Batch)
        options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    return options;
}

ProcessResult ModelProgram::Run(const std::vector<std::string>& args) const
{
    std::vector<std::string> argv{ProgramPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunIn(argv, Folder());
}

ProcessResult ModelProgram::RunIn(const std::vector<std::string>& argv, const std::string& workingDir) const
{
    return RunProcess(argv, Options(workingDir));
}

std::unique_ptr<ChildProcess> ModelProgram::Start(const std::vector<std::string>& args) const
{
    std::vector<std::string> argv{ProgramPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    return std::make_unique<ChildProcess>(argv, Options());
}

std::vector<std::string> ModelProgram::ErrorMessages(const std::string& path) const
{
    if (!FileExists(path)) {
        ADD_FAILURE() << "no error file " << path;
        return {};
    }
    // For example, "10:00:00: Error: Left from an earlier run." yields "Left from an earlier
    // run."; a line without the prefix fails the test and is not returned.
    static const std::regex line("^[0-9]{2}:[0-9]{2}:[0-9]{2}: Error: (.*)$");
    std::vector<std::string> messages;
    for (const std::string& text : SplitLines(ReadTextFile(path))) {
        std::smatch match;
        if (std::regex_match(text, match, line))
            messages.push_back(match[1]);
        else
            ADD_FAILURE() << "error file line without time stamp: \"" << text << "\"";
    }
    return messages;
}

std::string ErrorFileFor(const std::string& project)
{
    // For example, "/tmp/x/small.st1" becomes "/tmp/x/small.ste".
    return std::filesystem::path(project).replace_extension(".ste").string();
}

bool WaitForFile(const std::string& path, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The file is checked every 20 ms, and the deadline is tested only after a failed check, so a
    // file that is already there returns true even with zero seconds.
    while (!FileExists(path)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
