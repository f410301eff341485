#pragma once

#include <memory>

#include "data/ModelData.h"

// A project with loaded results small enough to check by hand: 5 nodes 100 m apart, times 0 to
// 3 days, one constituent "Benzene" (Kow 10000), suspended solids 1000 mg/L, bed solids
// 500000 mg/L, bed porosity 0.5, one usage location "Intake" at 0.25 km.
//   water      C_w[t][i] = t + i          partition in water    10000 × 0.1 × 0.617 = 617
//   bed        C_s[t][i] = 10 × (t + i)   partition in the bed  10000 × 0.05 × 0.617 = 308.5
std::unique_ptr<ModelData> MakeViewedProject();
