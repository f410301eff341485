#pragma once

#include <cstddef>
#include <vector>

#include "engine/Hydraulics.h"
#include "engine/UnitLabels.h"

class ModelData;

// What enters the reach at its upstream end: the background flow mixed with the loadings. Each
// function keeps its last result (per constituent for the constituent functions).
class Loadings {
public:
    // The constituents of `project` are fixed for the life of this object.
    Loadings(ModelData& project, Hydraulics& hydraulics);

    // Suspended solids entering the reach (mg/L).
    double BoundarySolids(double timeDays);
    // Concentration of constituent k in the loading water (mg/L), 0 while there is no water loading.
    double ConstituentLoading(double timeDays, size_t k);
    // Concentration of constituent k entering the reach (mg/L).
    double BoundaryConcentration(double timeDays, size_t k);

private:
    double SolidsLoading(double timeDays);

    ModelData& project_;
    Hydraulics& hydraulics_;
    UnitLabels units_;
    bool loadingsAreMassFluxes_;
    KeptResult solids_;
    std::vector<KeptResult> loading_, boundary_;
};
