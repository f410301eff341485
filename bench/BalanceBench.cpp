// The cost of the mass balance: the same generated runs with the budget kept and without it,
// interleaved so that both see the same machine.

#include "bench/BenchSections.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>
#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/memconf.h>

#include "bench/BenchFiles.h"
#include "bench/BenchProject.h"
#include "bench/Timing.h"
#include "data/ModelData.h"
#include "engine/MassBalance.h"
#include "engine/RunObserver.h"
#include "engine/Simulation.h"

namespace {

// An observer that reports nothing and never asks to stop, so the runs pay for no progress or
// message handling and none of them can be cut short from outside.
class QuietObserver : public RunObserver {
public:
    void NotifyProgress(int, const wxString&, int) override {}
    void NotifyMessage(const wxString&) override {}
    bool StopRequested() override { return false; }
};

// Preparation and time loop of one run, the results file left out as in the engine figures
// (its path lies in a missing folder, so the run ends at the write).
double RunOnce(const BenchProjectShape& shape, bool keepBudget, const BenchFolder& folder)
{
    // A fresh project for every run, so nothing prepared or recorded by the previous run carries
    // over into the timing.
    auto project = MakeBenchProject(shape);
    // folder.File only joins the names and nothing creates "no-such-folder", so opening the
    // results file fails at once.
    project->ResultsPath = wxString::FromUTF8(folder.File("no-such-folder/balance.ac2"));
    // An in-memory configuration that starts empty, handed to the time loop in place of one read
    // from disk.
    wxMemoryConfig noStoredDefaults;
    QuietObserver observer;
    MassBalance balance;
    // While this object lives, wx log messages are dropped, so the failed open of the results file
    // prints nothing.
    wxLogNull expectedWriteFailure;
    // Only preparation and the time loop are timed; building the project and the objects above
    // stays outside.
    const double seconds = SecondsOf([&] {
        PrepareModelData(*project);
        // With nullptr the run keeps no budget (the floor run); otherwise the same local balance
        // is filled and checked below.
        RunTimeLoop(*project, observer, &noStoredDefaults, keepBudget ? &balance : nullptr);
    });
    // The failed write at the end is expected, so the outcome is not checked; instead the last
    // recorded time must have reached TotalTime, which an earlier stop would not.
    if (project->Results.Times.empty() || project->Results.Times.back() < project->TotalTime)
        throw std::runtime_error("the run of " + shape.Name() + " did not reach its end");
    // The relative closure of constituent 0 in the reach must be below 1e-9; the negated
    // comparison also throws on NaN, since every comparison with NaN is false.
    if (keepBudget && !(std::fabs(balance.Closure(0, BalanceMedium::Reach).relative) < 1e-9))
        throw std::runtime_error("the budget of " + shape.Name() + " does not close");
    return seconds;
}

}  // namespace

void RunBalanceBench(const BenchOptions& options)
{
    PrintSection("mass balance",
                 "The engine figures' runs with the mass balance kept, per segment x constituent x step;\n"
                 "floor: the same run without it (runs interleaved). The ratio is the balance's cost.\n"
                 "Medians of " + std::to_string(options.repeats) + " runs (min-max).");
    // The matrix dump is switched off for every run of this section, kept and floor alike, and the
    // variable is removed again at the end.
    setenv("RIVO_MATRIX_DUMP", "0", 1);
    // The folder becomes the current folder while the section runs and is removed with its content
    // when it goes out of scope.
    BenchFolder folder;
    for (int segments : options.segments)
        for (int constituents : {1, 3})
            for (int variant = 0; variant < 3; ++variant) {
                // Variant 0 is Euler with solids exchange, 1 adaptive Runge-Kutta with solids, 2
                // Euler without solids.
                BenchProjectShape shape{segments, constituents, variant == 1, variant != 2};
                const double cells = static_cast<double>(segments) * constituents;
                // Simulated days are 600000 / cells rounded and held within 100 to 3650: 50 x 1
                // cells give 12000, so 3650; 200 x 3 give 1000; 1000 x 3 give 200.
                shape.totalTimeDays = std::min(3650.0, std::max(100.0, std::round(600000.0 / cells)));
                std::vector<double> on, off;
                // In each round the run without the budget goes first and the run with it follows.
                for (int r = 0; r < options.repeats; ++r) {
                    off.push_back(RunOnce(shape, false, folder));
                    on.push_back(RunOnce(shape, true, folder));
                }
                // The work unit is cells x days, so the figure is time per cell-day, scaled by 1e9
                // and printed in ns.
                PrintFigure(shape.Name() + " balance", Summarize(on), Summarize(off), cells * shape.totalTimeDays,
                            "cell-day", 1e9, "ns");
            }
    unsetenv("RIVO_MATRIX_DUMP");
}
