/*
 * Stages an install of the build tree into a private temporary root and runs the installed
 * programs there, cut off from the real home and display. The constructor makes the home,
 * user-data and work folders, then runs cmake --install with DESTDIR pointing at the stage folder.
 * Every installed file therefore lands under the stage folder plus the /usr prefix. Path, Run and
 * Snapshot all rely on that layout.
 */
#include "tests/install/Installation.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const char* const kPrefix = "/usr";

}  // namespace

Installation::Installation()
{
    for (const std::string& folder : {Home(), UserData(), Work()})
        fs::create_directories(folder);
    ProcessOptions options;
    // Only the install sees DESTDIR, so the files go below the stage folder while their prefix
    // stays /usr.
    options.setEnv = {{"DESTDIR", root_.file("stage")}};
    const ProcessResult install = RunProcess(
        {RIVO_CMAKE_COMMAND, "--install", RIVO_BINARY_DIR, "--prefix", kPrefix}, options);
    if (install.exitCode != 0)
        ADD_FAILURE() << "cmake --install failed:\n" << install.out << install.err;
}

std::string Installation::Path(const std::string& relative) const
{
    // For example, Path("bin/rivomdl") gives the stage folder, then "/usr", then "/bin/rivomdl".
    return root_.file("stage") + kPrefix + "/" + relative;
}

ProcessResult Installation::Run(const std::string& program, const std::vector<std::string>& args) const
{
    std::vector<std::string> argv{Path("bin/" + program)};
    argv.insert(argv.end(), args.begin(), args.end());
    ProcessOptions options;
    options.workingDir = Work();
    options.setEnv = {{"HOME", Home()}, {"XDG_DATA_HOME", UserData()}, {"RIVO_MATRIX_DUMP", "0"}};
    options.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    return RunProcess(argv, options);
}

std::set<std::string> Installation::Snapshot() const
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root_.file("stage"))) {
        std::string line = entry.path().string();
        // Directories are recorded by path alone, so an added or removed entry still changes the
        // set.
        if (entry.is_regular_file())
            line += " " + std::to_string(entry.file_size()) + " " +
                    std::to_string(entry.last_write_time().time_since_epoch().count());
        files.insert(line);
    }
    return files;
}
