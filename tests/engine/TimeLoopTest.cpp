// The time loop end to end on projects built in code: print schedules, recorded rows, settings,
// progress, stop requests, failures and their messages.

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <wx/config.h>

#include "engine/NumericalSettings.h"
#include "engine/Simulation.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/Files.h"

namespace {

class TimeLoopTest : public EngineTest {
protected:
    RunOutcome Run(ModelData& p, const std::vector<std::pair<std::string, std::string>>& store = {})
    {
        PrepareModelData(p);
        // The store is kept alive until RunTimeLoop returns, since the loop receives only a raw
        // pointer to it.
        const std::unique_ptr<wxConfigBase> settings = MakeStore(store);
        return RunTimeLoop(p, observer_, settings.get());
    }

    // Upwind, explicit in advection, Courant number 1: every step moves the water one segment
    // down. Half the flow is a loading at 10 mg/L, half background water at 2 mg/L: 6 mg/L enter.
    std::unique_ptr<ModelData> ShiftProject()
    {
        auto p = MakeProject();
        p->AdvectionScheme = 1;
        p->AdvectionParameter = 0.0;
        // Splitting the flow evenly between FlowRate and the single water loading makes the
        // entering concentration the plain mean, (10 + 2) / 2 = 6 mg/L.
        p->FlowRate = FlowForVelocity(25.0) / 2;
        p->WaterFlux = {FluxPoint{FlowForVelocity(25.0) / 2, 0.0}};
        p->WaterFluxTimeUnits = "day";
        p->ConstituentLoadingType = "Constituent Concentration";
        Constituent& tracer = *p->Constituents[0];
        tracer.ConstituentFlux = {FluxPoint{10.0, 0.0}};
        tracer.ConstituentFluxUnits = "mg/L";
        return p;
    }

