#include "engine/RunSize.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <fstream>
#include <limits>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "data/ModelData.h"
#include "engine/MatrixDump.h"
#include "engine/PrintSchedule.h"
#include "engine/RunObserver.h"

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();
// Beyond 2^52 steps, adding the step to the time no longer changes it reliably.
constexpr double kMostSteps = 4503599627370496.0;
constexpr double kDouble = sizeof(double);

// Doubles held per segment for the whole run. The project: the solids state (three arrays), the
// three velocities, the table velocities (three), the two rows being recorded.
constexpr double kDoublesPerSegment = 3 + 3 + 3 + 2;
// Transported solids: their system (four arrays) and the solver's workspace.
constexpr double kTransportedSolidsDoubles = 4 + 1;
// Per constituent: the state and its fractions (eight arrays) and the bed's gathered balances
// (twelve values and a start), which an inert bed gives back after its first step, when the run
// is far from its peak.
constexpr double kDoublesPerConstituentSegment = 8 + 13;
// The rows of a step: factorised (six weights each, with losses, source weights and sources),
// or, while matrix.txt is written, the plain system (four arrays) and the workspace.
constexpr double kFactoredDoubles = 6 + 3;
constexpr double kPlainDoubles = 4 + 1;
// The bed's results: one array, or the adaptive step's five candidates.
constexpr double kBedResultDoubles = 1;
constexpr double kAdaptiveBedResultDoubles = 5;
// A recorded row is an allocation of its own, with a vector in the series that holds it.
constexpr double kRowOverheadBytes = 16 + 3 * kDouble;
// The results text goes through a buffer of 8 MiB, replaced by one as long as the longest row
// where that is longer; a number with its comma takes at most 25 characters.
constexpr double kResultsBufferBytes = 8 << 20;
constexpr double kResultsCharactersPerValue = 25;
constexpr double kSpoolBufferBytes = 1 << 20;
// matrix.txt holds a dense N x N matrix and is built in memory as text; a zero takes two
// characters, the least any entry takes. Each row's place in the text is kept (four counts).
constexpr double kDumpBytesPerEntry = 2;
constexpr double kDumpBytesPerRow = 4 * 8;

// Up to this many steps the print schedule is followed step by step: its single-precision print
// time makes the spacing of rows drift from the interval.
constexpr double kStepsFollowed = 1e7;

double RecordedRows(const ModelData& project, double steps)
{
    const bool everyStep = project.AutoPrint && project.AdaptiveSed == 0;
    const double interval = project.PrintInterval;
    if (everyStep || !(interval > 0))
        return steps;
    if (project.AdaptiveSed == 0 && steps <= kStepsFollowed) {
        PrintSchedule schedule(project.AutoPrint, project.AdaptiveSed, project.PrintInterval, project.TotalTime);
        double rows = 0;
        for (double t = 0; t < project.TotalTime;) {
            t = t + project.BaseTimeStep;
            rows += schedule.PrintAt(t) ? 1 : 0;
        }
        return rows;
    }
    // A row at the first step, then at the first step that reaches the print time, and at the last.
    const double quotient = interval / project.BaseTimeStep;
    const double stepsPerRow = std::max(1.0, std::ceil(quotient * (1 - 1e-6)));
    return std::min(steps, std::ceil(steps / stepsPerRow) + 1);
}

double ArrayBytes(const ModelData& project, double segments, bool dumpWanted)
{
    const bool adaptive = project.AdaptiveSed == 1;
    const double perConstituent = kDoublesPerConstituentSegment + (dumpWanted ? kPlainDoubles : kFactoredDoubles)
                                  + (adaptive ? kAdaptiveBedResultDoubles : kBedResultDoubles);
    const double perSegment = kDoublesPerSegment + (project.SolidsBalanceType == 1 ? kTransportedSolidsDoubles : 0);
    const double constituents = static_cast<double>(project.Constituents.size());
    return segments * kDouble * (perSegment + constituents * perConstituent);
}

double RowBytes(const ModelData& project, double segments, double rows)
{
    // Water and bed rows of every constituent and of the solids, of N + 1 values each, and a time.
    const double series = 2.0 * static_cast<double>(project.Constituents.size()) + 2;
    return rows * (series * ((segments + 1) * kDouble + kRowOverheadBytes) + kDouble);
}

// Spooled rows: a buffer of 1 MiB per block of the results file and one more for reading them
// back; only the times stay in memory.
double SpooledRowBytes(const ModelData& project, double rows)
{
    const double blocks = static_cast<double>(project.Constituents.size()) + 2;
    return (blocks + 1) * kSpoolBufferBytes + rows * kDouble;
}

// The writer's buffer is touched only where text goes through it: with spooled rows, only the
// lines before each block's rows, of which the longest is a constituent's first.
double ResultsTextBytes(double segments, bool rowsSpooled)
{
    const double longestRow = (2 * (segments + 1) + 1) * kResultsCharactersPerValue + 2;
    return rowsSpooled ? longestRow : std::max(kResultsBufferBytes, longestRow);
}

// "%.1f GB" and the like.
wxString Bytes(double bytes)
{
    const char* const units[] = {"bytes", "KB", "MB", "GB", "TB", "PB"};
    size_t unit = 0;
    while (bytes >= 1024 && unit + 1 < std::size(units)) {
        bytes /= 1024;
        ++unit;
    }
    return wxString::Format(unit == 0 ? "%.0f %s" : "%.1f %s", bytes, units[unit]);
}

