// Preparation of a project for a run: every input the engine reads is converted in place to the
// model units, and the reach is divided into segments.

#include "engine/Preparation.h"

#include <algorithm>
#include <climits>

#include "data/ModelData.h"
#include "engine/Simulation.h"

namespace {

// Replaces value by its conversion to `to` and the label by `to`.
void ConvertInPlace(UnitConverter& converter, double& value, wxString& label, const wxString& to)
{
    value = converter.Convert(value, label, to);
    label = to;
}

// Converts every entry of a list; the list's label is left as it is.
void ConvertList(UnitConverter& converter, std::vector<double>& values, const wxString& from, const wxString& to)
{
    for (double& value : values)
        value = converter.Convert(value, from, to);
}

void PrepareReachLength(ModelData& p)
{
    const wxString metre = "m";
    p.ReachLength = 0.0;
    for (auto& location : p.UsageLocations) {
        ConvertInPlace(p.Converter, location->DownstreamDistance, location->DistanceUnits, metre);
        p.ReachLength = std::max(p.ReachLength, location->DownstreamDistance);
    }
}

void PrepareTimes(ModelData& p)
{
    const wxString day = "day";
    ConvertInPlace(p.Converter, p.TimeStep, p.TimeStepUnits, day);
    p.BaseTimeStep = p.TimeStep;
    ConvertInPlace(p.Converter, p.TotalTime, p.TotalTimeUnits, day);

    p.PrintInterval = static_cast<float>(p.Converter.Convert(p.PrintInterval, p.PrintIntervalUnits, day));
    p.PrintIntervalUnits = day;
    // Unless the adaptive bed step is off in the project itself, at most 1000 rows are printed.
    if (p.AdaptiveSed != 0) {
        if (p.TotalTime / p.TimeStep > 1000)
            p.PrintInterval = static_cast<float>(p.TotalTime / 1000);
        else
            p.PrintInterval = static_cast<float>(p.TimeStep);
    }
}

// Segment count from the reach length and the segment length; a count that does not fit is 0,
// which the time loop refuses.
int SegmentCount(double reachLengthM, double segmentLengthM)
{
    const double quotient = reachLengthM / segmentLengthM;
    if (!(quotient >= 0 && quotient < INT_MAX))
        return 0;
    const int whole = static_cast<int>(quotient);
    return quotient > whole ? whole + 1 : whole;
}

void PrepareSegments(ModelData& p)
{
    // Either way the reach reaches one segment beyond the farthest usage location.
    if (p.EnterNumberOfSegments) {
        p.SegmentLength = p.ReachLength / p.NumberOfSegments;
        p.ReachLength = p.ReachLength + p.SegmentLength;
        p.NumberOfSegments = p.NumberOfSegments < INT_MAX ? p.NumberOfSegments + 1 : 0;
    } else {
        p.SegmentLength = p.Converter.Convert(p.SegmentLength, p.SegmentLengthUnits, "m");
        p.ReachLength = p.ReachLength + p.SegmentLength;
        p.NumberOfSegments = SegmentCount(p.ReachLength, p.SegmentLength);
    }
}

}  // namespace

void PrepareModelData(ModelData& p)
{
    UnitConverter& converter = p.Converter;
    PrepareReachLength(p);

    ConvertList(converter, p.SettlingVelocities, p.SettlingVelocityUnits, "m/day");
    ConvertList(converter, p.BurialVelocities, p.BurialVelocityUnits, "m/day");
    ConvertList(converter, p.ResuspensionVelocities, p.ResuspensionVelocityUnits, "m/day");
    ConvertList(converter, p.VelocityDistances, p.VelocityDistanceUnits, "m");

    ConvertInPlace(converter, p.DispersionCoefficient, p.DispersionUnits, "m^2/day");
    PrepareTimes(p);

    const wxString concentration = "mg/L";
    ConvertInPlace(converter, p.SuspendedSolidsConcentration, p.SuspendedSolidsUnits, concentration);
    // The solids loading times stay in their own unit; the loading converts them when it is read.
    for (FluxPoint& point : p.SolidsFlux)
        point.Value = converter.Convert(point.Value, p.SolidsFluxUnits, concentration);
    p.SolidsFluxUnits = concentration;
    ConvertInPlace(converter, p.DrySedimentDensity, p.DrySedimentDensityUnits, concentration);

    const wxString metre = "m";
    ConvertInPlace(converter, p.WaterColumnWidth, p.WaterColumnWidthUnits, metre);
    ConvertInPlace(converter, p.WaterColumnDepth, p.WaterColumnDepthUnits, metre);
    ConvertInPlace(converter, p.SedimentBedDepth, p.SedimentBedDepthUnits, metre);
    ConvertInPlace(converter, p.CrossSectionalArea, p.CrossSectionalAreaUnits, "m^2");
    ConvertInPlace(converter, p.FlowRate, p.FlowRateUnits, "m^3/yr");

    PrepareSegments(p);
}

void PrepareConstituent(ModelData& project, Constituent& c)
{
    UnitConverter& converter = project.Converter;
    // A mass fraction of dry sediment times the dry solids per bulk volume gives mg per litre of bed.
    const double massFraction = converter.Convert(c.InitialConcentrationInSediment,
                                                  c.InitialConcentrationInSedimentUnits, "mg/mg");
    c.InitialConcentrationInSediment = massFraction * (1 - project.SedimentPorosity) * project.DrySedimentDensity;
    c.InitialConcentrationInSedimentUnits = "mg/L";
    ConvertInPlace(converter, c.InitialConcentrationInWater, c.InitialConcentrationInWaterUnits, "mg/L");

    const wxString perDay = "/day";
    ConvertInPlace(converter, c.DecayRateInWaterDissolved, c.DecayRateInWaterDissolvedUnits, perDay);
    ConvertInPlace(converter, c.DecayRateInWaterParticulate, c.DecayRateInWaterParticulateUnits, perDay);
    ConvertInPlace(converter, c.DecayRateInSedimentDissolved, c.DecayRateInSedimentDissolvedUnits, perDay);
    ConvertInPlace(converter, c.DecayRateInSedimentParticulate, c.DecayRateInSedimentParticulateUnits, perDay);

    const wxString metresPerDay = "m/day";
    ConvertInPlace(converter, c.VolatilizationRate, c.VolatilizationRateUnits, metresPerDay);
    ConvertInPlace(converter, c.MassTransferVelocity, c.MassTransferVelocityUnits, metresPerDay);
}
