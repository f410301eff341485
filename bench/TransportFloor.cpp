/*
 * Builds the numbers and settings of one transport step for a bench project, then times a loop
 * that does nothing but build and solve that step's tridiagonal systems. StepSystemsOf prepares
 * the project, resolves its numerical settings against an empty in-memory config, and takes the
 * step numbers from the hydraulic mean velocity at time 0.0. TransportFloorSeconds applies those
 * numbers to every row of every constituent, and swaps the solution and next buffers after each
 * solve.
 */
#include "bench/TransportFloor.h"

#include <utility>
#include <vector>
#include <wx/fileconf.h>
#include <wx/memconf.h>

#include "bench/BenchProject.h"
#include "bench/Timing.h"
#include "data/ModelData.h"
#include "engine/Hydraulics.h"
#include "engine/NumericalSettings.h"
#include "engine/Simulation.h"

StepSystems StepSystemsOf(const BenchProjectShape& shape)
{
    // The generated project is a temporary, and only the copied numbers and settings outlive this
    // call.
    return StepSystemsOf(*MakeBenchProject(shape));
}

StepSystems StepSystemsOf(ModelData& project)
{
    PrepareModelData(project);
    // An empty in-memory config, so the resolved settings come from the project alone and not from
    // stored defaults.
    wxMemoryConfig noStoredDefaults;
    ResolveNumericalSettings(project, &noStoredDefaults);
    Hydraulics hydraulics(project);
    StepSystems systems;
    systems.numbers = ComputeStepNumbers(hydraulics.MeanVelocityMPerDay(0.0), project.TimeStep,
                                         project.SegmentLength, project.DispersionCoefficient);
    systems.settings = {project.AdvectionParameter, project.DispersionParameter, project.OtherParameter,
                        project.AdvectionScheme};
    return systems;
}

double TransportFloorSeconds(int segments, int constituents, long steps, const StepSystems& step)
{
    const size_t n = static_cast<size_t>(segments);
    std::vector<TridiagonalSystem> systems(static_cast<size_t>(constituents));
    std::vector<std::vector<double>> x(systems.size(), std::vector<double>(n, 1.0)), next(systems.size());
    std::vector<double> workspace;
    for (TridiagonalSystem& system : systems)
        system.Resize(n);
    // Only the stepping loop is timed; allocating the vectors and resizing the systems happen
    // before it.
    return SecondsOf([&] {
        for (long s = 0; s < steps; ++s)
            for (size_t k = 0; k < systems.size(); ++k) {
                for (size_t i = 0; i < n; ++i)
                    BuildTransportRow(systems[k], i, x[k], 1.0, 1.0, 0.05, 0.01, step.numbers, step.settings);
                SolveTridiagonal(systems[k], next[k], workspace);
                // Swapping makes this step's solution the input of the next step without copying.
                std::swap(x[k], next[k]);
            }
    });
}
