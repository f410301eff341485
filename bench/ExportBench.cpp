// rivoresults on the large results file: a tidy CSV table and a NetCDF file of everything,
// against reading the file alone (rivoresults info, which reads it whole and prints a summary).

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/BenchFiles.h"
#include "bench/BenchSections.h"
#include "bench/LargeRun.h"
#include "bench/Timing.h"
#include "data/ModelData.h"

namespace {

// rivoresults is built beside rivo_bench.
std::string ResultsProgram()
{
    // /proc/self/exe resolves to this running program, so the tool is looked for in the same
    // folder wherever the build lives.
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "rivoresults").string();
}

// The command runs through the shell; any non-zero status, including the shell's own failure,
// throws with the command text.
void Run(const std::string& command)
{
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

}  // namespace

void RunExportBench(const BenchOptions& options)
{
    PrintSection("results export",
                 "rivoresults on the results file of N = 1000, 3 constituents, 1600 rows (106 MiB), per MiB\n"
                 "of the results file: a tidy CSV of one constituent (1.6 million lines) and a NetCDF file of\n"
                 "every constituent and the solids. Floor: rivoresults info, which reads the file whole.\n"
                 "Target: ratio <= 2 for each.");
    const std::string program = ResultsProgram();
    // Checked before the large file is written, so a missing tool fails before that work is done.
    if (!std::filesystem::exists(program))
        throw std::runtime_error("no " + program + " beside rivo_bench");
    BenchFolder folder;
    const std::string results = folder.File("large.ac2");
    // The project exists only for this statement; its in-memory series are freed before any timing
    // starts.
    if (!MakeLargeRun(results)->WriteResults())
        throw std::runtime_error("cannot write " + results);
    // The file size in MiB is the work unit, so each figure is time per MiB of results.
    const double megabytes = static_cast<double>(std::filesystem::file_size(results)) / 1048576;
    // Paths are single-quoted so a space in a path stays inside one shell argument.
    const std::string quoted = "'" + program + "' ";
    // The floor reads and summarises the file; its printed summary is discarded.
    const std::string read = quoted + "info '" + results + "' > /dev/null";
    const std::string table = quoted + "table '" + results + "' --constituent 'Compound 2' --out '" +
                              folder.File("large.csv") + "'";
    const std::string netcdf = quoted + "netcdf '" + results + "' '" + folder.File("large.nc") + "'";
    // At least 3 repeats, otherwise two fewer than asked: 5 gives 3, 10 gives 8.
    const int repeats = std::max(3, options.repeats - 2);
    // The three commands take turns in each round; the timings come back in the order given, so 0
    // is the read, 1 the table, 2 the NetCDF file.
    const std::vector<Timing> timings =
        MeasureInTurns(repeats, {[&] { Run(read); }, [&] { Run(table); }, [&] { Run(netcdf); }});
    PrintFigure("tidy CSV vs reading alone", timings[1], timings[0], megabytes, "MiB", 1e3, "ms");
    PrintFigure("NetCDF vs reading alone", timings[2], timings[0], megabytes, "MiB", 1e3, "ms");
}