    RecordingObserver observer_;
};

TEST_F(TimeLoopTest, PrintSchedules)
{
    struct Case {
        bool autoPrint;
        float printInterval;
        double timeStep;
        std::vector<double> expectedTimes;
    };
    // With 3-day steps, the fourth step reaches 12, past the total of 10, and is still recorded.
    // With a 2.5-day interval the first step is recorded at 1. The next print time, 3.5, is first
    // passed at 4, so the schedule restarts there: 6.5 is passed at 7 and 9.5 at 10.
    const Case cases[] = {
        {true, 1.0f, 1.0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {true, 1.0f, 3.0, {3, 6, 9, 12}},          // the last step passes the total time and is kept
        {false, 2.5f, 1.0, {1, 4, 7, 10}},         // an overshot print time restarts from the time reached
    };
    for (const Case& c : cases) {
        auto p = MakeProject();
        p->AutoPrint = c.autoPrint;
        p->PrintInterval = c.printInterval;
        p->TimeStep = c.timeStep;
        ASSERT_EQ(Run(*p), RunOutcome::Completed);
        EXPECT_EQ(p->Results.Times, c.expectedTimes);
        // Every series gets one row for each recorded time.
        const size_t rows = c.expectedTimes.size();
        EXPECT_EQ(p->Constituents[0]->WaterSeries.size(), rows);
        EXPECT_EQ(p->Constituents[0]->SedimentSeries.size(), rows);
        EXPECT_EQ(p->SuspendedSolidsSeries.size(), rows);
        EXPECT_EQ(p->BedSolidsSeries.size(), rows);
    }
}

TEST_F(TimeLoopTest, RowsStartWithTheUpstreamEndThenEachSegment)
{
    auto p = ShiftProject();
    Constituent& tracer = *p->Constituents[0];
    p->DrySedimentDensity = 2000.0;
    p->DrySedimentDensityUnits = "mg/L";
    tracer.InitialConcentrationInSediment = 1000.0;  // mg/kg: 1 mg per litre of bulk bed
    tracer.DecayRateInSedimentDissolved = 0.1;       // on the pore water, r = 2: 0.8 per day
    p->TotalTime = 2.0;
    ASSERT_EQ(Run(*p), RunOutcome::Completed);
    ASSERT_EQ(p->NumberOfSegments, 5);
    // Each row has six entries, with the upstream end first. After day 1 the 6 mg/L inflow fills
    // segment 1, and after day 2 it fills segments 1 and 2, with 2 mg/L background beyond them.
    EXPECT_EQ(tracer.WaterSeries, (NodeSeries{{6, 6, 2, 2, 2, 2}, {6, 6, 6, 2, 2, 2}}));
    ASSERT_EQ(tracer.SedimentSeries.size(), 2u);
    // The bed starts at 1 mg/L and keeps a factor of 0.8 per day, so day 2 gives 0.8 × 0.8 = 0.64
    // in every segment.
    for (double bed : tracer.SedimentSeries[1])
        EXPECT_NEAR(bed, 0.64, 1e-12);
    EXPECT_EQ(tracer.SedimentSeries[0].size(), 6u);
    EXPECT_EQ(p->SuspendedSolidsSeries[0], NodeRow(6, 0.0));
    EXPECT_EQ(p->BedSolidsSeries[0], NodeRow(6, 1000.0));
    // The upstream value at time zero is the mixed inflow, not the loading's 10 mg/L.
    EXPECT_EQ(tracer.UpstreamConcentrationAtTimeZero, 6.0);
}

TEST_F(TimeLoopTest, SettingsComeFromTheProjectThenTheStoreThenBuiltInDefaults)
{
    auto unset = MakeProject();
    // -1 marks a setting as unset, and with an empty store each setting falls back to the built-in
    // default checked below.
    unset->AdvectionParameter = unset->DispersionParameter = unset->OtherParameter = -1.0;
    unset->AdvectionScheme = unset->SolidsBalanceType = unset->AdaptiveSed = unset->SedimentRK4 = -1;
    ResolveNumericalSettings(*unset, MakeStore().get());
    EXPECT_EQ(unset->AdvectionParameter, 0.55);
    EXPECT_EQ(unset->DispersionParameter, 0.55);
    EXPECT_EQ(unset->OtherParameter, 0.55);
    EXPECT_EQ(unset->AdvectionScheme, 0);
    EXPECT_EQ(unset->SolidsBalanceType, 0);
    EXPECT_EQ(unset->AdaptiveSed, 1);
    EXPECT_EQ(unset->SedimentRK4, 1);

    const auto store = MakeStore({{"ThetaWeightingAdv", "1"}, {"ThetaWeightingDif", "0.25"},
                                  {"ThetaWeightingOther", "0.75"}, {"Scheme", "1"}, {"SolidsBalanceType", "1"},
                                  {"AdaptSed", "0"}, {"SedimentRK4", "0"}});
    auto stored = MakeProject();
    // Only the -1 fields take the store's values. The project's 0.4, 0 and 1 stand even though the
    // store holds 0.25, 1 and 0 for them.
    stored->AdvectionParameter = stored->OtherParameter = -1.0;
    stored->AdvectionScheme = stored->AdaptiveSed = -1;
    stored->DispersionParameter = 0.4;
    stored->SolidsBalanceType = 0;
    stored->SedimentRK4 = 1;
    ResolveNumericalSettings(*stored, store.get());
    EXPECT_EQ(stored->AdvectionParameter, 1.0);
    EXPECT_EQ(stored->OtherParameter, 0.75);
    EXPECT_EQ(stored->AdvectionScheme, 1);
    EXPECT_EQ(stored->AdaptiveSed, 0);
    EXPECT_EQ(stored->DispersionParameter, 0.4);  // the project's own values stand
    EXPECT_EQ(stored->SolidsBalanceType, 0);
    EXPECT_EQ(stored->SedimentRK4, 1);
}

TEST_F(TimeLoopTest, AStoredAdvectionWeightingOfOneRunsFullyImplicit)
{
    auto p = ShiftProject();
    // -1 lets the store's advection weighting of 1 apply, in place of the 0.0 that ShiftProject
    // set.
    p->AdvectionParameter = -1.0;
    p->TotalTime = 1.0;
    ASSERT_EQ(Run(*p, {{"ThetaWeightingAdv", "1"}}), RunOutcome::Completed);
    // (1 + Cr) u0 = x0 + Cr xB(t + dt): (2 + 6) / 2.
    EXPECT_EQ(p->Constituents[0]->WaterSeries[0][1], 4.0);
}

TEST_F(TimeLoopTest, WithoutAStoreTheUsersSettingsFileIsRead)
{
    const char* home = std::getenv("HOME");
    const std::string previousHome = home ? home : "";
    // HOME points at the test folder so that the loop finds the .Rivo file written next, which
    // holds one key=value per line.
    setenv("HOME", Path("").c_str(), 1);
    WriteTextFile(Path(".Rivo"), "ThetaWeightingAdv=1\nAdaptSed=0\n");
    auto p = ShiftProject();
    p->AdvectionParameter = -1.0;
    p->AdaptiveSed = -1;
    p->TotalTime = 1.0;
    PrepareModelData(*p);
    const RunOutcome outcome = RunTimeLoop(*p, observer_);
    // HOME is restored before any ASSERT, because a failing ASSERT returns early and would leave
    // HOME changed for later tests.
    setenv("HOME", previousHome.c_str(), 1);
    ASSERT_EQ(outcome, RunOutcome::Completed);
    EXPECT_EQ(p->AdvectionParameter, 1.0);
    EXPECT_EQ(p->AdaptiveSed, 0);
}

TEST_F(TimeLoopTest, ProgressReportsEachStep)
{
    auto p = MakeProject();
    // 2.5 days of 1-day steps take three steps, and the last one ends at day 3.
    p->TotalTime = 2.5;
    ASSERT_EQ(Run(*p), RunOutcome::Completed);
    ASSERT_EQ(observer_.progress.size(), 7u);
    EXPECT_EQ(observer_.progress[0].text, "Running Model...");
    EXPECT_EQ(observer_.progress[0].range, 2);
    EXPECT_EQ(observer_.StepTexts(), (std::vector<std::string>{
                                         "Time step = 1.0000 days|Simulation time = 1.00 days",
                                         "Time step = 1.0000 days|Simulation time = 2.00 days",
                                         "Time step = 1.0000 days|Simulation time = 3.00 days",
                                     }));
    // After the opening entry, each step reports twice at the same position, so entries 1 to 6 sit
    // at positions 1, 1, 2, 2, 3, 3, all with range -1.
    for (size_t n = 1; n < observer_.progress.size(); ++n) {
        EXPECT_EQ(observer_.progress[n].position, static_cast<int>((n + 1) / 2));
        EXPECT_EQ(observer_.progress[n].range, -1);
    }
    // The stop request is checked once per step.
    EXPECT_EQ(observer_.stopChecks, 3);
    EXPECT_TRUE(FileExists(Path("results.ac2")));
}

TEST_F(TimeLoopTest, AStopRequestEndsTheRunAfterTheStepWithoutResults)
{
    auto p = MakeProject();
    // The first check asks to stop. The step already taken keeps its row at time 1, and no results
    // file is written.
    observer_.stopAtCheck = 1;
    EXPECT_EQ(Run(*p), RunOutcome::Stopped);
    EXPECT_EQ(p->Results.Times, (std::vector<double>{1.0}));
    EXPECT_EQ(observer_.stopChecks, 1);
    EXPECT_FALSE(FileExists(Path("results.ac2")));
}

TEST_F(TimeLoopTest, TheAdaptiveStepStartsFromATenthAndGrowsTowardTheBaseStep)
{
    // A bed that does not change: the rule grows the tenth by 1.8 already in the first step,
    // and stops before a growth would pass the prepared step of 1 day.
    auto p = MakeProject();
    p->AdaptiveSed = 1;
    p->SedimentRK4 = 1;
    p->TotalTime = 3.0;
    ASSERT_EQ(Run(*p), RunOutcome::Completed);
    // The step starts at 0.1 and grows by a factor of 1.8. The next growth, 0.5832 × 1.8 =
    // 1.04976, would pass the 1-day prepared step, so the step holds at 0.5832. The simulation
    // times are running sums: 0.18 + 0.324 = 0.504 shows as 0.50.
    EXPECT_EQ(observer_.StepTexts(), (std::vector<std::string>{
                                         "Time step = 0.1800 days|Simulation time = 0.18 days",
                                         "Time step = 0.3240 days|Simulation time = 0.50 days",
                                         "Time step = 0.5832 days|Simulation time = 1.09 days",
                                         "Time step = 0.5832 days|Simulation time = 1.67 days",
                                         "Time step = 0.5832 days|Simulation time = 2.25 days",
                                         "Time step = 0.5832 days|Simulation time = 2.84 days",
                                         "Time step = 0.5832 days|Simulation time = 3.42 days",
                                     }));
    // Rows no longer at every step: one per print interval (the prepared step), and the last.
    ASSERT_EQ(p->Results.Times.size(), 4u);
    EXPECT_DOUBLE_EQ(p->Results.Times[0], 0.18);
    // With a 1-day print interval, the row after 0.18 falls due at 1.18 and is first passed at
    // 1.6704. The last row is the final step at 3.42, past the total of 3.
    EXPECT_DOUBLE_EQ(p->Results.Times[1], 0.18 + 0.324 + 0.5832 + 0.5832);
    EXPECT_DOUBLE_EQ(p->Results.Times[3], 0.18 + 0.324 + 5 * 0.5832);
}

TEST_F(TimeLoopTest, AVelocityInconsistencyFailsTheRunWithItsLines)
{
    auto p = MakeProject();
    p->SettlingVelocities = {1.0};
    p->ResuspensionVelocities = {0.5};
    p->SuspendedSolidsConcentration = 10.0;
    p->DrySedimentDensity = 2e6;
    p->DrySedimentDensityUnits = "mg/L";
    // The velocity check fails before the first step, so the fifth line gives time 0 and no
    // results file is written.
    EXPECT_EQ(Run(*p), RunOutcome::Failed);
    EXPECT_EQ(observer_.messages, (std::vector<std::string>{
                                      "Velocity inconsistency detected.",
                                      "Vs=1 m/day, Vr=0.5 m/day, Vb=-0.49999 m/day @ 12.5 m",
                                      "Solids concentration in water = 10 mg/L",
                                      "Solids concentration in sediment bed = 1E+06 mg/L",
                                      "Current time = 0.000000 days",
                                  }));
    EXPECT_FALSE(FileExists(Path("results.ac2")));
}

TEST_F(TimeLoopTest, NumbersThatStopBeingFiniteFailTheRun)
{
    // Each case breaks one input, and the run fails at the first point where a value is not
    // positive or finite. The loading cases lose their flow once time passes the last
    // water-loading entry (at 2 and 0.5 days), so they fail at the next step, at 3 and 1 days. The
    // depth-law case fails at time 0.
    struct Case {
        const char* what;
        void (*setUp)(ModelData&);
        std::vector<std::string> expectedMessages;
    };
    const Case cases[] = {
        {"no flow after the last water loading, transported solids",
         [](ModelData& p) {
             p.FlowRate = 0.0;
             p.WaterFlux = {FluxPoint{1000.0, 0.0}, FluxPoint{1000.0, 2.0}};
             p.WaterFluxTimeUnits = "day";
             p.SolidsBalanceType = 1;
             p.SuspendedSolidsConcentration = 10.0;
             p.SolidsFlux = {FluxPoint{10.0, 0.0}};
             p.SolidsFluxTimeUnits = "day";
             p.DrySedimentDensity = 1e6;
             p.DrySedimentDensityUnits = "mg/L";
         },
         {"Flow = 0 m^3/yr is not positive and finite.", "Current time = 3.000000 days"}},
        {"no flow with the flow-dependent area",
         [](ModelData& p) {
             p.FlowRate = 0.0;
             p.WaterFlux = {FluxPoint{1000.0, 0.0}, FluxPoint{1000.0, 0.5}};
             p.WaterFluxTimeUnits = "day";
             p.EnterCrossSectionalArea = true;
             p.ConstantCrossSectionalArea = false;
             p.CoefficientA = 0.01;
             p.CoefficientB = 0.5;
             p.CoefficientC = 1.0;
             p.CoefficientD = 0.5;
         },
         {"Flow = 0 m^3/yr is not positive and finite.", "Current time = 1.000000 days"}},
        {"a depth law that gives no depth",
         [](ModelData& p) {
             p.EnterCrossSectionalArea = true;
             p.ConstantCrossSectionalArea = false;
             p.CoefficientA = 1.0;
             p.CoefficientB = 0.0;
             p.CoefficientC = 0.0;
         },
         {"Depth = 0 m is not positive and finite.", "Current time = 0.000000 days"}},
        {"no bed depth",
         [](ModelData& p) { p.SedimentBedDepth = 0.0; },
         {"Concentration of Tracer in water = NAN mg/L in segment 1 @ 12.5 m is not finite.",
          "Current time = 1.000000 days"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        observer_.messages.clear();
        auto p = MakeProject();
        c.setUp(*p);
        EXPECT_EQ(Run(*p), RunOutcome::Failed);
        EXPECT_EQ(observer_.messages, c.expectedMessages);
        EXPECT_FALSE(FileExists(Path("results.ac2")));
    }
}

TEST_F(TimeLoopTest, AReachWithoutTwoSegmentsIsRefused)
{
    auto p = MakeProject();
    // The message reports the prepared values, 1 segment of INF m. It is a single line with no
    // time line.
    p->NumberOfSegments = 0;
    EXPECT_EQ(Run(*p), RunOutcome::Failed);
    ASSERT_EQ(observer_.messages.size(), 1u);
    EXPECT_EQ(observer_.messages[0],
              "Number of segments = 1, segment length = INF m: the reach needs at least 2 segments of positive length.");
}

TEST_F(TimeLoopTest, MatrixTxtHoldsTheLastSystemAndItsFailureDoesNotStopTheRun)
{
    auto p = MakeProject();
    p->TotalTime = 2.0;
    ASSERT_EQ(Run(*p), RunOutcome::Completed);
    const std::vector<std::string> lines = SplitLines(ReadTextFile(Path("matrix.txt")));
    ASSERT_EQ(lines.size(), 5u);
    // Each of the five lines is a row of the last system written. The last row has zeros to the
    // left of its band, printed as plain 0.
    EXPECT_EQ(lines[4].rfind("0 0 0 ", 0), 0u);

    std::filesystem::remove(Path("matrix.txt"));
    std::filesystem::remove(Path("results.ac2"));
    // A folder named matrix.txt makes every dump fail. The run still completes, logs the failure
    // once and writes its results.
    std::filesystem::create_directory(Path("matrix.txt"));
    ErrorLogCapture log;
    auto again = MakeProject();
    again->TotalTime = 2.0;
    EXPECT_EQ(Run(*again), RunOutcome::Completed);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(FileExists(Path("results.ac2")));
}

TEST_F(TimeLoopTest, MatrixDumpSetToZeroLeavesMatrixTxtOutAndNothingElse)
{
    auto withDump = MakeProject();
    ASSERT_EQ(Run(*withDump), RunOutcome::Completed);
    ASSERT_TRUE(FileExists(Path("matrix.txt")));
    std::filesystem::remove(Path("matrix.txt"));

    // A value of 0 turns the dump off. The variable is cleared before the asserts so that later
    // tests dump again, and the equal series show that the dump does not change results.
    setenv("RIVO_MATRIX_DUMP", "0", 1);
    auto withoutDump = MakeProject();
    const RunOutcome outcome = Run(*withoutDump);
    unsetenv("RIVO_MATRIX_DUMP");
    ASSERT_EQ(outcome, RunOutcome::Completed);
    EXPECT_FALSE(FileExists(Path("matrix.txt")));
    EXPECT_EQ(withoutDump->Constituents[0]->WaterSeries, withDump->Constituents[0]->WaterSeries);
}

}  // namespace
