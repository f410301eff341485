// Each case spoils one thing of a project that passes and expects exactly the message of the
// first check that catches it.

#include <cctype>
#include <functional>
#include <gtest/gtest.h>

#include "data/ModelData.h"
#include "tests/data/units/TestLog.h"

namespace {

// Messages shared by several cases are kept once, so cases meant to reach the same check compare
// against the same text.
const char* const kSegments = "The number of segments must be greater than zero.";
const char* const kSegmentLength = "The segment length must be greater than zero.";
const char* const kDensityForSolids =
    "The sediment bulk density must be specified to model suspended solids.";
const char* const kPorosity = "The sediment porosity must be between 0 and 1.";
const char* const kCarbon =
    "The fraction organic carbon in the water column and sediments must be between 0 and 1.";
const char* const kFlowOrLoading =
    "The user must specify either, or both of, the background flow or water flux.";
const char* const kDepthWidth = "The depth and width of the stream must be greater than zero.";
const char* const kArea = "The cross-sectional area of the stream must be greater than zero.";
// The message contains line breaks and is compared whole, breaks included.
const char* const kPowerLaw =
    "The parameters 'a' and 'b' for determining the stream cross-sectional area as a function of "
    "the stream reach flow rate are incorrect. These parameters must conform to the following "
    "specifications:\n\na > 0\nb >= 0";
const char* const kBedForSolids =
    "The sediment bed depth must be greater than zero to model suspended solids.";
const char* const kBed = "The sediment bed depth must be greater than zero.";
const char* const kLocation =
    "Each usage location must have a name and a distance that is greater than zero.";
const char* const kInitial =
    "The constituent background stream concentration and initial sediment bed concentrations "
    "must be greater than or equal to zero.";
const char* const kLoadingPoint =
    "The constituent flux times and values must be greater than or equal to zero.";
const char* const kLoadingAtZero = "The constituent fluxes must be specified at time zero.";
const char* const kRates =
    "The decay rates and volatilization rate must be greater than or equal to zero.";
const char* const kPartition =
    "The octanol-water partition coefficent and the partition coefficients in water and sediment "
    "must be greater than or equal to zero.";
const char* const kSolidsValues =
    "The background suspended solids concentration and the solids flux concentrations must be "
    "greater than or equal to zero.";
const char* const kSolidsTimes = "The solids flux times must be greater than or equal to zero.";
const char* const kSolidsAtZero = "The solids flux must be specified at time zero.";

// A constituent that passes every constituent check: flux pairs are value then time (100 at time
// 0, 50 at time 3), and its concentrations, decay rate, Kow and mass transfer are all
// non-negative.
std::unique_ptr<Constituent> Benzene()
{
    auto constituent = std::make_unique<Constituent>();
    constituent->ConstituentName = "Benzene";
    constituent->InitialConcentrationInWater = 0.5;
    constituent->InitialConcentrationInSediment = 2;
    constituent->ConstituentFlux = {{100, 0}, {50, 3}};
    constituent->DecayRateInWaterDissolved = 0.1;
    constituent->OctanolWaterPartitionCoefficient = 135;
    constituent->MassTransferVelocity = 0.02;
    return constituent;
}

// A small reach that passes every check, with suspended solids modelled.
void MakePassing(ModelData& project)
{
    // The segment count and length are left at their defaults. The cases below show that the
    // default enters a count that passes, and that the default length alone would fail.
    project.TimeStep = 1;
    project.TotalTime = 10;
    // One entry per velocity list, at distance 0, meets both the at-least-one check and the
    // entry-point check.
    project.BurialVelocities = {0};
    project.SettlingVelocities = {0};
    project.ResuspensionVelocities = {0};
    project.VelocityDistances = {0};
    project.DrySedimentDensity = 1.5;
    project.SedimentPorosity = 0.4;
    project.FractionOrganicCarbonWater = 0.01;
    project.FractionOrganicCarbonSediment = 0.02;
    // A positive background flow meets the flow-or-loading check without any water loading.
    project.FlowRate = 1e6;
    project.WaterColumnDepth = 1;
    project.WaterColumnWidth = 5;
    project.SedimentBedDepth = 0.1;
    project.SuspendedSolidsConcentration = 10;
    project.DispersionCoefficient = 1;
    project.Constituents.push_back(Benzene());
    auto mill = std::make_unique<UsageLocation>();
    mill->LocationName = "Mill";
    // Both a name and a positive distance are needed, or kLocation is reported.
    mill->DownstreamDistance = 1000;
    project.UsageLocations.push_back(std::move(mill));
}

// Clears both sources of solids, the background concentration and the loading, so the density and
// bed checks take their no-solids branches.
void NoSolids(ModelData& p)
{
    p.SuspendedSolidsConcentration = 0;
    p.SolidsFlux.clear();
}

Constituent& First(ModelData& p)
{
    return *p.Constituents.front();
}

// interactive sends the message to the hook instead of ErrorMessage. allowNegativeLoading is
// passed as ValidateInput's second argument. Both default to false when a case gives only three
// fields.
struct Case {
    const char* name;
    std::function<void(ModelData&)> spoil;
    const char* message;  // null: the project passes
    bool interactive = false;
    bool allowNegativeLoading = false;
};

// Makes failure output show the case name instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Each spoil changes the passing project just enough that a single check is the first to fail.
// message is that check's exact text.
const Case kCases[] = {
    {"base project", [](ModelData&) {}, nullptr},
    {"time step 0", [](ModelData& p) { p.TimeStep = 0; },
     "The simulation time step must be greater than zero."},
    {"total time negative", [](ModelData& p) { p.TotalTime = -1; },
     "The total simulation time must be greater than zero."},
    {"segment count 0", [](ModelData& p) { p.NumberOfSegments = 0; }, kSegments},
    {"segment length 0", [](ModelData& p) { p.EnterNumberOfSegments = false; }, kSegmentLength},
    {"segment length given, count ignored",
     [](ModelData& p) {
         // When a length is entered, the count is not checked, so a count of 0 still passes.
         p.EnterNumberOfSegments = false;
         p.SegmentLength = 50;
         p.NumberOfSegments = 0;
     },
     nullptr},
    {"no burial velocity", [](ModelData& p) { p.BurialVelocities.clear(); },
     "At least one value must be specified for the burial velocity, even if it is zero."},
    {"no settling velocity", [](ModelData& p) { p.SettlingVelocities.clear(); },
     "At least one value must be specified for the settling velocity, even if it is zero."},
    {"no resuspension velocity", [](ModelData& p) { p.ResuspensionVelocities.clear(); },
     "At least one value must be specified for the resuspension velocity, even if it is zero."},
    {"no velocity distance", [](ModelData& p) { p.VelocityDistances.clear(); },
     "At least one distance must be specified for the settling, resuspension, and burial "
     "velocities."},
    {"no distance at the entry", [](ModelData& p) { p.VelocityDistances = {5, 10}; },
     "Settling, resuspension, and burial velocities must be specified at the entry point "
     "(distance = 0)."},
    {"entry distance not first",
     [](ModelData& p) {
         // The entry distance need not come first: {10, 0} passes because 0 is present and every
         // list is the same length.
         p.VelocityDistances = {10, 0};
         p.SettlingVelocities = p.BurialVelocities = p.ResuspensionVelocities = {0, 0};
     },
     nullptr},
    {"file with one settling velocity short",
     [](ModelData& p) {
         // A file run (not interactive) reports the length of every list when they differ.
         p.VelocityDistances = p.BurialVelocities = p.ResuspensionVelocities = {0, 100, 200};
         p.SettlingVelocities = {1, 2};
     },
     "The velocity lists differ in length: VelocityDistances 3, SettlingVelocities 2, "
     "BurialVelocities 3, ResuspensionVelocities 3. Each distance needs one settling, one burial "
     "and one resuspension velocity."},
    {"editor table with an empty settling cell",
     [](ModelData& p) {
         // In the editor, -1 marks an empty cell. Rows are counted from 1, so index 1 of the
         // settling list is Row 2.
         p.VelocityDistances = p.BurialVelocities = p.ResuspensionVelocities = {0, 100, 200};
         p.SettlingVelocities = {1, -1, 3};
     },
     "Row 2 of the sedimentation parameters table has no Settling value. Fill it in or clear the "
     "whole row.",
     true},
    {"editor table with a distance missing at the end",
     [](ModelData& p) {
         // The distance list is one short, so the editor reports the third row as missing its
         // distance.
         p.VelocityDistances = {0, 100};
         p.SettlingVelocities = p.BurialVelocities = p.ResuspensionVelocities = {0, 1, 2};
     },
     "Row 3 of the sedimentation parameters table has no Distance value. Fill it in or clear the "
     "whole row.",
     true},
    {"editor table with a whole empty row",
     [](ModelData& p) {
         // Row 2 is -1 in every list and is cleared as a whole. The extra -1 past the end of the
         // resuspension list is also accepted.
         p.VelocityDistances = {0, -1, 200};
         p.SettlingVelocities = p.BurialVelocities = {1, -1, 3};
         p.ResuspensionVelocities = {0, -1, 0, -1};
     },
     nullptr, true},
    {"density negative", [](ModelData& p) { p.DrySedimentDensity = -1; },
     "The sediment bulk density can not be less than zero."},
    {"density 0 with background solids", [](ModelData& p) { p.DrySedimentDensity = 0; },
     kDensityForSolids},
    {"density 0 with a solids loading",
     [](ModelData& p) {
         // A solids loading alone, with no background solids, still requires a positive density.
         NoSolids(p);
         p.SolidsFlux = {{5, 0}};
         p.DrySedimentDensity = 0;
     },
     kDensityForSolids},
    {"density 0 without solids",
     [](ModelData& p) {
         NoSolids(p);
         p.DrySedimentDensity = 0;
     },
     nullptr},
    {"porosity negative", [](ModelData& p) { p.SedimentPorosity = -0.1; }, kPorosity},
    {"porosity 0", [](ModelData& p) { p.SedimentPorosity = 0; }, nullptr},
    {"porosity 1", [](ModelData& p) { p.SedimentPorosity = 1; }, nullptr},
    {"porosity 1.0001", [](ModelData& p) { p.SedimentPorosity = 1.0001; }, kPorosity},
    {"carbon in water above 1", [](ModelData& p) { p.FractionOrganicCarbonWater = 1.5; }, kCarbon},
    {"carbon in bed negative", [](ModelData& p) { p.FractionOrganicCarbonSediment = -0.1; },
     kCarbon},
    {"flow negative", [](ModelData& p) { p.FlowRate = -1; },
     "The background flow can not be less than zero."},
    {"no flow, no water loading", [](ModelData& p) { p.FlowRate = 0; }, kFlowOrLoading},
    {"water loading only",
     [](ModelData& p) {
         // A water loading at time zero replaces the background flow.
         p.FlowRate = 0;
         p.WaterFlux = {{1e6, 0}};
     },
     nullptr},
    {"depth 0", [](ModelData& p) { p.WaterColumnDepth = 0; }, kDepthWidth},
    {"width negative", [](ModelData& p) { p.WaterColumnWidth = -1; }, kDepthWidth},
    {"constant area 0",
     [](ModelData& p) {
         // ConstantCrossSectionalArea is left at its default, which takes the constant area. An
         // area of 0 fails.
         p.EnterCrossSectionalArea = true;
         p.CrossSectionalArea = 0;
     },
     kArea},
    {"constant area ignores the power law",
     [](ModelData& p) {
         // With a constant area entered, the power-law coefficients and the depth and width are
         // not checked.
         p.EnterCrossSectionalArea = true;
         p.CrossSectionalArea = 5;
         p.CoefficientA = 0;
         p.CoefficientB = -1;
         p.WaterColumnDepth = 0;
     },
     nullptr},
    {"power law with a 0",
     [](ModelData& p) {
         // The default coefficients fail the power-law check, which needs a > 0 and b >= 0.
         p.EnterCrossSectionalArea = true;
         p.ConstantCrossSectionalArea = false;
     },
     kPowerLaw},
    {"power law with b negative",
     [](ModelData& p) {
         p.EnterCrossSectionalArea = true;
         p.ConstantCrossSectionalArea = false;
         p.CoefficientA = 0.001;
         p.CoefficientB = -0.5;
     },
     kPowerLaw},
    {"power law with a > 0 and b 0",
     [](ModelData& p) {
         p.EnterCrossSectionalArea = true;
         p.ConstantCrossSectionalArea = false;
         // b stays at its default, which meets b >= 0, so a > 0 is enough to pass.
         p.CoefficientA = 0.001;
     },
     nullptr},
    {"bed depth 0 with solids", [](ModelData& p) { p.SedimentBedDepth = 0; }, kBedForSolids},
    {"bed depth 0 with a solids loading only",
     [](ModelData& p) {
         // A solids loading alone gives the solids-specific bed message.
         NoSolids(p);
         p.SolidsFlux = {{5, 0}};
         p.SedimentBedDepth = 0;
     },
     kBedForSolids},
    {"bed depth 0 without solids",
     [](ModelData& p) {
         // Without solids, a bed depth of 0 still fails, but with the general message.
         NoSolids(p);
         p.SedimentBedDepth = 0;
     },
     kBed},
    {"no constituents", [](ModelData& p) { p.Constituents.clear(); },
     "One or more constituents must be specified."},
    {"no usage locations", [](ModelData& p) { p.UsageLocations.clear(); },
     "One or more usage locations must be defined to determine the length of the stream to "
     "model."},
    {"location at 0", [](ModelData& p) { p.UsageLocations[0]->DownstreamDistance = 0; }, kLocation},
    {"second location without a name",
     [](ModelData& p) {
         // The new location has a positive distance but no name, and the check covers every
         // location, not only the first.
         p.UsageLocations.push_back(std::make_unique<UsageLocation>());
         p.UsageLocations[1]->DownstreamDistance = 2000;
     },
     kLocation},
    {"dispersion negative", [](ModelData& p) { p.DispersionCoefficient = -1; },
     "The dispersion coefficient must be greater than or equal to zero."},
    {"background concentration negative",
     [](ModelData& p) { First(p).InitialConcentrationInWater = -1; }, kInitial},
    {"bed concentration negative",
     [](ModelData& p) { First(p).InitialConcentrationInSediment = -0.5; }, kInitial},
    {"loading only at time 1", [](ModelData& p) { First(p).ConstituentFlux = {{5, 1}}; },
     kLoadingAtZero},
    {"no loading points", [](ModelData& p) { First(p).ConstituentFlux.clear(); }, kLoadingAtZero},
    {"negative loading", [](ModelData& p) { First(p).ConstituentFlux = {{-5, 0}}; },
     kLoadingPoint},
    {"negative loading allowed", [](ModelData& p) { First(p).ConstituentFlux = {{-5, 0}}; },
     nullptr, false, true},
    {"negative loading time, negatives allowed",
     [](ModelData& p) { First(p).ConstituentFlux = {{5, 0}, {5, -1}}; }, kLoadingPoint, false,
     true},
    {"empty row checked from a file", [](ModelData& p) { First(p).ConstituentFlux = {{-1, -1}}; },
     kLoadingPoint},
    {"empty row skipped in the editor",
     [](ModelData& p) { First(p).ConstituentFlux = {{-1, -1}}; }, kLoadingAtZero, true},
    {"empty row beside a point at zero in the editor",
     [](ModelData& p) { First(p).ConstituentFlux = {{-1, -1}, {5, 0}}; }, nullptr, true},
    {"decay in bed negative", [](ModelData& p) { First(p).DecayRateInSedimentParticulate = -1; },
     kRates},
    {"volatilization negative", [](ModelData& p) { First(p).VolatilizationRate = -0.1; }, kRates},
    {"Kow negative", [](ModelData& p) { First(p).OctanolWaterPartitionCoefficient = -1; },
     kPartition},
    {"Kow 0 with both coefficients negative",
     [](ModelData& p) {
         First(p).OctanolWaterPartitionCoefficient = 0;
         First(p).PartitionCoefficientInWater = -1;
         First(p).PartitionCoefficientInSediment = -1;
     },
     kPartition},
    {"Kow 0 with one coefficient negative",
     [](ModelData& p) {
         First(p).OctanolWaterPartitionCoefficient = 0;
         First(p).PartitionCoefficientInWater = -1;
         First(p).PartitionCoefficientInSediment = 2;
     },
     nullptr},
    {"mass transfer negative", [](ModelData& p) { First(p).MassTransferVelocity = -0.01; },
     "The mass transfer velocity can not be less than zero"},
    {"second constituent spoiled",
     [](ModelData& p) {
         // The second constituent is checked as well, not only the first.
         p.Constituents.push_back(Benzene());
         p.Constituents[1]->VolatilizationRate = -1;
     },
     kRates},
    {"background solids negative",
     [](ModelData& p) { p.SuspendedSolidsConcentration = -1; }, kSolidsValues},
    {"negative solids loading, transported",
     [](ModelData& p) {
         p.SolidsBalanceType = 1;
         p.SolidsFlux = {{5, 0}, {-2, 4}};
     },
     kSolidsValues},
    {"negative solids loading, steady",
     [](ModelData& p) {
         p.SolidsBalanceType = 0;
         p.SolidsFlux = {{-2, 0}};
     },
     nullptr},
    {"empty solids row fails the time check",
     [](ModelData& p) {
         // A solids row of -1s with balance type 1 is reported with the time message, not the
         // value message.
         p.SolidsBalanceType = 1;
         p.SolidsFlux = {{5, 0}, {-1, -1}};
     },
     kSolidsTimes},
    {"solids loading from time 2",
     [](ModelData& p) {
         p.SolidsBalanceType = 1;
         p.SolidsFlux = {{5, 2}};
     },
     kSolidsAtZero},
    {"no solids loading, transported", [](ModelData& p) { p.SolidsBalanceType = 1; },
     kSolidsAtZero},
    {"no solids loading, default balance", [](ModelData& p) { p.SolidsBalanceType = -1; },
     nullptr},
    {"two problems: only the first",
     [](ModelData& p) {
         // Only the first problem is reported: the time step check comes before the constituent
         // check.
         p.TimeStep = 0;
         p.Constituents.clear();
     },
     "The simulation time step must be greater than zero."},
};

class Validation : public ::testing::TestWithParam<Case> {
protected:
    // The hooks installed in the test capture its local vector by reference. Clearing the hook
    // here keeps it from outliving that vector.
    void TearDown() override { SetValidationMessageHook(nullptr); }
};

TEST_P(Validation, ReportsTheFirstProblemExactly)
{
    const Case& c = GetParam();
    ModelData project;
    MakePassing(project);
    c.spoil(project);

    std::vector<wxString> shown;
    // Installed after the spoil and before validation, so the only messages it records are the
    // ones ValidateInput sends.
    SetValidationMessageHook([&shown](const wxString& message) { shown.push_back(message); });
    const bool passed = project.ValidateInput(c.interactive, c.allowNegativeLoading);

    EXPECT_EQ(passed, c.message == nullptr);
    const wxString expected = c.message ? c.message : "";
    // Interactive runs send at most one message, to the hook, and leave ErrorMessage as it was.
    // File runs call no hook and put the message, or "" on a pass, in ErrorMessage.
    if (c.interactive) {
        EXPECT_EQ(shown, c.message ? std::vector<wxString>{expected} : std::vector<wxString>{});
        EXPECT_EQ(project.ErrorMessage, "");
    }
    else {
        EXPECT_TRUE(shown.empty());
        EXPECT_EQ(project.ErrorMessage, expected);
    }
}

// Replaces each character that is not a letter or digit with '_', so "time step 0" becomes
// "time_step_0". The cast keeps negative char values out of isalnum, which would be undefined.
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Checks, Validation, ::testing::ValuesIn(kCases), CaseName);

