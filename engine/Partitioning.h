#pragma once

#include <cstddef>

class ModelData;
struct Constituent;

// How a constituent divides between phases in one segment.
struct PartitionFractions {
    double dissolvedWater = 1.0;      // fd
    double particulateWater = 0.0;    // fp = 1 - fd
    double poreWaterRatio = 0.0;      // r: pore-water concentration per bulk bed concentration
    double particulateBed = 0.0;      // fpb = 1 - r * porosity
};

// A partition coefficient (L/kg) derived from the octanol-water coefficient: Koc = 0.617 Kow,
// scaled by the fraction of organic carbon of the solids.
double KowPartitionCoefficient(double organicCarbonFraction, double kow);
// Dissolved fraction in the water column for a coefficient (L/kg) and suspended solids (mg/L).
double DissolvedFractionInWater(double partitionCoefficientInWater, double suspendedSolidsMgPerL);
// Bulk bed concentration per pore-water concentration for a coefficient (L/kg), bed solids
// (mg/L of bed) and porosity: a bulk concentration divided by it is the pore-water one.
double PoreWaterDivisor(double partitionCoefficientInSediment, double bedSolidsMgPerL, double porosity);
// Pore-water concentration per bulk bed concentration: 1 / PoreWaterDivisor.
double PoreWaterRatio(double partitionCoefficientInSediment, double bedSolidsMgPerL, double porosity);

// The fractions of segment i from the current suspended and bed solids. With EnterKow the
// constituent's partition coefficients are first replaced by the ones derived from Kow.
PartitionFractions ComputePartitionFractions(const ModelData& project, Constituent& constituent, size_t i);

// Keeps the fractions of segment i in the constituent's per-segment arrays.
void StorePartitionFractions(Constituent& constituent, size_t i, const PartitionFractions& fractions);
