/*
 * Starts a program in a forked child, with stdin from /dev/null and stdout and stderr sent to
 * temporary files, and lets a test poll it, signal it, wait for it and read its output. status_
 * stays -1 until Running or Wait reaps the child; after that, every call uses the cached status.
 * The destructor kills and reaps a child that is still running and removes both capture files.
 * RunProcess constructs, waits and reads in that order.
 */
#include "tests/support/Process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/support/Files.h"

namespace {

std::string CaptureFile(const char* stream)
{
    // The pid and a counter keep file names apart across test programs and children, e.g.
    // rivo-child-4242-0.out and rivo-child-4242-1.err for the first child.
    static int counter = 0;
    return (std::filesystem::temp_directory_path() /
            ("rivo-child-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "." + stream))
        .string();
}

[[noreturn]] void ExecChild(const std::vector<std::string>& argv, const ProcessOptions& options,
                            const std::string& outPath, const std::string& errPath)
{
    int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int in = open("/dev/null", O_RDONLY);
    // Exit code 127 marks any setup failure here, or a failed chdir or execv, so Wait returns 127
    // for all of them.
    if (out < 0 || err < 0 || in < 0)
        _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    setpgid(0, 0);
    if (!options.workingDir.empty() && chdir(options.workingDir.c_str()) != 0)
        _exit(127);
    for (const auto& name : options.unsetEnv)
        unsetenv(name.c_str());
    for (const auto& [name, value] : options.setEnv)
        setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // execv does no PATH search, so argv[0] must be a path, such as BinPath gives.
    execv(args[0], args.data());
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const ProcessOptions& options)
    : outPath_(CaptureFile("out")), errPath_(CaptureFile("err"))
{
    pid_ = fork();
    if (pid_ == 0)
        ExecChild(argv, options, outPath_, errPath_);
    if (pid_ < 0)
        ADD_FAILURE() << "fork failed";
}

ChildProcess::~ChildProcess()
{
    if (pid_ > 0 && status_ < 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
    }
    std::filesystem::remove(outPath_);
    std::filesystem::remove(errPath_);
}

bool ChildProcess::Running()
{
    if (pid_ <= 0 || status_ >= 0)
        return false;
    int status = 0;
    rusage usage{};
    // With WNOHANG, wait4 returns 0 while the child still runs; once it has ended it also fills
    // the usage, and Linux gives ru_maxrss in KiB.
    if (wait4(pid_, &status, WNOHANG, &usage) != pid_)
        return true;
    status_ = status;
    peakResidentKiB_ = usage.ru_maxrss;
    return false;
}

void ChildProcess::Signal(int signal)
{
    if (pid_ > 0 && status_ < 0)
        kill(pid_, signal);
}

int ChildProcess::Wait(double timeoutSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    while (Running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "child " << pid_ << " did not end within " << timeoutSeconds << " s";
            kill(pid_, SIGKILL);
            waitpid(pid_, &status_, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child killed by SIGKILL (9) gives 1009; exit(3) gives 3.
    if (WIFSIGNALED(status_))
        return 1000 + WTERMSIG(status_);
    return WEXITSTATUS(status_);
}

std::string ChildProcess::Stdout() const { return ReadTextFile(outPath_); }
std::string ChildProcess::Stderr() const { return ReadTextFile(errPath_); }

ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options,
                         double timeoutSeconds)
{
    ChildProcess child(argv, options);
    ProcessResult result;
    result.exitCode = child.Wait(timeoutSeconds);
    result.out = child.Stdout();
    result.err = child.Stderr();
    return result;
}
