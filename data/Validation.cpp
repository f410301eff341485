// Checks a project before a run, as entered and in the user's units. The checks run in a fixed
// order; the first problem found is the one a run reports, and every problem can be listed.
// Within a group a later check that an earlier failure makes redundant is skipped.

#include <utility>
#include <vector>
#include <wx/log.h>

#include "data/ModelData.h"
#include "data/ReservedNames.h"
#include "data/TableGaps.h"

namespace {

using Problems = std::vector<wxString>;

// One hook is shared by every project. The function-local static is built on first use, so it may
// be set before any validation runs.
ValidationMessageHook& MessageHook()
{
    static ValidationMessageHook hook;
    return hook;
}

bool SolidsModelled(const ModelData& project)
{
    // A solids flux list that holds only editor empty rows still counts as solids being modelled.
    return project.SuspendedSolidsConcentration > 0 || !project.SolidsFlux.empty();
}

// An empty table row of the editor's loading grid.
bool IsEmptyRow(const FluxPoint& point)
{
    // Both cells must be -1. A row with only one -1 cell is treated as data and checked, so a Time
    // of -1 fails the time check.
    return point.Value == -1 && point.Time == -1;
}

void TimeAndSegmentProblems(const ModelData& project, Problems& out)
{
    // The time checks use <= 0, so zero is rejected as well as negative values.
    if (project.TimeStep <= 0)
        out.push_back("The simulation time step must be greater than zero.");
    if (project.TotalTime <= 0)
        out.push_back("The total simulation time must be greater than zero.");
    // The segmentation divides by both.
    if (project.EnterNumberOfSegments && project.NumberOfSegments <= 0)
        out.push_back("The number of segments must be greater than zero.");
    // Only one of the two segment checks applies, chosen by EnterNumberOfSegments.
    if (!project.EnterNumberOfSegments && project.SegmentLength <= 0)
        out.push_back("The segment length must be greater than zero.");
}

void VelocityTableProblems(const ModelData& project, Problems& out)
{
    // The three empty-list checks are independent, so a project missing all three lists gets three
    // messages.
    if (project.BurialVelocities.empty())
        out.push_back("At least one value must be specified for the burial velocity, even if it is zero.");
    if (project.SettlingVelocities.empty())
        out.push_back("At least one value must be specified for the settling velocity, even if it is zero.");
    if (project.ResuspensionVelocities.empty())
        out.push_back("At least one value must be specified for the resuspension velocity, even if it is "
                      "zero.");
    if (project.VelocityDistances.empty()) {
        out.push_back("At least one distance must be specified for the settling, resuspension, and burial "
                      "velocities.");
        // With no distances there is no zero to search for, so the entry-point message is skipped.
        return;
    }
    for (double distance : project.VelocityDistances) {
        // The comparison is exact: 0.0 passes, but a distance such as 1e-9 does not count as the
        // entry point.
        if (distance == 0)
            return;
    }
    out.push_back("Settling, resuspension, and burial velocities must be specified at the entry point "
                  "(distance = 0).");
}

// The editor holds empty cells (-1) that the file leaves out list by list, so a row with some of
// them would come apart; a file's lists must simply pair up.
void VelocityRowsProblems(const ModelData& project, bool interactive, Problems& out)
{
    // A run from a file gets at most one message, about list lengths. The editor gets at most one,
    // about the first gap it finds.
    if (!interactive) {
        if (const wxString problem = VelocityListLengthProblem(project); !problem.empty())
            out.push_back(problem);
        return;
    }
    if (const auto gap = FirstVelocityTableGap(project))
        out.push_back(VelocityTableGapMessage(*gap));
}

void SedimentProblems(const ModelData& project, Problems& out)
{
    // The else makes the negative and the missing-density messages exclusive, and zero density is
    // acceptable when no solids are modelled.
    if (project.DrySedimentDensity < 0)
        out.push_back("The sediment bulk density can not be less than zero.");
    else if (project.DrySedimentDensity == 0 && SolidsModelled(project))
        out.push_back("The sediment bulk density must be specified to model suspended solids.");
    // Both bounds are inclusive, so porosities of 0 and 1 pass.
    if (project.SedimentPorosity < 0 || project.SedimentPorosity > 1)
        out.push_back("The sediment porosity must be between 0 and 1.");
    // All four bounds share one message, so fixing one fraction may leave the same message for
    // another.
    if (project.FractionOrganicCarbonWater < 0 || project.FractionOrganicCarbonWater > 1 ||
        project.FractionOrganicCarbonSediment < 0 || project.FractionOrganicCarbonSediment > 1)
        out.push_back("The fraction organic carbon in the water column and sediments must be between 0 "
                      "and 1.");
}

void StreamProblems(const ModelData& project, Problems& out)
{
    // A negative flow stops here. A zero flow fails only when there is also no water flux.
    if (project.FlowRate < 0)
        out.push_back("The background flow can not be less than zero.");
    else if (project.FlowRate == 0 && project.WaterFlux.empty())
        out.push_back("The user must specify either, or both of, the background flow or water flux.");
    // Only one of the three geometry checks below can apply, chosen by EnterCrossSectionalArea and
    // ConstantCrossSectionalArea.
    if (!project.EnterCrossSectionalArea &&
        (project.WaterColumnDepth <= 0 || project.WaterColumnWidth <= 0))
        out.push_back("The depth and width of the stream must be greater than zero.");
    if (project.EnterCrossSectionalArea && project.ConstantCrossSectionalArea &&
        project.CrossSectionalArea <= 0)
        out.push_back("The cross-sectional area of the stream must be greater than zero.");
    // The bounds differ: a = 0 is rejected, while b = 0 is accepted.
    if (project.EnterCrossSectionalArea && !project.ConstantCrossSectionalArea &&
        (project.CoefficientA <= 0 || project.CoefficientB < 0))
        out.push_back("The parameters 'a' and 'b' for determining the stream cross-sectional "
                      "area as a function of the stream reach flow rate are incorrect. These "
                      "parameters must conform to the following specifications:\n\na > 0\nb >= 0");
    // The else-if gives at most one bed-depth message, and the solids wording wins when solids are
    // modelled.
    if (project.SedimentBedDepth <= 0 && SolidsModelled(project))
        out.push_back("The sediment bed depth must be greater than zero to model suspended solids.");
    // The bed balance divides by the bed depth in every step, solids or not.
    else if (project.SedimentBedDepth <= 0)
        out.push_back("The sediment bed depth must be greater than zero.");
}

void ReachProblems(const ModelData& project, Problems& out)
{
    if (project.Constituents.empty())
        out.push_back("One or more constituents must be specified.");
    if (project.UsageLocations.empty())
        out.push_back("One or more usage locations must be defined to determine the length of the stream "
                      "to model.");
    // The loop stops at the first failing location, so several bad locations still give one
    // message.
    for (const auto& location : project.UsageLocations) {
        if (location->DownstreamDistance <= 0 || location->LocationName.empty()) {
            out.push_back("Each usage location must have a name and a distance that is greater than "
                          "zero.");
            break;
        }
    }
    // Zero dispersion is allowed; only a negative coefficient fails.
    if (project.DispersionCoefficient < 0)
        out.push_back("The dispersion coefficient must be greater than or equal to zero.");
}

// Interactive checks skip the editor's empty rows; a run from a file takes every point as given.
void LoadingProblems(const Constituent& constituent, bool interactive, bool allowNegativeLoading,
                     Problems& out)
{
    bool startsAtZero = false;
    for (const FluxPoint& point : constituent.ConstituentFlux) {
        // Only the editor's empty rows are skipped; in a run from a file, a -1 point fails the
        // check below.
        if (interactive && IsEmptyRow(point))
            continue;
        // Allowing negative loading relaxes only the values, never the times. The first bad point
        // returns at once, so the time-zero message is not added with it.
        if ((point.Value < 0 && !allowNegativeLoading) || point.Time < 0) {
            out.push_back("The constituent flux times and values must be greater than or equal to zero.");
            return;
        }
        if (point.Time == 0)
            startsAtZero = true;
    }
    // Also reached for an empty flux list, or for one holding only the editor's empty rows.
    if (!startsAtZero)
        out.push_back("The constituent fluxes must be specified at time zero.");
}

void ConstituentProblems(const Constituent& constituent, bool interactive, bool allowNegativeLoading,
                         Problems& out)
{
    if (IsReservedConstituentName(constituent.ConstituentName))
        out.push_back(ReservedConstituentNameMessage(constituent.ConstituentName));
    if (constituent.InitialConcentrationInWater < 0 ||
        constituent.InitialConcentrationInSediment < 0)
        out.push_back("The constituent background stream concentration and initial sediment "
                      "bed concentrations must be greater than or equal to zero.");
    // Loading messages fall between the concentration and decay messages, which sets which one a
    // run reports first.
    LoadingProblems(constituent, interactive, allowNegativeLoading, out);
    if (constituent.DecayRateInWaterDissolved < 0 || constituent.DecayRateInWaterParticulate < 0 ||
        constituent.DecayRateInSedimentDissolved < 0 ||
        constituent.DecayRateInSedimentParticulate < 0 || constituent.VolatilizationRate < 0)
        out.push_back("The decay rates and volatilization rate must be greater than or equal to zero.");
    const double kow = constituent.OctanolWaterPartitionCoefficient;
    // A negative coefficient always fails. Zero fails only when both partition coefficients are
    // negative: with water -1 and sediment 0 it passes, and any positive coefficient passes
    // whatever they hold.
    if (kow < 0 || (kow == 0 && constituent.PartitionCoefficientInWater < 0 &&
                    constituent.PartitionCoefficientInSediment < 0))
        out.push_back("The octanol-water partition coefficent and the partition coefficients in water and "
                      "sediment must be greater than or equal to zero.");
    if (constituent.MassTransferVelocity < 0)
        out.push_back("The mass transfer velocity can not be less than zero");
}

// Solids loading points are examined only for a transported solids balance; their empty rows
// are skipped in the value check whatever the caller.
void SolidsProblems(const ModelData& project, Problems& out)
{
    // The value check, the time check and the time-zero check all apply only to a transported
    // balance. The background concentration is checked for every balance type.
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
    // A negative background value and a negative flux value share one message.
    if (project.SuspendedSolidsConcentration < 0 || valueFailed)
        out.push_back("The background suspended solids concentration and the solids flux concentrations "
                      "must be greater than or equal to zero.");
    if (!transported)
        return;
    bool startsAtZero = false;
    // This loop does not skip empty rows, so a row with Time -1 is reported here.
    for (const FluxPoint& point : project.SolidsFlux) {
        if (point.Time < 0) {
            out.push_back("The solids flux times must be greater than or equal to zero.");
            return;
        }
        if (point.Time == 0)
            startsAtZero = true;
    }
    // Also reached when a transported balance has an empty solids flux list.
    if (!startsAtZero)
        out.push_back("The solids flux must be specified at time zero.");
}

}  // namespace