double MeminfoBytes(const std::string& key)
{
    std::ifstream meminfo("/proc/meminfo");
    std::string name;
    double kilobytes;
    std::string unit;
    while (meminfo >> name >> kilobytes >> unit) {
        if (name == key + ":")
            return kilobytes * 1024;
    }
    return kInfinite;
}

double LimitBytes(int resource)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kInfinite;
    return static_cast<double>(limit.rlim_cur);
}

double FreeDiskBytes(const char* folder)
{
    struct statvfs disk{};
    if (statvfs(folder, &disk) != 0)
        return kInfinite;
    return static_cast<double>(disk.f_bavail) * static_cast<double>(disk.f_frsize);
}

struct ProcessSizes {
    double virtualBytes = 0, dataBytes = 0;
};

// The process's address space and its data (heap, anonymous maps and stacks) now.
ProcessSizes HeldNow()
{
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0, shared = 0, text = 0, library = 0, data = 0;
    if (!(statm >> size >> resident >> shared >> text >> library >> data))
        return {};
    const double page = static_cast<double>(sysconf(_SC_PAGESIZE));
    return {size * page, data * page};
}

double FileBytes(const char* path)
{
    struct stat status{};
    return stat(path, &status) == 0 ? static_cast<double>(status.st_size) : 0.0;
}

}  // namespace

double PreparedSegmentCount(const ModelData& project)
{
    if (project.NumberOfSegments > 0)
        return project.NumberOfSegments;
    // The reach holds one segment more than the count given; with a length given, a part of a
    // segment counts as one.
    const double quotient = project.ReachLength / project.SegmentLength;
    if (!(quotient >= 0 && quotient < kInfinite))
        return 0;
    return project.EnterNumberOfSegments ? std::round(quotient) : std::ceil(quotient);
}

wxString GivenSegments(const ModelData& project)
{
    const double prepared = PreparedSegmentCount(project);
    if (project.EnterNumberOfSegments)
        return wxString::Format("%.0f segments", std::max(prepared - 1, 0.0));
    return wxString::Format("%.0f segments of %G m", prepared, project.SegmentLength);
}

RunSize EstimateRunSize(const ModelData& project, bool dumpWanted, bool rowsSpooled)
{
    RunSize size;
    const double segments = size.segments = PreparedSegmentCount(project);
    size.steps = std::ceil(project.TotalTime / project.BaseTimeStep);
    size.recordedRows = RecordedRows(project, size.steps);
    size.dumpBytes = dumpWanted ? kDumpBytesPerEntry * segments * segments : 0.0;
    const double dumpText = dumpWanted ? size.dumpBytes + kDumpBytesPerRow * segments : 0.0;
    const double rowBytes = rowsSpooled ? SpooledRowBytes(project, size.recordedRows)
                                        : RowBytes(project, segments, size.recordedRows);
    size.memoryBytes = ArrayBytes(project, segments, dumpWanted) + rowBytes + ResultsTextBytes(segments, rowsSpooled) + dumpText;
    return size;
}

RunLimits SystemRunLimits()
{
    // What the process holds now is already taken from the available memory, but counts
    // against its own limits.
    const ProcessSizes held = HeldNow();
    const double memory = MeminfoBytes("MemAvailable") + MeminfoBytes("SwapFree");
    const double ownLimit = std::min(LimitBytes(RLIMIT_AS) - held.virtualBytes, LimitBytes(RLIMIT_DATA) - held.dataBytes);
    // The record replaces the one an earlier run left, so that file's room counts as free.
    const double disk = FreeDiskBytes(".") + FileBytes("matrix.txt");
    return {std::max(0.0, std::min(memory, ownLimit)), disk, MatrixDumpWanted()};
}

bool CheckRunFits(const ModelData& project, RunObserver& observer, const RunLimits& limits)
{
    const RunSize size = EstimateRunSize(project, limits.dumpWanted, limits.rowsSpooled);
    const double stepDays = project.TimeStep * (project.AdaptiveSed == 1 ? 0.1 : 1.0);
    if (!(project.TotalTime / stepDays <= kMostSteps)) {
        observer.NotifyMessage(wxString::Format(
            "A total time of %G days in steps of %G days takes more steps (%G) than the simulation time "
            "can count.", project.TotalTime, stepDays, project.TotalTime / stepDays));
        return false;
    }
    if (!(size.memoryBytes <= limits.memoryBytes)) {
        observer.NotifyMessage(wxString::Format(
            "The run needs about %s of memory, but %s are available: %s, %lu constituents, a total time of %G days "
            "in steps of %G days, %G recorded rows%s.", Bytes(size.memoryBytes), Bytes(limits.memoryBytes),
            GivenSegments(project), static_cast<unsigned long>(project.Constituents.size()), project.TotalTime,
            project.BaseTimeStep, size.recordedRows,
            limits.dumpWanted ? wxString(", and the text of matrix.txt") : wxString()));
        return false;
    }
    if (limits.dumpWanted && !(size.dumpBytes <= limits.dumpDiskBytes)) {
        observer.NotifyMessage(wxString::Format(
            "matrix.txt for %s needs at least %s of disk space, but %s are free in the current "
            "folder. Set RIVO_MATRIX_DUMP=0 to run without it.", GivenSegments(project),
            Bytes(size.dumpBytes), Bytes(limits.dumpDiskBytes)));
        return false;
    }
    return true;
}
