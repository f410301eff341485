/*
 * Maps the messages of the project checks to the page and control each concerns, so that a listed
 * problem can lead to the field at fault. A static table keys each known message text to a
 * function that picks a place. That function may look at the project and the problem's constituent
 * to choose between the fields a message names. Messages not in the table fall back to prefix
 * rules. Pages are positions in the model book, and controls are window identifiers looked up on
 * the page, with kPageGrid standing for the page's grid.
 */
#include "editor/ProblemPlaces.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "data/ModelData.h"

namespace {

// Positions of the pages in the model book, as GoToProblemPlace uses them.
enum Page { kModelPage, kHydraulicsPage, kConstituentPage, kSedimentationPage, kLoadingPage };

// Window identifiers of the controls a problem leads to.
enum Control {
    kNumberOfSegments = 10022,
    kSegmentLength = 10023,
    kTimeStep = 10025,
    kTotalTime = 10030,
    kDispersion = 10032,
    kSuspendedSolids = 10034,
    kBedDepth = 10039,
    kDryDensity = 10042,
    kPorosity = 10045,
    kCarbonWater = 10047,
    kCarbonSediment = 10049,
    kLocationAction = 10061,
    kDistance = 10063,
    kDepth = 10068,
    kWidth = 10071,
    kArea = 10076,
    kCoefficientA = 10079,
    kCoefficientB = 10081,
    kFlow = 10083,
    kConstituentList = 10100,
    kConstituentAction = 10101,
    kWaterConcentration = 10105,
    kSedimentConcentration = 10108,
    kDecayWaterDissolved = 10111,
    kDecayWaterParticulate = 10132,
    kDecaySedimentDissolved = 10114,
    kDecaySedimentParticulate = 10135,
    kVolatilization = 10121,
    kPartitionWater = 10117,
    kOctanolWater = 10127,
    kMassTransfer = 10129,
};

// Loading series numbers: series 1 is the solids flux and constituent k has series 2 + k, so
// constituent 0 is series 2.
constexpr int kSolidsSeries = 1;
constexpr int kFirstConstituentSeries = 2;

using Locate = std::function<ProblemPlace(const ModelData&, int constituent)>;

// The fields not given here are left to their default initialisation.
ProblemPlace At(int page, int control) { return ProblemPlace{page, control}; }

Locate Fixed(int page, int control)
{
    return [page, control](const ModelData&, int) { return At(page, control); };
}

ProblemPlace OfConstituent(int control, int constituent)
{
    ProblemPlace place = At(kConstituentPage, control);
    place.Constituent = constituent;
    return place;
}

ProblemPlace LoadingSeries(int series)
{
    ProblemPlace place = At(kLoadingPage, kPageGrid);
    place.Series = series;
    return place;
}

// at() throws std::out_of_range for an index outside the list. A constituent of -1 converts to the
// largest size_t and throws too, and PlaceOfProblem turns that into no place.
const Constituent& Entry(const ModelData& project, int constituent)
{
    return *project.Constituents.at(static_cast<size_t>(constituent));
}

int FirstBadDecayRate(const Constituent& c)
{
    // Rates are checked in this order and the first negative one wins. With none negative only
    // volatilization is left, so its field is chosen. Rates 0.1, -0.2, 0, 0 lead to the water
    // particulate field.
    const std::pair<double, int> rates[] = {
        {c.DecayRateInWaterDissolved, kDecayWaterDissolved},
        {c.DecayRateInWaterParticulate, kDecayWaterParticulate},
        {c.DecayRateInSedimentDissolved, kDecaySedimentDissolved},
        {c.DecayRateInSedimentParticulate, kDecaySedimentParticulate},
    };
    for (const auto& [rate, control] : rates)
        if (rate < 0)
            return control;
    return kVolatilization;
}

int FirstBadLocation(const ModelData& project)
{
    for (size_t index = 0; index < project.UsageLocations.size(); ++index) {
        const UsageLocation& location = *project.UsageLocations[index];
        if (location.DownstreamDistance <= 0 || location.LocationName.empty())
            return static_cast<int>(index);
    }
    // With no bad location found, the first one is shown.
    return 0;
}

// The checks' messages and where each leads; a check about two fields leads to the one at fault.
const std::map<wxString, Locate>& Places()
{
    // Built once on first use. Keys must match the checks' messages character for character; a
    // message worded differently falls through to the rules in PlaceOfProblem.
    static const std::map<wxString, Locate> places = {
        {"The simulation time step must be greater than zero.", Fixed(kModelPage, kTimeStep)},
        {"The total simulation time must be greater than zero.", Fixed(kModelPage, kTotalTime)},
        {"The number of segments must be greater than zero.", Fixed(kModelPage, kNumberOfSegments)},
        {"The segment length must be greater than zero.", Fixed(kModelPage, kSegmentLength)},
        {"At least one value must be specified for the burial velocity, even if it is zero.",
         Fixed(kSedimentationPage, kPageGrid)},
        {"At least one value must be specified for the settling velocity, even if it is zero.",
         Fixed(kSedimentationPage, kPageGrid)},
        {"At least one value must be specified for the resuspension velocity, even if it is zero.",
         Fixed(kSedimentationPage, kPageGrid)},
        {"At least one distance must be specified for the settling, resuspension, and burial "
         "velocities.",
         Fixed(kSedimentationPage, kPageGrid)},
        {"Settling, resuspension, and burial velocities must be specified at the entry point "
         "(distance = 0).",
         Fixed(kSedimentationPage, kPageGrid)},
        {"The sediment bulk density can not be less than zero.", Fixed(kModelPage, kDryDensity)},
        {"The sediment bulk density must be specified to model suspended solids.",
         Fixed(kModelPage, kDryDensity)},
        {"The sediment porosity must be between 0 and 1.", Fixed(kModelPage, kPorosity)},
        {"The fraction organic carbon in the water column and sediments must be between 0 and 1.",
         [](const ModelData& p, int) {
             const double water = p.FractionOrganicCarbonWater;
             // Water outside 0 to 1 points to the water field, otherwise to the sediment one:
             // water 0.5 with sediment 1.2 gives kCarbonSediment.
             return At(kModelPage, water < 0 || water > 1 ? kCarbonWater : kCarbonSediment);
         }},
        {"The background flow can not be less than zero.", Fixed(kHydraulicsPage, kFlow)},
        {"The user must specify either, or both of, the background flow or water flux.",
         Fixed(kHydraulicsPage, kFlow)},
        {"The depth and width of the stream must be greater than zero.",
         [](const ModelData& p, int) {
             // A width of zero or less wins when both are bad.
             return At(kHydraulicsPage, p.WaterColumnWidth <= 0 ? kWidth : kDepth);
         }},
        {"The cross-sectional area of the stream must be greater than zero.",
         Fixed(kHydraulicsPage, kArea)},
        {"The parameters 'a' and 'b' for determining the stream cross-sectional area as a function "
         "of the stream reach flow rate are incorrect. These parameters must conform to the "
         "following specifications:\n\na > 0\nb >= 0",
         [](const ModelData& p, int) {
             // a <= 0 leads to a; with a valid, the fault is b.
             return At(kHydraulicsPage, p.CoefficientA <= 0 ? kCoefficientA : kCoefficientB);
         }},
        {"The sediment bed depth must be greater than zero to model suspended solids.",
         Fixed(kModelPage, kBedDepth)},
        {"The sediment bed depth must be greater than zero.", Fixed(kModelPage, kBedDepth)},
        {"One or more constituents must be specified.", Fixed(kConstituentPage, kConstituentAction)},
        {"One or more usage locations must be defined to determine the length of the stream to "
         "model.",
         Fixed(kHydraulicsPage, kLocationAction)},
        {"Each usage location must have a name and a distance that is greater than zero.",
         [](const ModelData& p, int) {
             ProblemPlace place = At(kHydraulicsPage, kDistance);
             place.Location = FirstBadLocation(p);
             return place;
         }},
        {"The dispersion coefficient must be greater than or equal to zero.",
         Fixed(kModelPage, kDispersion)},
        {"The constituent background stream concentration and initial sediment bed "
         "concentrations must be greater than or equal to zero.",
         [](const ModelData& p, int k) {
             // The water concentration is checked first; otherwise the sediment one is at fault.
             return OfConstituent(Entry(p, k).InitialConcentrationInWater < 0 ? kWaterConcentration
                                                                               : kSedimentConcentration,
                                  k);
         }},
        {"The constituent flux times and values must be greater than or equal to zero.",
         [](const ModelData&, int k) { return LoadingSeries(kFirstConstituentSeries + k); }},
        {"The constituent fluxes must be specified at time zero.",
         [](const ModelData&, int k) { return LoadingSeries(kFirstConstituentSeries + k); }},
        {"The decay rates and volatilization rate must be greater than or equal to zero.",
         [](const ModelData& p, int k) { return OfConstituent(FirstBadDecayRate(Entry(p, k)), k); }},
        {"The octanol-water partition coefficent and the partition coefficients in water and "
         "sediment must be greater than or equal to zero.",
         [](const ModelData& p, int k) {
             // EnterKow picks the octanol-water field, otherwise the water partition field.
             return OfConstituent(Entry(p, k).EnterKow ? kOctanolWater : kPartitionWater, k);
         }},
        {"The mass transfer velocity can not be less than zero",
         [](const ModelData&, int k) { return OfConstituent(kMassTransfer, k); }},
        {"The background suspended solids concentration and the solids flux concentrations must "
         "be greater than or equal to zero.",
         [](const ModelData& p, int) {
             // A negative background concentration points to the model page; otherwise the fault
             // lies in the solids flux series.
             return p.SuspendedSolidsConcentration < 0 ? At(kModelPage, kSuspendedSolids)
                                                       : LoadingSeries(kSolidsSeries);
         }},
        {"The solids flux times must be greater than or equal to zero.",
         [](const ModelData&, int) { return LoadingSeries(kSolidsSeries); }},
        {"The solids flux must be specified at time zero.",
         [](const ModelData&, int) { return LoadingSeries(kSolidsSeries); }},
    };
    return places;
}

}  // namespace

