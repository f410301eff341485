/*
 * Tables here describe every member of ModelData, Constituent and UsageLocation that carries a
 * unit label, in project file order. Each row gives the value's element name, the value member,
 * the label's element name, the label member, and the function that builds its accepted labels.
 * Explicit specializations of UnitFields hand each table out as a span, and the header's
 * UnitFieldOf, UnitLabelOf and UnitChoicesOf scan it linearly by member pointer. Rows with a null
 * value member are skipped by that scan, so their labels are reached only by walking the whole
 * table.
 */
#include "data/UnitFields.h"

#include "data/UnitConverter.h"
#include "data/UnitLists.h"

namespace {

using M = ModelData;
using C = Constituent;

// A null value member marks a label that belongs to a list, series or table rather than one
// double; PrintInterval is among them. A null value name marks the label of a series' times, and
// such a row follows the row of its series: WaterFluxTimeUnits follows WaterFlux, and
// SolidsFluxTimeUnits follows SolidsFlux. Each accepted-labels entry is a function pointer, so
// every lookup builds a fresh list.
const UnitField<ModelData> kProjectFields[] = {
    {"PrintInterval", nullptr, "PrintIntervalUnits", &M::PrintIntervalUnits, TimeUnitList},
    {"SegmentLength", &M::SegmentLength, "SegmentLengthUnits", &M::SegmentLengthUnits, LengthUnitList},
    {"TimeStep", &M::TimeStep, "TimeStepUnits", &M::TimeStepUnits, TimeUnitList},
    {"TotalTime", &M::TotalTime, "TotalTimeUnits", &M::TotalTimeUnits, TimeUnitList},
    {"DispersionCoefficient", &M::DispersionCoefficient, "DispersionUnits", &M::DispersionUnits,
     DiffusivityUnitList},
    {"SedimentBedDepth", &M::SedimentBedDepth, "SedimentBedDepthUnits", &M::SedimentBedDepthUnits,
     LengthUnitList},
    {"DrySedimentDensity", &M::DrySedimentDensity, "DrySedimentDensityUnits",
     &M::DrySedimentDensityUnits, ConcentrationUnitList},
    {"SuspendedSolidsConcentration", &M::SuspendedSolidsConcentration, "SuspendedSolidsUnits",
     &M::SuspendedSolidsUnits, DensityUnitList},
    {"WindSpeed", &M::WindSpeed, "WindSpeedUnits", &M::WindSpeedUnits, VelocityUnitList},
    {"CrossSectionalArea", &M::CrossSectionalArea, "CrossSectionalAreaUnits",
     &M::CrossSectionalAreaUnits, AreaUnitList},
    {"FlowRate", &M::FlowRate, "FlowRateUnits", &M::FlowRateUnits, FlowUnitList},
    {"WaterColumnDepth", &M::WaterColumnDepth, "WaterColumnDepthUnits", &M::WaterColumnDepthUnits,
     LengthUnitList},
    {"WaterColumnWidth", &M::WaterColumnWidth, "WaterColumnWidthUnits", &M::WaterColumnWidthUnits,
     LengthUnitList},
    {"VelocityDistances", nullptr, "VelocityDistanceUnits", &M::VelocityDistanceUnits,
     LengthUnitList},
    {"SettlingVelocities", nullptr, "SettlingVelocityUnits", &M::SettlingVelocityUnits,
     VelocityUnitList},
    {"BurialVelocities", nullptr, "BurialVelocityUnits", &M::BurialVelocityUnits, VelocityUnitList},
    {"ResuspensionVelocities", nullptr, "ResuspensionVelocityUnits", &M::ResuspensionVelocityUnits,
     VelocityUnitList},
    {"WaterFlux", nullptr, "WaterFluxUnits", &M::WaterFluxUnits, FlowUnitList},
    {nullptr, nullptr, "WaterFluxTimeUnits", &M::WaterFluxTimeUnits, TimeUnitList},
    {"SolidsFlux", nullptr, "SolidsFluxUnits", &M::SolidsFluxUnits, DensityUnitList},
    {nullptr, nullptr, "SolidsFluxTimeUnits", &M::SolidsFluxTimeUnits, TimeUnitList},
};

// The constituent's loading values take the labels of the project's loading type
// (ConstituentLoadingUnitList) and are not in this table.
const UnitField<Constituent> kConstituentFields[] = {
    {"InitialConcentrationInWater", &C::InitialConcentrationInWater,
     "InitialConcentrationInWaterUnits", &C::InitialConcentrationInWaterUnits, DensityUnitList},
    {"InitialConcentrationInSediment", &C::InitialConcentrationInSediment,
     "InitialConcentrationInSedimentUnits", &C::InitialConcentrationInSedimentUnits,
     MassRatioUnitList},
    {"DecayRateInWaterDissolved", &C::DecayRateInWaterDissolved, "DecayRateInWaterDissolvedUnits",
     &C::DecayRateInWaterDissolvedUnits, RateUnitList},
    {"DecayRateInWaterParticulate", &C::DecayRateInWaterParticulate,
     "DecayRateInWaterParticulateUnits", &C::DecayRateInWaterParticulateUnits, RateUnitList},
    {"DecayRateInSedimentDissolved", &C::DecayRateInSedimentDissolved,
     "DecayRateInSedimentDissolvedUnits", &C::DecayRateInSedimentDissolvedUnits, RateUnitList},
    {"DecayRateInSedimentParticulate", &C::DecayRateInSedimentParticulate,
     "DecayRateInSedimentParticulateUnits", &C::DecayRateInSedimentParticulateUnits, RateUnitList},
    {"VolatilizationRate", &C::VolatilizationRate, "VolatilizationRateUnits",
     &C::VolatilizationRateUnits, VelocityUnitList},
    {"MassTransferVelocity", &C::MassTransferVelocity, "MassTransferVelocityUnits",
     &C::MassTransferVelocityUnits, VelocityUnitList},
    {"MolecularDiffusivity", &C::MolecularDiffusivity, "MolecularDiffusivityUnits",
     &C::MolecularDiffusivityUnits, DiffusivityUnitList},
    {nullptr, nullptr, "ConstituentFluxTimeUnits", &C::ConstituentFluxTimeUnits, TimeUnitList},
};

// UsageLocation's default label "m" is among the LengthUnitList labels, so a new location's label
// is one this row accepts.
const UnitField<UsageLocation> kLocationFields[] = {
    {"DownstreamDistance", &UsageLocation::DownstreamDistance, "DistanceUnits",
     &UsageLocation::DistanceUnits, LengthUnitList},
};

}  // namespace

// The span takes its length from the array, so adding or removing a row needs no count to be kept
// in step. A Record without a specialization compiles against the primary declaration but fails to
// link.
template <>
std::span<const UnitField<ModelData>> UnitFields<ModelData>()
{
    return kProjectFields;
}

// The constituent table's ConstituentFluxTimeUnits row has neither a value name nor a value
// member, so only a walk of the table finds it.
template <>
std::span<const UnitField<Constituent>> UnitFields<Constituent>()
{
    return kConstituentFields;
}

// Only DownstreamDistance carries a label here; LocationName and LocationID have no units.
template <>
std::span<const UnitField<UsageLocation>> UnitFields<UsageLocation>()
{
    return kLocationFields;
}
