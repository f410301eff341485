// The real model program in batch mode on each generated project: wall time and peak memory, and
// how both grow with the number of segments.

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/BenchProject.h"
#include "bench/BenchSections.h"
#include "bench/Timing.h"
#include "bench/TransportFloor.h"

namespace {

// Wall time of one launch and the peak resident memory, in kB, that the launcher wrote to its
// file.
struct ProgramRun {
    double seconds = 0.0;
    long peakKb = 0;
};

// The launcher built beside this program, which measures a child of its own small process.
std::string FreshPeakLauncher()
{
    // Found through /proc/self/exe, so the launcher is taken from this program's own folder.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "fresh_peak").string();
}

// Reads one integer, then removes the file whether the read worked or not, so a value left by an
// earlier run is never read for a later one.
long ReadPeakKb(const std::string& path)
{
    long kb = 0;
    std::FILE* in = std::fopen(path.c_str(), "r");
    // A file that cannot be opened or holds no number leaves read false and throws below.
    const bool read = in && std::fscanf(in, "%ld", &kb) == 1;
    if (in)
        std::fclose(in);
    std::remove(path.c_str());
    if (!read)
        throw std::runtime_error("no peak memory in " + path);
    return kb;
}

// One run of the program on the project, without a display, in the project's folder (where
// matrix.txt goes); its output is dropped. The peak memory is measured in a fresh process.
ProgramRun RunModelProgram(const std::string& program, const std::string& project, bool dump, int expectedExit = 0)
{
    ProgramRun run;
    const std::string launcher = FreshPeakLauncher();
    // The name depends only on this process's id, so every run of this process reuses the same
    // path.
    const std::string peakFile = (std::filesystem::temp_directory_path() /
                                  ("rivo-bench-peak-" + std::to_string(getpid()))).string();
    // The clock starts before fork, so the wall time includes starting the launcher and the
    // program.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start " + program);
    if (child == 0) {
        const std::string folder = std::filesystem::path(project).parent_path().string();
        const int devNull = open("/dev/null", O_WRONLY);
        // The child works in the project's folder, where the program writes matrix.txt; if that or
        // /dev/null fails it exits 127, which the parent sees as a failed run.
        if (chdir(folder.c_str()) != 0 || devNull < 0)
            _exit(127);
        // Both output streams go to /dev/null, so printing costs the program little and none of it
        // mixes with the figures.
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        // Without display variables the program has no display to open and runs in batch mode.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("RIVO_MATRIX_DUMP", dump ? "1" : "0", 1);
        // The launcher gets the peak file, the program and the project; execl returns only when it
        // fails, hence the 127 after it.
        execl(launcher.c_str(), launcher.c_str(), peakFile.c_str(), program.c_str(), project.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        throw std::runtime_error("lost the child running " + program);
    // The clock stops once waitpid returns, after the child and its program have ended.
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The start-up probe passes 255 because an exit of -1 reaches the parent as its low 8 bits,
    // 255.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != expectedExit)
        throw std::runtime_error(program + " failed on " + project);
    // The peak is read only after a successful exit; on failure the peak file is left in place.
    run.peakKb = ReadPeakKb(peakFile);
    return run;
}

// Key leaves out the segment count, so one key gathers every N of a configuration for PrintGrowth;
// the shapes built here all keep the default solids exchange.
struct Case {
    BenchProjectShape shape;
    bool dump;
    std::string Key() const
    {
        std::string key = "c";
        key += std::to_string(shape.constituents);
        key += shape.adaptiveRk4 ? "-rk4" : "-euler";
        key += dump ? " dump" : " no-dump";
        return key;
    }
};

struct Figure {
    double seconds;
    // Peak resident memory in MiB, from the launcher's kB divided by 1024.
    double peakMb;
};

// Three launches of the program on one project, each beside one bare transport floor; prints one
// line and returns the median wall time and the largest peak.
Figure ModelFigure(const BenchOptions& options, const Case& c)
{
    const BenchProjectShape& shape = c.shape;
    // The project file is read from this path and not written here; the program writes its .ac2
    // beside it.
    const std::string path = options.projectFolder + "/" + shape.Name() + ".st1";
    const int repeats = 3;
    std::vector<double> seconds, floor;
    long peakKb = 0;
    // The floor systems are built once per case, outside the timed launches.
    const StepSystems systems = StepSystemsOf(shape);
    // The floor assumes one step per day; adaptive runs take more steps than this.
    const long days = static_cast<long>(shape.totalTimeDays);
    for (int r = 0; r < repeats; ++r) {
        const ProgramRun run = RunModelProgram(options.modelProgram, path, c.dump);
        seconds.push_back(run.seconds);
        // Wall time is summarised by its median, memory by the largest peak of the three runs.
        peakKb = std::max(peakKb, run.peakKb);
        floor.push_back(TransportFloorSeconds(shape.segments, shape.constituents, days, systems));
    }
    const Timing wall = Summarize(seconds);
    const Timing bottom = Summarize(floor);
    // The results file has the project's stem and the .ac2 extension; its size is taken after the
    // runs have written it.
    const double results = static_cast<double>(std::filesystem::file_size(
                               std::filesystem::path(path).replace_extension(".ac2"))) / 1048576;
    std::printf("%-34s wall %8.2f s (%.2f-%.2f)  peak %7.1f MiB  .ac2 %6.1f MiB  floor %6.3f s  ratio %7.1f\n",
                (shape.Name() + (c.dump ? " dump" : " no-dump")).c_str(), wall.median, wall.min, wall.max,
                static_cast<double>(peakKb) / 1024, results, bottom.median, wall.median / bottom.median);
    std::fflush(stdout);
    return {wall.median, static_cast<double>(peakKb) / 1024};
}

void PrintGrowth(const std::map<std::string, std::map<int, Figure>>& figures, const std::vector<int>& segments)
{
    // Growth compares neighbouring N, so a single N gives nothing to print.
    if (segments.size() < 2)
        return;
    std::printf("\ngrowth with N (ratio of wall time and of peak memory to the previous N):\n");
    for (const auto& [key, bySegments] : figures) {
        std::string line;
        for (size_t j = 1; j < segments.size(); ++j) {
            // at() throws for a missing N, but every key has every N, since the loop fills all of
            // them.
            const Figure& before = bySegments.at(segments[j - 1]);
            const Figure& after = bySegments.at(segments[j]);
            char part[128];
            std::snprintf(part, sizeof part, "  N %d->%d: time x%.2f, memory x%.2f", segments[j - 1], segments[j],
                          after.seconds / before.seconds, after.peakMb / before.peakMb);
            line += part;
        }
        std::printf("%-18s%s\n", key.c_str(), line.c_str());
    }
}

}  // namespace

void RunModelProgramBench(const BenchOptions& options)
{
    PrintSection("end to end",
                 "rivomdl in batch mode (no DISPLAY) on each generated project of 3650 daily steps: wall time\n"
                 "from start to exit and peak resident memory of the child (wait4 in a small launcher, so\n"
                 "the figure is the program's own, not this process's). Floor: the bare transport\n"
                 "loop of the same N and constituents over 3650 daily steps (adaptive runs take more steps).\n"
                 "dump/no-dump: RIVO_MATRIX_DUMP=1/0. Program: " + options.modelProgram);
    // Start-up and exit alone: the program refuses a project file that does not exist (-1).
    std::vector<double> startSeconds;
    // Three launches on a project file that does not exist, expecting exit 255, give the start-up
    // and exit cost alone.
    for (int r = 0; r < 3; ++r)
        startSeconds.push_back(RunModelProgram(options.modelProgram, options.projectFolder + "/none.st1", true, 255).seconds);
    const Timing start = Summarize(startSeconds);
    std::printf("%-34s wall %8.2f s (%.2f-%.2f)\n", "start and exit without a project", start.median, start.min, start.max);
    std::map<std::string, std::map<int, Figure>> figures;
    for (int segments : options.segments)
        for (int constituents : {1, 3})
            for (bool rk4 : {false, true})
                for (bool dump : {true, false}) {
                    // The shape keeps the default 3650 days and solids exchange.
                    const Case c{BenchProjectShape{segments, constituents, rk4}, dump};
                    // Figures are stored by case key, then by N, for the growth table.
                    figures[c.Key()][segments] = ModelFigure(options, c);
                }
    PrintGrowth(figures, options.segments);
}
