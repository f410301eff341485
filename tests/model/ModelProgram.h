#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

// How rivomdl is started: with its progress window on the test display, or without a display.
enum class Face { Window, Batch };
std::string FaceName(Face face);
inline void PrintTo(Face face, std::ostream* out) { *out << FaceName(face); }

// Exit statuses as a parent process sees the program's 0, -1 and -2.
constexpr int kExitCompleted = 0;
constexpr int kExitFailed = 255;
constexpr int kExitCancelled = 254;

// A private copy of rivomdl and its conversion table in a fresh folder, so the error file that the
// program writes beside itself belongs to one test and tests can run side by side.
class ModelProgram {
public:
    explicit ModelProgram(Face face);

    const std::string& Folder() const { return dir_.path(); }
    std::string Path(const std::string& name) const { return dir_.file(name); }
    std::string ProgramPath() const { return Path("rivomdl"); }

    // Writes a project file into the folder; returns its path.
    std::string AddProject(const std::string& name, const std::string& text) const;
    // Copies tests/model/fixtures/<name> into the folder; returns its path.
    std::string AddFixture(const std::string& name) const;

    // The environment of the face, with the settings store and user data kept in the folder.
    ProcessOptions Options(const std::string& workingDir = {}) const;
    // Runs the program in the folder with `args` after the program path.
    ProcessResult Run(const std::vector<std::string>& args) const;
    // Runs `argv` (a program path and its arguments) in `workingDir`.
    ProcessResult RunIn(const std::vector<std::string>& argv, const std::string& workingDir) const;
    std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& args) const;

    // The messages of an error file, each line's "<time>: Error: " prefix checked and removed: by
    // default of the program's own, which a start without a project file writes.
    std::vector<std::string> ErrorMessages(const std::string& errorFile) const;
    std::vector<std::string> ErrorMessages() const { return ErrorMessages(Path("model_error.ste")); }

private:
    Face face_;
    TempDir dir_;
};

// The error file of a run of `project`: beside it, extension ".ste".
std::string ErrorFileFor(const std::string& project);

// Waits up to `seconds` for a file to appear; false when it does not.
bool WaitForFile(const std::string& path, double seconds);
