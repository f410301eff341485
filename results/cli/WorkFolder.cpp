/*
 * Makes a private temporary folder and removes it at the end unless kept. Also runs outside
 * programs with their output captured in a log file in a given folder, returning the exit status
 * and the log's tail.
 */
#include "results/cli/WorkFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "results/cli/CommandLine.h"

extern char** environ;

WorkFolder::WorkFolder()
{
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp replaces the XXXXXX in `pattern` in place, so on
    // success `pattern` holds the folder's real name.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/rivoresults-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw CommandError(kSystemFailed, "cannot make a work folder like " + pattern + ": " + std::strerror(errno));
    path_ = pattern;
}

WorkFolder::~WorkFolder()
{
    if (kept_)
        return;
    std::error_code ignored;
    // The error_code form keeps remove_all from throwing out of a destructor.
    std::filesystem::remove_all(path_, ignored);
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& folder)
{
    const std::string log = folder + "/" + program + ".log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Standard error becomes a copy of standard output, so both go to the one log file, which is
    // emptied at each run.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns an error number rather than setting errno, hence strerror(started).
    const int started = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    if (started != 0) {
        run.Errors = program + " could not be started: " + std::strerror(started);
        return run;
    }
    int status = 0;
    // waitpid is retried while a signal interrupts it.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal reports 128 plus the signal number: signal 9 gives 137.
    run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the log's last 2000 characters are kept: a 5000-character log keeps characters 3000
    // onward.
    constexpr size_t kKept = 2000;
    run.Errors = text.size() > kKept ? text.substr(text.size() - kKept) : text;
    return run;
}
