// Checks a project before a run, as entered and in the user's units. The checks run in a fixed
// order and the first problem found is the one reported.

#include <utility>
#include <wx/log.h>

#include "data/ModelData.h"
#include "data/ReservedNames.h"
#include "data/TableGaps.h"

namespace {

using Problem = const char*;  // the message of a failed check, or null

ValidationMessageHook& MessageHook()
{
    static ValidationMessageHook hook;
    return hook;
}

bool SolidsModelled(const ModelData& project)
{
    return project.SuspendedSolidsConcentration > 0 || !project.SolidsFlux.empty();
}

// An empty table row of the editor's loading grid.
bool IsEmptyRow(const FluxPoint& point)
{
    return point.Value == -1 && point.Time == -1;
}

Problem TimeAndSegmentProblem(const ModelData& project)
{
    if (project.TimeStep <= 0)
        return "The simulation time step must be greater than zero.";
    if (project.TotalTime <= 0)
        return "The total simulation time must be greater than zero.";
    // The segmentation divides by both.
    if (project.EnterNumberOfSegments && project.NumberOfSegments <= 0)
        return "The number of segments must be greater than zero.";
    if (!project.EnterNumberOfSegments && project.SegmentLength <= 0)
        return "The segment length must be greater than zero.";
    return nullptr;
}

Problem VelocityTableProblem(const ModelData& project)
{
    if (project.BurialVelocities.empty())
        return "At least one value must be specified for the burial velocity, even if it is zero.";
    if (project.SettlingVelocities.empty())
        return "At least one value must be specified for the settling velocity, even if it is zero.";
    if (project.ResuspensionVelocities.empty())
        return "At least one value must be specified for the resuspension velocity, even if it is "
               "zero.";
    if (project.VelocityDistances.empty())
        return "At least one distance must be specified for the settling, resuspension, and burial "
               "velocities.";
    for (double distance : project.VelocityDistances) {
        if (distance == 0)
            return nullptr;
    }
    return "Settling, resuspension, and burial velocities must be specified at the entry point "
           "(distance = 0).";
}

// The editor holds empty cells (-1) that the file leaves out list by list, so a row with some of
// them would come apart; a file's lists must simply pair up.
wxString VelocityRowsProblem(const ModelData& project, bool interactive)
{
    if (!interactive)
        return VelocityListLengthProblem(project);
    const auto gap = FirstVelocityTableGap(project);
    return gap ? VelocityTableGapMessage(*gap) : wxString();
}

Problem SedimentProblem(const ModelData& project)
{
    if (project.DrySedimentDensity < 0)
        return "The sediment bulk density can not be less than zero.";
    if (project.DrySedimentDensity == 0 && SolidsModelled(project))
        return "The sediment bulk density must be specified to model suspended solids.";
    if (project.SedimentPorosity < 0 || project.SedimentPorosity > 1)
        return "The sediment porosity must be between 0 and 1.";
    if (project.FractionOrganicCarbonWater < 0 || project.FractionOrganicCarbonWater > 1 ||
        project.FractionOrganicCarbonSediment < 0 || project.FractionOrganicCarbonSediment > 1)
        return "The fraction organic carbon in the water column and sediments must be between 0 "
               "and 1.";
    return nullptr;
}

Problem StreamProblem(const ModelData& project)
{
    if (project.FlowRate < 0)
        return "The background flow can not be less than zero.";
    if (project.FlowRate == 0 && project.WaterFlux.empty())
        return "The user must specify either, or both of, the background flow or water flux.";
    if (!project.EnterCrossSectionalArea &&
        (project.WaterColumnDepth <= 0 || project.WaterColumnWidth <= 0))
        return "The depth and width of the stream must be greater than zero.";
    if (project.EnterCrossSectionalArea && project.ConstantCrossSectionalArea &&
        project.CrossSectionalArea <= 0)
        return "The cross-sectional area of the stream must be greater than zero.";
    if (project.EnterCrossSectionalArea && !project.ConstantCrossSectionalArea &&
        (project.CoefficientA <= 0 || project.CoefficientB < 0))
        return "The parameters 'a' and 'b' for determining the stream cross-sectional "
               "area as a function of the stream reach flow rate are incorrect. These "
               "parameters must conform to the following specifications:\n\na > 0\nb >= 0";
    if (project.SedimentBedDepth <= 0 && SolidsModelled(project))
        return "The sediment bed depth must be greater than zero to model suspended solids.";
    // The bed balance divides by the bed depth in every step, solids or not.
    if (project.SedimentBedDepth <= 0)
        return "The sediment bed depth must be greater than zero.";
    return nullptr;
}

Problem ReachProblem(const ModelData& project)
{
    if (project.Constituents.empty())
        return "One or more constituents must be specified.";
    if (project.UsageLocations.empty())
        return "One or more usage locations must be defined to determine the length of the stream "
               "to model.";
    for (const auto& location : project.UsageLocations) {
        if (location->DownstreamDistance <= 0 || location->LocationName.empty())
            return "Each usage location must have a name and a distance that is greater than "
                   "zero.";
    }
    if (project.DispersionCoefficient < 0)
        return "The dispersion coefficient must be greater than or equal to zero.";
    return nullptr;
}

// Interactive checks skip the editor's empty rows; a run from a file takes every point as given.
Problem LoadingProblem(const Constituent& constituent, bool interactive, bool allowNegativeLoading)
{
    bool startsAtZero = false;
    for (const FluxPoint& point : constituent.ConstituentFlux) {
        if (interactive && IsEmptyRow(point))
            continue;
        if ((point.Value < 0 && !allowNegativeLoading) || point.Time < 0)
            return "The constituent flux times and values must be greater than or equal to zero.";
        if (point.Time == 0)
            startsAtZero = true;
    }
    if (!startsAtZero)
        return "The constituent fluxes must be specified at time zero.";
    return nullptr;
}

Problem ConstituentProblem(const Constituent& constituent, bool interactive,
                           bool allowNegativeLoading)
{
    if (constituent.InitialConcentrationInWater < 0 ||
        constituent.InitialConcentrationInSediment < 0)
        return "The constituent background stream concentration and initial sediment "
               "bed concentrations must be greater than or equal to zero.";
    if (Problem problem = LoadingProblem(constituent, interactive, allowNegativeLoading))
        return problem;
    if (constituent.DecayRateInWaterDissolved < 0 || constituent.DecayRateInWaterParticulate < 0 ||
        constituent.DecayRateInSedimentDissolved < 0 ||
        constituent.DecayRateInSedimentParticulate < 0 || constituent.VolatilizationRate < 0)
        return "The decay rates and volatilization rate must be greater than or equal to zero.";
    const double kow = constituent.OctanolWaterPartitionCoefficient;
    if (kow < 0 || (kow == 0 && constituent.PartitionCoefficientInWater < 0 &&
                    constituent.PartitionCoefficientInSediment < 0))
        return "The octanol-water partition coefficent and the partition coefficients in water and "
               "sediment must be greater than or equal to zero.";
    if (constituent.MassTransferVelocity < 0)
        return "The mass transfer velocity can not be less than zero";
    return nullptr;
}

// Solids loading points are examined only for a transported solids balance; their empty rows
// are skipped in the value check whatever the caller.
Problem SolidsProblem(const ModelData& project)
{
    const bool transported = project.SolidsBalanceType == 1;
    bool valueFailed = false;
    if (transported) {
        for (const FluxPoint& point : project.SolidsFlux) {
            if (!IsEmptyRow(point) && point.Value < 0) {
                valueFailed = true;
                break;
            }
        }
    }
    if (project.SuspendedSolidsConcentration < 0 || valueFailed)
        return "The background suspended solids concentration and the solids flux concentrations "
               "must be greater than or equal to zero.";
    if (!transported)
        return nullptr;
    bool startsAtZero = false;
    for (const FluxPoint& point : project.SolidsFlux) {
        if (point.Time < 0)
            return "The solids flux times must be greater than or equal to zero.";
        if (point.Time == 0)
            startsAtZero = true;
    }
    if (!startsAtZero)
        return "The solids flux must be specified at time zero.";
    return nullptr;
}

// The message of the first failed check; empty when every check passed.
wxString FirstProblem(const ModelData& project, bool interactive, bool allowNegativeLoading)
{
    for (auto check : {TimeAndSegmentProblem, VelocityTableProblem}) {
        if (Problem problem = check(project))
            return problem;
    }
    if (const wxString problem = VelocityRowsProblem(project, interactive); !problem.empty())
        return problem;
    for (auto check : {SedimentProblem, StreamProblem, ReachProblem}) {
        if (Problem problem = check(project))
            return problem;
    }
    for (const auto& constituent : project.Constituents) {
        if (IsReservedConstituentName(constituent->ConstituentName))
            return ReservedConstituentNameMessage(constituent->ConstituentName);
        if (Problem problem = ConstituentProblem(*constituent, interactive, allowNegativeLoading))
            return problem;
    }
    if (Problem problem = SolidsProblem(project))
        return problem;
    return wxString();
}

}  // namespace

void SetValidationMessageHook(ValidationMessageHook hook)
{
    MessageHook() = std::move(hook);
}

bool ModelData::ValidateInput(bool interactive, bool allowNegativeLoading)
{
    const wxString message = FirstProblem(*this, interactive, allowNegativeLoading);
    if (message.empty())
        return true;
    if (!interactive)
        ErrorMessage = message;
    else if (MessageHook())
        MessageHook()(message);
    else
        wxLogError("%s", message);
    return false;
}
