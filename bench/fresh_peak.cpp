// fresh_peak OUT PROGRAM [ARGS...]: runs PROGRAM as the child of this small process and writes
// the child's peak resident size (KiB) to OUT; exits with the child's status.
// A child's peak counts what its parent held when it forked, so a large benchmark measures the
// programs it runs through this one.
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: fresh_peak OUT PROGRAM [ARGS...]\n");
        return 127;
    }
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return 127;
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out || std::fprintf(out, "%ld\n", usage.ru_maxrss) < 0 || std::fclose(out) != 0)
        return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
