#pragma once

#include <cstddef>
#include <vector>

#include "engine/Hydraulics.h"
#include "engine/UnitLabels.h"

class ModelData;
struct Constituent;

// Volatilization velocity Kv and water-bed mass transfer velocity vd of each constituent: as
// entered, or computed from its properties, wind, temperature and flow. A computed value is
// kept per constituent for its time and also replaces the constituent's entered rate.
class TransferVelocities {
public:
    // The constituents of `project` are fixed for the life of this object.
    TransferVelocities(ModelData& project, Hydraulics& hydraulics);

    double Volatilization(double timeDays, size_t k);  // Kv, m/day
    double MassTransfer(double timeDays, size_t k);    // vd, m/day

private:
    double ComputeVolatilization(double timeDays, const Constituent& c);
    double ComputeMassTransfer(double timeDays, const Constituent& c);

    ModelData& project_;
    Hydraulics& hydraulics_;
    UnitLabels units_;
    std::vector<KeptResult> volatilization_, massTransfer_;
};
