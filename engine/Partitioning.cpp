// Dissolved and particulate fractions of a constituent in the water column and the bed.

#include "engine/Partitioning.h"

#include "data/ModelData.h"

namespace {

// Organic-carbon partitioning: Koc = 0.617 Kow (L/kg).
constexpr double kKocPerKow = 0.617;
// Solids in mg/L times a partition coefficient in L/kg gives a ratio after 1e-6 kg/mg.
constexpr double kKgPerMg = 1e-6;

}  // namespace

double KowPartitionCoefficient(double organicCarbonFraction, double kow)
{
    return organicCarbonFraction * kow * kKocPerKow;
}

double DissolvedFractionInWater(double partitionCoefficientInWater, double suspendedSolidsMgPerL)
{
    // fd = 1 / (1 + solids * Kd * 1e-6). For example, 10 mg/L and 1e5 L/kg give a product of 1, so
    // fd = 0.5. No solids or no sorption gives 1.
    return 1 / (1 + suspendedSolidsMgPerL * partitionCoefficientInWater * kKgPerMg);
}

double PoreWaterDivisor(double partitionCoefficientInSediment, double bedSolidsMgPerL, double porosity)
{
    return bedSolidsMgPerL * partitionCoefficientInSediment * kKgPerMg + porosity;
}

double PoreWaterRatio(double partitionCoefficientInSediment, double bedSolidsMgPerL, double porosity)
{
    // For example, with no sorption and porosity 0.5 the divisor is 0.5, so the ratio is 2.
    return 1 / PoreWaterDivisor(partitionCoefficientInSediment, bedSolidsMgPerL, porosity);
}

PartitionFractions ComputePartitionFractions(const ModelData& project, Constituent& constituent, size_t i)
{
    // With EnterKow set, each call overwrites both stored coefficients. Water and sediment each
    // use their own organic carbon fraction.
    if (constituent.EnterKow) {
        const double kow = constituent.OctanolWaterPartitionCoefficient;
        constituent.PartitionCoefficientInWater = KowPartitionCoefficient(project.FractionOrganicCarbonWater, kow);
        constituent.PartitionCoefficientInSediment = KowPartitionCoefficient(project.FractionOrganicCarbonSediment, kow);
    }
    const double kdw = constituent.PartitionCoefficientInWater;
    const double kds = constituent.PartitionCoefficientInSediment;
    const double porosity = project.SedimentPorosity;

    PartitionFractions f;
    f.dissolvedWater = DissolvedFractionInWater(kdw, project.WaterSolids[i]);
    f.particulateWater = 1 - f.dissolvedWater;
    f.poreWaterRatio = PoreWaterRatio(kds, project.BedSolids[i], porosity);
    // r * porosity is the share of the bulk bed concentration held in pore water; the rest is
    // sorbed. For example, r = 1.6 and porosity 0.5 give fpb = 0.2.
    f.particulateBed = 1 - f.poreWaterRatio * porosity;
    return f;
}

// i must lie within each of the four per-segment arrays.
void StorePartitionFractions(Constituent& constituent, size_t i, const PartitionFractions& fractions)
{
    constituent.DissolvedFractionWater[i] = fractions.dissolvedWater;
    constituent.ParticulateFractionWater[i] = fractions.particulateWater;
    constituent.PoreWaterRatio[i] = fractions.poreWaterRatio;
    constituent.ParticulateFractionBed[i] = fractions.particulateBed;
}