std::optional<ProblemPlace> PlaceOfProblem(const ValidationProblem& problem, const ModelData& project)
{
    const int constituent = problem.Constituent;
    // A constituent index past the project's list leads nowhere at once, before any message is
    // looked up.
    if (constituent >= static_cast<int>(project.Constituents.size()))
        return std::nullopt;
    const auto found = Places().find(problem.Message);
    // A constituent's message arrives with its constituent; without one it leads nowhere.
    if (found != Places().end()) {
        // Only the table functions that call Entry throw, so only they turn a bad constituent into
        // no place.
        try {
            return found->second(project, constituent);
        } catch (const std::out_of_range&) {
            return std::nullopt;
        }
    }
    // Messages that name a row or an entry.
    if (problem.Message.StartsWith("Row ") && problem.Message.Contains("sedimentation parameters"))
        return At(kSedimentationPage, kPageGrid);
    // Row messages about sedimentation parameters were sent to the sedimentation grid above. Other
    // row messages with a constituent lead to that constituent's loading series, e.g. constituent
    // 1 to series 3.
    if (problem.Message.StartsWith("Row ") && constituent >= 0)
        return LoadingSeries(kFirstConstituentSeries + constituent);
    // Any other message that carries a constituent selects it in the constituent list. A message
    // with neither a table entry nor a constituent leads nowhere.
    if (constituent >= 0)
        return OfConstituent(kConstituentList, constituent);
    return std::nullopt;
}
