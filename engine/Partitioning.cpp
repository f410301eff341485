// Dissolved and particulate fractions of a constituent in the water column and the bed.

#include "engine/Partitioning.h"

#include "data/ModelData.h"

namespace {

// Organic-carbon partitioning: Koc = 0.617 Kow (L/kg).
constexpr double kKocPerKow = 0.617;
// Solids in mg/L times a partition coefficient in L/kg gives a ratio after 1e-6 kg/mg.
constexpr double kKgPerMg = 1e-6;

}  // namespace

PartitionFractions ComputePartitionFractions(const ModelData& project, Constituent& constituent, size_t i)
{
    if (constituent.EnterKow) {
        const double kow = constituent.OctanolWaterPartitionCoefficient;
        constituent.PartitionCoefficientInWater = project.FractionOrganicCarbonWater * kow * kKocPerKow;
        constituent.PartitionCoefficientInSediment = project.FractionOrganicCarbonSediment * kow * kKocPerKow;
    }
    const double kdw = constituent.PartitionCoefficientInWater;
    const double kds = constituent.PartitionCoefficientInSediment;
    const double porosity = project.SedimentPorosity;

    PartitionFractions f;
    f.dissolvedWater = 1 / (1 + project.WaterSolids[i] * kdw * kKgPerMg);
    f.particulateWater = 1 - f.dissolvedWater;
    f.poreWaterRatio = 1 / (project.BedSolids[i] * kds * kKgPerMg + porosity);
    f.particulateBed = 1 - f.poreWaterRatio * porosity;
    return f;
}

void StorePartitionFractions(Constituent& constituent, size_t i, const PartitionFractions& fractions)
{
    constituent.DissolvedFractionWater[i] = fractions.dissolvedWater;
    constituent.ParticulateFractionWater[i] = fractions.particulateWater;
    constituent.PoreWaterRatio[i] = fractions.poreWaterRatio;
    constituent.ParticulateFractionBed[i] = fractions.particulateBed;
}