// ErrorMessage is set beforehand, to check that interactive runs leave it alone whether they fail
// or pass.
TEST(ValidationMessage, InteractiveGoesToTheHookAndLeavesErrorMessage)
{
    ModelData project;
    MakePassing(project);
    project.ErrorMessage = "from an earlier run";
    project.WaterColumnDepth = 0;
    std::vector<wxString> shown;
    SetValidationMessageHook([&shown](const wxString& message) { shown.push_back(message); });

    EXPECT_FALSE(project.ValidateInput(true, false));
    EXPECT_EQ(shown, std::vector<wxString>{kDepthWidth});
    EXPECT_EQ(project.ErrorMessage, "from an earlier run");

    project.WaterColumnDepth = 1;
    EXPECT_TRUE(project.ValidateInput(true, false));
    // A file run that passes also leaves the earlier ErrorMessage in place, and passing runs add
    // nothing to shown.
    EXPECT_TRUE(project.ValidateInput(false, false));
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(project.ErrorMessage, "from an earlier run");
    // Cleared by hand, because this test has no fixture TearDown to do it.
    SetValidationMessageHook(nullptr);
}

// With no hook installed, an interactive run logs the message as a wx error instead of writing
// ErrorMessage.
TEST(ValidationMessage, InteractiveWithoutHookGoesToTheErrorLog)
{
    ModelData project;
    MakePassing(project);
    project.SedimentPorosity = 2;
    ErrorLogCapture log;
    EXPECT_FALSE(project.ValidateInput(true, false));
    EXPECT_EQ(log.Errors, std::vector<wxString>{kPorosity});
    EXPECT_EQ(project.ErrorMessage, "");
}

