// The engine step: the whole time loop of a generated project per segment, constituent and step,
// beside a tight loop that only builds and solves the same tridiagonal systems.

#include "bench/BenchSections.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <stdexcept>
#include <utility>
#include <vector>
#include <wx/fileconf.h>
#include <wx/memconf.h>

#include "bench/BenchFiles.h"
#include "bench/BenchProject.h"
#include "bench/Timing.h"
#include "bench/TransportFloor.h"
#include "data/ModelData.h"
#include "engine/Hydraulics.h"
#include "engine/RunGuards.h"
#include "engine/RunObserver.h"
#include "engine/Simulation.h"

namespace {

// Counts the steps (one stop check each) and keeps what a failed run says.
class StepCounter : public RunObserver {
public:
    void NotifyProgress(int, const wxString&, int) override {}
    void NotifyMessage(const wxString& text) override { messages += text + "\n"; }
    bool StopRequested() override
    {
        ++steps;
        return false;
    }

    long steps = 0;
    wxString messages;
};

// Preparation and time loop of one run, without the results file; its steps.
struct LoopRun {
    double seconds = 0.0;
    long steps = 0;
};

LoopRun RunLoopOnce(std::unique_ptr<ModelData> project, const std::string& name, const BenchFolder& folder)
{
    // The results file has its own figure. Its path lies in a folder that does not exist, so
    // WriteResults fails at once when it opens the file, before it formats anything, and the
    // run ends as failed with nothing posted; any other failure posts its lines.
    project->ResultsPath = wxString::FromUTF8(folder.File("no-such-folder/engine.ac2"));
    wxMemoryConfig noStoredDefaults;
    StepCounter observer;
    RunOutcome outcome = RunOutcome::Completed;
    const double seconds = SecondsOf([&] {
        PrepareModelData(*project);
        outcome = RunTimeLoop(*project, observer, &noStoredDefaults);
    });
    if (outcome != RunOutcome::Failed || !observer.messages.empty() || project->Results.Times.empty() ||
        project->Results.Times.back() < project->TotalTime)
        throw std::runtime_error("the run of " + name + " did not reach its end: " +
                                 observer.messages.utf8_string());
    return {seconds, observer.steps};
}

// Fewer days for the large cases keep the whole benchmark within minutes; a day costs the same
// all through the run (daily steps, one recorded row each), so the per-step figure holds.
double DaysFor(const BenchProjectShape& shape)
{
    const double cells = static_cast<double>(shape.segments) * shape.constituents;
    return std::min(3650.0, std::max(100.0, std::round(600000.0 / cells)));
}

void SetMatrixDump(bool on)
{
    setenv("RIVO_MATRIX_DUMP", on ? "1" : "0", 1);
}

void EngineFigure(BenchProjectShape shape, bool dump, int repeats, const BenchFolder& folder)
{
    shape.totalTimeDays = DaysFor(shape);
    SetMatrixDump(dump);
    const StepSystems systems = StepSystemsOf(shape);
    std::vector<double> loop, floor;
    long steps = 0;
    for (int r = 0; r < repeats; ++r) {
        const LoopRun run = RunLoopOnce(MakeBenchProject(shape), shape.Name(), folder);
        steps = run.steps;
        loop.push_back(run.seconds);
        floor.push_back(TransportFloorSeconds(shape.segments, shape.constituents, run.steps, systems));
    }
    const double units = static_cast<double>(shape.segments) * shape.constituents * steps;
    const std::string what = shape.Name() + (dump ? " dump" : " no-dump") + " " +
                             std::to_string(static_cast<int>(shape.totalTimeDays)) + "d/" + std::to_string(steps) + "st";
    PrintFigure(what, Summarize(loop), Summarize(floor), units, "cell-step", 1e9, "ns");
}

// The peer's case without the dump, against the same floor of its own systems.
void PeerFigure(int repeats, const BenchFolder& folder)
{
    SetMatrixDump(false);
    const StepSystems systems = StepSystemsOf(*MakePeerProject());
    const int segments = 5000;
    std::vector<double> loop, floor;
    long steps = 0;
    for (int r = 0; r < repeats; ++r) {
        const LoopRun run = RunLoopOnce(MakePeerProject(), "bench-peer", folder);
        steps = run.steps;
        loop.push_back(run.seconds);
        floor.push_back(TransportFloorSeconds(segments, 1, run.steps, systems));
    }
    PrintFigure("bench-peer no-dump " + std::to_string(steps) + "st", Summarize(loop), Summarize(floor),
                static_cast<double>(segments) * steps, "cell-step", 1e9, "ns");
}

// The run guards of one step (hydraulics at the start and end of the step, the advance of the
// time, every recorded value finite), against the same floor.
void GuardFigure(int segments, int constituents)
{
    BenchProjectShape shape{segments, constituents};
    shape.totalTimeDays = DaysFor(shape);
    auto project = MakeBenchProject(shape);
    PrepareModelData(*project);
    Hydraulics hydraulics(*project);
    StepCounter observer;
    const long steps = static_cast<long>(shape.totalTimeDays);
    const size_t recorded = 2 * static_cast<size_t>(segments + 1) * static_cast<size_t>(constituents + 1);
    const std::vector<double> row(recorded, 0.5);
    long finite = 0;
    const auto guards = Measure(5, [&] {
        for (long step = 0; step < steps; ++step) {
            const double t = static_cast<double>(step);
            if (!CheckHydraulics(hydraulics, t, observer) || !CheckFlow(hydraulics, t + 1.0, observer) ||
                !CheckStepAdvances(t, 1.0, observer))
                throw std::runtime_error("a guard failed on a sound project");
            for (double value : row)
                finite += std::isfinite(value);
        }
    });
    if (finite != 5 * steps * static_cast<long>(recorded))
        throw std::runtime_error("the finite check miscounted");
    const StepSystems systems = StepSystemsOf(shape);
    std::vector<double> floorSeconds;
    for (int r = 0; r < 5; ++r)
        floorSeconds.push_back(TransportFloorSeconds(segments, constituents, steps, systems));
    const Timing floor = Summarize(floorSeconds);
    PrintFigure("run guards n" + std::to_string(segments) + "-c" + std::to_string(constituents), guards, floor,
                static_cast<double>(segments) * constituents * steps, "cell-step", 1e9, "ns");
}

}  // namespace

void RunEngineBench(const BenchOptions& options)
{
    PrintSection("engine step",
                 "Preparation and time loop of generated projects in process, per segment x constituent x\n"
                 "step. The results file is left out: ResultsPath lies in a missing folder, so the write\n"
                 "stops at its open. Floor: BuildTransportRow + SolveTridiagonal for the same systems and\n"
                 "steps. Large N simulate fewer days (d/st: days/steps). Medians of " +
                     std::to_string(options.repeats) + " runs (min-max).");
    BenchFolder folder;
    PeerFigure(options.repeats, folder);
    for (int segments : options.segments)
        for (int constituents : {1, 3})
            for (int variant = 0; variant < 3; ++variant) {
                // Euler, adaptive Runge-Kutta, and Euler without solids exchange (the peer's case).
                BenchProjectShape shape{segments, constituents, variant == 1, variant != 2};
                for (bool dump : {false, true})
                    EngineFigure(shape, dump, options.repeats, folder);
            }
    unsetenv("RIVO_MATRIX_DUMP");
    for (int segments : options.segments)
        GuardFigure(segments, 3);
}
