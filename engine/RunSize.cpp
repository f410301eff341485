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

#include "data/ModelData.h"
#include "engine/MatrixDump.h"
#include "engine/RunObserver.h"

namespace {

constexpr double kInfinite = std::numeric_limits<double>::infinity();
// Beyond 2^52 steps, adding the step to the time no longer changes it reliably.
constexpr double kMostSteps = 4503599627370496.0;
// Arrays of N doubles: per constituent its state, partitioning and tridiagonal system; per
// project the solids state, the three velocities and the solids system.
constexpr double kArraysPerConstituent = 12;
constexpr double kArraysPerProject = 10;
// matrix.txt holds a dense N x N matrix; a zero takes two characters, the least any entry takes.
constexpr double kDumpBytesPerEntry = 2;

double RecordedRows(const ModelData& project, double steps)
{
    // Between two rows the time moves on by at most the interval and one step; the last step
    // is always recorded.
    const bool everyStep = project.AutoPrint && project.AdaptiveSed == 0;
    const double interval = project.PrintInterval;
    if (everyStep || !(interval > 0))
        return steps;
    return std::min(steps, std::floor(project.TotalTime / (interval + project.BaseTimeStep)) + 1);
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

double FileBytes(const char* path)
{
    struct stat status{};
    return stat(path, &status) == 0 ? static_cast<double>(status.st_size) : 0.0;
}

}  // namespace

RunSize EstimateRunSize(const ModelData& project, bool dumpWanted)
{
    RunSize size;
    const double segments = project.NumberOfSegments;
    const double constituents = static_cast<double>(project.Constituents.size());
    size.steps = std::ceil(project.TotalTime / project.BaseTimeStep);
    size.recordedRows = RecordedRows(project, size.steps);
    const double arrays = segments * 8 * (kArraysPerConstituent * constituents + kArraysPerProject);
    const double rows = size.recordedRows * (segments + 1) * 8 * (2 * constituents + 2);
    size.dumpBytes = dumpWanted ? kDumpBytesPerEntry * segments * segments : 0.0;
    // The record is built as text in memory before it is written.
    size.memoryBytes = arrays + rows + size.dumpBytes;
    return size;
}

RunLimits SystemRunLimits()
{
    const double memory = MeminfoBytes("MemAvailable") + MeminfoBytes("SwapFree");
    const double ownLimit = std::min(LimitBytes(RLIMIT_AS), LimitBytes(RLIMIT_DATA));
    // The record replaces the one an earlier run left, so that file's room counts as free.
    const double disk = FreeDiskBytes(".") + FileBytes("matrix.txt");
    return {std::min(memory, ownLimit), disk, MatrixDumpWanted()};
}

bool CheckRunFits(const ModelData& project, RunObserver& observer, const RunLimits& limits)
{
    const RunSize size = EstimateRunSize(project, limits.dumpWanted);
    const double stepDays = project.TimeStep * (project.AdaptiveSed == 1 ? 0.1 : 1.0);
    if (!(project.TotalTime / stepDays <= kMostSteps)) {
        observer.NotifyMessage(wxString::Format(
            "A total time of %G days in steps of %G days takes more steps (%G) than the simulation time "
            "can count.", project.TotalTime, stepDays, project.TotalTime / stepDays));
        return false;
    }
    if (!(size.memoryBytes <= limits.memoryBytes)) {
        observer.NotifyMessage(wxString::Format(
            "The run needs at least %s of memory, but %s are available: %i segments, %lu constituents, "
            "%G recorded rows%s.", Bytes(size.memoryBytes), Bytes(limits.memoryBytes), project.NumberOfSegments,
            static_cast<unsigned long>(project.Constituents.size()), size.recordedRows,
            limits.dumpWanted ? wxString(", and the text of matrix.txt") : wxString()));
        return false;
    }
    if (limits.dumpWanted && !(size.dumpBytes <= limits.dumpDiskBytes)) {
        observer.NotifyMessage(wxString::Format(
            "matrix.txt for %i segments needs at least %s of disk space, but %s are free in the current "
            "folder. Set RIVO_MATRIX_DUMP=0 to run without it.", project.NumberOfSegments,
            Bytes(size.dumpBytes), Bytes(limits.dumpDiskBytes)));
        return false;
    }
    return true;
}
