// Which unit label goes with which value, and which labels each accepts: the choices the
// editor's pages offer for the same members.

#include "python/core/Fields.h"

#include <cstring>
#include <initializer_list>

#include "data/UnitConverter.h"

namespace {

using ListOf = wxArrayString (*)();

struct UnitPair {
    const char* value;
    const char* label;
    ListOf list;
};

// Loading values of the kind "Constituent Fluxes": a mass per time.
wxArrayString MassFluxUnitList()
{
    return wxSplit("mg/yr,g/yr,kg/yr,mg/d,g/d,g/s,g/mn,mg/s,mg/mn,mg/hr,g/hr,kg/hr", ',');
}

const UnitPair kProjectUnits[] = {
    {"PrintInterval", "PrintIntervalUnits", TimeUnitList},
    {"SegmentLength", "SegmentLengthUnits", LengthUnitList},
    {"TimeStep", "TimeStepUnits", TimeUnitList},
    {"TotalTime", "TotalTimeUnits", TimeUnitList},
    {"DispersionCoefficient", "DispersionUnits", DiffusivityUnitList},
    {"SedimentBedDepth", "SedimentBedDepthUnits", LengthUnitList},
    {"DrySedimentDensity", "DrySedimentDensityUnits", ConcentrationUnitList},
    {"SuspendedSolidsConcentration", "SuspendedSolidsUnits", DensityUnitList},
    {"WindSpeed", "WindSpeedUnits", VelocityUnitList},
    {"CrossSectionalArea", "CrossSectionalAreaUnits", AreaUnitList},
    {"FlowRate", "FlowRateUnits", FlowUnitList},
    {"WaterColumnDepth", "WaterColumnDepthUnits", LengthUnitList},
    {"WaterColumnWidth", "WaterColumnWidthUnits", LengthUnitList},
    {"VelocityDistances", "VelocityDistanceUnits", LengthUnitList},
    {"SettlingVelocities", "SettlingVelocityUnits", VelocityUnitList},
    {"BurialVelocities", "BurialVelocityUnits", VelocityUnitList},
    {"ResuspensionVelocities", "ResuspensionVelocityUnits", VelocityUnitList},
    {"WaterFlux", "WaterFluxUnits", FlowUnitList},
    {nullptr, "WaterFluxTimeUnits", TimeUnitList},
    {"SolidsFlux", "SolidsFluxUnits", DensityUnitList},
    {nullptr, "SolidsFluxTimeUnits", TimeUnitList},
};

const UnitPair kConstituentUnits[] = {
    {"InitialConcentrationInWater", "InitialConcentrationInWaterUnits", DensityUnitList},
    {"InitialConcentrationInSediment", "InitialConcentrationInSedimentUnits", MassRatioUnitList},
    {"DecayRateInWaterDissolved", "DecayRateInWaterDissolvedUnits", RateUnitList},
    {"DecayRateInWaterParticulate", "DecayRateInWaterParticulateUnits", RateUnitList},
    {"DecayRateInSedimentDissolved", "DecayRateInSedimentDissolvedUnits", RateUnitList},
    {"DecayRateInSedimentParticulate", "DecayRateInSedimentParticulateUnits", RateUnitList},
    {"VolatilizationRate", "VolatilizationRateUnits", VelocityUnitList},
    {"MassTransferVelocity", "MassTransferVelocityUnits", VelocityUnitList},
    {"MolecularDiffusivity", "MolecularDiffusivityUnits", DiffusivityUnitList},
    {nullptr, "ConstituentFluxTimeUnits", TimeUnitList},
};

const UnitPair kLocationUnits[] = {
    {"DownstreamDistance", "DistanceUnits", LengthUnitList},
};

template <size_t N>
UnitRule Find(const UnitPair (&pairs)[N], const std::string& name)
{
    for (const UnitPair& pair : pairs) {
        if ((pair.value && name == pair.value) || name == pair.label)
            return {pair.label, pair.list()};
    }
    return {};
}

}  // namespace

UnitRule UnitRuleOf(const ModelData& project, Scope scope, const std::string& name)
{
    switch (scope) {
    case Scope::Project:
        return Find(kProjectUnits, name);
    case Scope::Constituent:
        if (name == "ConstituentFlux" || name == "ConstituentFluxUnits") {
            const bool fluxes = project.ConstituentLoadingType == "Constituent Fluxes";
            return {"ConstituentFluxUnits", fluxes ? MassFluxUnitList() : DensityUnitList()};
        }
        return Find(kConstituentUnits, name);
    case Scope::Location:
        return Find(kLocationUnits, name);
    }
    return {};
}

wxString AcceptedLabel(const wxArrayString& accepted, const wxString& label)
{
    for (const wxString& candidate : accepted) {
        if (candidate.IsSameAs(label, false))
            return candidate;
    }
    return wxString();
}
