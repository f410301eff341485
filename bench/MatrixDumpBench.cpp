// The matrix.txt record of one constituent system against writing the same bytes, already in
// memory, with one write call to the same file.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "bench/BenchFiles.h"
#include "bench/BenchSections.h"
#include "bench/Timing.h"
#include "engine/MatrixDump.h"
#include "engine/Transport.h"

namespace {

// A system as the generated projects give it: upwind rows with the numbers of a daily step;
// `step` moves the concentrations on, as the next step would.
TridiagonalSystem MakeSystem(int segments, int step)
{
    const size_t n = static_cast<size_t>(segments);
    const double dx = 10000.0 / (segments - 1);
    StepNumbers numbers;
    numbers.timeStepDays = 1.0;
    numbers.courant = 5700.0 / dx;
    numbers.halfCourant = numbers.courant / 2;
    numbers.dispersionNumber = 5000.0 / (dx * dx);
    TransportSettings settings;
    settings.scheme = 1;
    TridiagonalSystem system;
    system.Resize(n);
    std::vector<double> x(n);
    for (size_t i = 0; i < n; ++i)
        x[i] = 0.137 * std::exp(-0.003 * static_cast<double>(i)) + 1e-3 * static_cast<double>((i + step) % 7);
    for (size_t i = 0; i < n; ++i)
        BuildTransportRow(system, i, x, 0.21, 0.22, 0.0415, 0.0123, numbers, settings);
    return system;
}

}  // namespace

void RunMatrixDumpBench(const BenchOptions& options)
{
    PrintSection("matrix dump",
                 "MatrixDump::Write of one N-row system, as the time loop calls it at every step (the file\n"
                 "kept open), against writing the same bytes, already in memory, with one write call at\n"
                 "the start of the same open file. Per dump; each sample is many dumps in a row, in turns\n"
                 "with as many floor writes. Target ratio <= 1.5.");
    BenchFolder folder;
    const std::string path = folder.File("matrix.txt");
    for (int segments : options.segments) {
        // The time loop hands over a new system at every step; two alternate here.
        const TridiagonalSystem systems[] = {MakeSystem(segments, 0), MakeSystem(segments, 1)};
        const TridiagonalSystem& system = systems[0];
        std::string bytes;
        FormatMatrix(system, bytes);
        MatrixDump dump(path);
        dump.Write(system);
        if (ReadBytes(path) != bytes)
            throw std::runtime_error("matrix.txt does not hold the formatted system");
        OpenFile floorFile(path);
        const int perSample = std::clamp(static_cast<int>(4e6 / static_cast<double>(bytes.size())), 3, 2000);
        const auto [figure, floor] = MeasureInTurns(
            3 * options.repeats,
            [&] {
                for (int i = 0; i < perSample; ++i)
                    dump.Write(systems[i % 2]);
            },
            [&] {
                for (int i = 0; i < perSample; ++i)
                    floorFile.WriteAtStart(bytes);
            });
        PrintFigure("dump N=" + std::to_string(segments) + " (" + std::to_string(bytes.size() / 1024) + " KiB)", figure,
                    floor, perSample, "dump", 1e6, "us");
    }
}