void SetValidationMessageHook(ValidationMessageHook hook)
{
    // An empty hook makes ValidateInput fall back to wxLogError.
    MessageHook() = std::move(hook);
}

std::vector<ValidationProblem> ModelData::LocatedValidationProblems(bool interactive,
                                                                    bool allowNegativeLoading) const
{
    Problems problems;
    std::vector<ValidationProblem> located;
    // Each call moves the messages collected so far into located with one owner, -1 for the
    // project or a constituent's index, and clears the buffer for the next group.
    const auto belongTo = [&](int constituent) {
        for (wxString& message : problems)
            located.push_back({std::move(message), constituent});
        problems.clear();
    };
    TimeAndSegmentProblems(*this, problems);
    VelocityTableProblems(*this, problems);
    VelocityRowsProblems(*this, interactive, problems);
    // All three checks share one signature, so their function pointers form one braced list run in
    // this order.
    for (auto check : {SedimentProblems, StreamProblems, ReachProblems})
        check(*this, problems);
    belongTo(-1);
    for (size_t index = 0; index < Constituents.size(); ++index) {
        ConstituentProblems(*Constituents[index], interactive, allowNegativeLoading, problems);
        // Each constituent's messages are tagged at once with its position in Constituents.
        belongTo(static_cast<int>(index));
    }
    // Solids checks run after all constituents, so their messages come last and are tagged as the
    // project's.
    SolidsProblems(*this, problems);
    belongTo(-1);
    return located;
}

std::vector<wxString> ModelData::ValidationProblems(bool interactive, bool allowNegativeLoading) const
{
    std::vector<wxString> messages;
    // Only the text is kept; the constituent each message belongs to is dropped.
    for (ValidationProblem& problem : LocatedValidationProblems(interactive, allowNegativeLoading))
        messages.push_back(std::move(problem.Message));
    return messages;
}

bool ModelData::ValidateInput(bool interactive, bool allowNegativeLoading)
{
    // Every check runs even though only the first message is reported below.
    const Problems problems = ValidationProblems(interactive, allowNegativeLoading);
    if (problems.empty())
        return true;
    const wxString& message = problems.front();
    // A run from a file only stores the message in ErrorMessage. Interactive use shows it through
    // the hook if one is set, and otherwise logs it through "%s", so a '%' in the text is not
    // taken as a format.
    if (!interactive)
        ErrorMessage = message;
    else if (MessageHook())
        MessageHook()(message);
    else
        wxLogError("%s", message);
    return false;
}
