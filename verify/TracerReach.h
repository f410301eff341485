#pragma once

#include <memory>

class ModelData;

// A small valid project in model units: 100 m with one usage location "Outlet" at 100 m,
// `segments` segments entered, a 1 m x 1 m section, a background flow giving 25 m/day, velocity
// tables of zeros at 0 m, one conservative constituent "Tracer" starting at 2 mg/L, explicit
// settings (central scheme, weightings 0.55, no adaptive step, Euler bed, steady solids).
// The verification runs and the engine tests start from it.
std::unique_ptr<ModelData> TracerReach(int segments, double stepDays, double totalDays);