// Every problem at once, each with the constituent it belongs to, so that the editor can show
// the user the entry to put right; the first stays the one a run reports.
TEST(ValidationProblems, ListsEveryProblemWithItsConstituent)
{
    // Sets up one project-wide problem (porosity 2), two problems in the added constituent (no
    // flux at time zero, negative decay), and a transported solids loading that starts at time 5.
    ModelData project;
    MakePassing(project);
    project.SedimentPorosity = 2;
    project.Constituents.push_back(Benzene());
    project.Constituents.back()->ConstituentName = "Toluene";
    project.Constituents.back()->DecayRateInSedimentDissolved = -1;
    project.Constituents.back()->ConstituentFlux = {{100, 2}};
    project.SolidsBalanceType = 1;
    project.SolidsFlux = {{10, 5}};

    const std::vector<ValidationProblem> problems = project.LocatedValidationProblems(true, false);
    std::vector<std::pair<wxString, int>> seen;
    for (const ValidationProblem& problem : problems)
        seen.emplace_back(problem.Message, problem.Constituent);
    const int toluene = static_cast<int>(project.Constituents.size()) - 1;
    // Constituent is -1 for problems that belong to no constituent. The order is project checks,
    // then each constituent's checks, then solids, with loading before rates.
    EXPECT_EQ(seen, (std::vector<std::pair<wxString, int>>{{kPorosity, -1},
                                                            {kLoadingAtZero, toluene},
                                                            {kRates, toluene},
                                                            {kSolidsAtZero, -1}}));
    // ValidationProblems gives the same messages in the same order, without the indices.
    EXPECT_EQ(project.ValidationProblems(true, false),
              (std::vector<wxString>{kPorosity, kLoadingAtZero, kRates, kSolidsAtZero}));
    // A run still reports only the first problem.
    EXPECT_FALSE(project.ValidateInput(false, false));
    EXPECT_EQ(project.ErrorMessage, kPorosity);
}

}  // namespace
