#pragma once

#include <string>
#include <vector>

// A private folder for one command's work files, made with a name nobody else gets (mkdtemp) in
// $TMPDIR or /tmp, and removed with everything in it when the command ends; so any number of
// commands run at once without meeting.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::string& Path() const { return path_; }
    // Leaves the folder in place at the end, for a look at the script and data gnuplot read.
    void Keep() { kept_ = true; }

private:
    std::string path_;
    bool kept_ = false;
};

// What an outside program did: its exit status (-1 when it could not be started) and the end of
// what it wrote to its error output.
struct ProgramRun {
    int ExitStatus = -1;
    std::string Errors;
};

// Runs `program` (searched on PATH) with `arguments`, never through a shell, with its output and
// error output going to a file in `folder`; waits for it to end.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder);
