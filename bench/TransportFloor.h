#pragma once

#include "engine/Transport.h"

class ModelData;
struct BenchProjectShape;

// The numbers of a daily step of a generated project, and its transport settings.
struct StepSystems {
    StepNumbers numbers;
    TransportSettings settings;
};
StepSystems StepSystemsOf(const BenchProjectShape& shape);
// The same for a project in user units (it is prepared here).
StepSystems StepSystemsOf(ModelData& project);

// The floor of the engine figures: a tight loop that only builds and solves the tridiagonal
// systems of `steps` steps of every constituent, nothing else. Returns its seconds.
double TransportFloorSeconds(int segments, int constituents, long steps, const StepSystems& systems);
