#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

struct ProcessOptions {
    std::string workingDir;                                  // empty: the test's own
    std::vector<std::pair<std::string, std::string>> setEnv;  // added or replaced
    std::vector<std::string> unsetEnv;                       // removed, e.g. "DISPLAY"
};

// A real program started by a test, its standard output and error captured to files.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});
    ~ChildProcess();  // kills a child that is still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    bool Running();
    void Signal(int signal);
    // The exit status as a parent sees it (0 to 255), or 1000 + signal number when a signal
    // ended the child. Fails the test and kills the child after `timeoutSeconds`.
    int Wait(double timeoutSeconds = 120);
    std::string Stdout() const;
    std::string Stderr() const;
    // The child's peak resident size once it has ended (the kernel's account: at least what the
    // parent held when it forked).
    long PeakResidentKiB() const { return peakResidentKiB_; }

private:
    pid_t pid_ = -1;
    int status_ = -1;
    long peakResidentKiB_ = 0;
    std::string outPath_;
    std::string errPath_;
};

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Starts a program, waits for it and returns its exit status and output.
ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {},
                         double timeoutSeconds = 120);
