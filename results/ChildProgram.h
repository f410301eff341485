#pragma once

#include <memory>
#include <string>
#include <vector>
#include <wx/string.h>

// An outside program (gnuplot, the image converter) started from the program's search path with
// an argument vector, never through a shell. What it writes to its error output is read as it
// comes, so that a chatty program never blocks on a full pipe.
class ChildProgram {
public:
    ChildProgram();
    ~ChildProgram();  // ends the program if it still runs
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // Starts `program` with `arguments`, writes `input` to its standard input and closes it;
    // false when the program is missing or could not be started.
    bool Start(const wxString& program, const std::vector<wxString>& arguments, const std::string& input);
    bool Ended() const { return ended_; }
    int ExitCode() const { return exitCode_; }
    // Takes what the program wrote to its error output so far.
    void ReadErrors();
    // Everything read from the error output (its last few kilobytes when it was long).
    const std::string& ErrorText() const { return errors_; }
    // Ends the program and waits (a few seconds at most) until it is gone.
    void Stop();

private:
    class Watcher;

    std::unique_ptr<Watcher> watcher_;
    long pid_ = 0;
    bool ended_ = false;
    int exitCode_ = 0;
    std::string errors_;
};
