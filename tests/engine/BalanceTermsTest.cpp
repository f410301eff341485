// The run's mass budget against answers known without the budget: a conservative tracer closes
// to round-off, the carried inflow and loading are flow times concentration times time, decay and
// volatilization take what the closed-form step takes, the bed integrators lose what their own
// polynomials lose, an active bed closes water, bed and reach, and a cross-section that follows
// the flow shows its non-conservation as what it is.

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

#include "engine/MassBalance.h"
#include "engine/Simulation.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/Files.h"

namespace {

using T = BalanceTerm;

class BalanceTermsTest : public EngineTest {
protected:
    // Prepares and runs `p` with a budget; the run must complete.
    MassBalance Run(ModelData& p)
    {
        PrepareModelData(p);
        RecordingObserver observer;
        MassBalance balance;
        EXPECT_EQ(RunTimeLoop(p, observer, MakeStore().get(), &balance), RunOutcome::Completed);
        for (const std::string& m : observer.messages)
            ADD_FAILURE() << m;
        return balance;
    }
};

// kg of a concentration (mg/L) in `m3` cubic metres.
double Kg(double mgPerL, double m3)
{
    return mgPerL * m3 / 1000;
}

// A loading series whose concentration changes every few days.
void VaryTheLoading(ModelData& p)
{
    p.WaterFlux = {FluxPoint{FlowForVelocity(25.0) / 2, 0.0}};
    p.WaterFluxTimeUnits = "day";
    p.FlowRate = FlowForVelocity(25.0) / 2;
    p.ConstituentLoadingType = "Constituent Concentration";
    Constituent& c = *p.Constituents[0];
    c.ConstituentFlux = {FluxPoint{0.0, 0.0}, FluxPoint{20.0, 5.0}, FluxPoint{3.0, 12.0}, FluxPoint{0.0, 15.0}};
    c.ConstituentFluxUnits = "mg/L";
}

struct Weights {
    double advection, dispersion, other;
};

TEST_F(BalanceTermsTest, ConservativeTracerClosesToRoundOffForEverySchemeAndWeighting)
{
    for (int scheme : {0, 1}) {
        for (Weights w : {Weights{0.55, 0.55, 0.55}, Weights{1, 1, 1}, Weights{0.5, 0.5, 0.5}, Weights{0, 0, 0}}) {
            SCOPED_TRACE(testing::Message() << "scheme " << scheme << ", theta " << w.advection);
            auto p = MakeProject();
            p->AdvectionScheme = scheme;
            p->AdvectionParameter = w.advection;
            p->DispersionParameter = w.dispersion;
            p->TimeStep = 0.25;
            p->TotalTime = 20.0;
            p->DispersionCoefficient = 50.0;
            VaryTheLoading(*p);
            p->OtherParameter = w.other;
            const MassBalance b = Run(*p);
            ASSERT_EQ(b.SubstanceCount(), 2u);
            EXPECT_EQ(b.SubstanceName(0), "Tracer");

            // Each step's rows sum to in - out exactly in real arithmetic; the Thomas solve and the
            // sums leave at most a few ulps per row and term, so the closure is bounded by
            // 16 eps N (1 + Cr + 4K) per step times the largest mass moved or stored.
            const double steps = 80, segments = p->NumberOfSegments;
            const double courant = p->MeanVelocity * p->TimeStep / p->SegmentLength;
            const double k = p->DispersionCoefficient * p->TimeStep / (p->SegmentLength * p->SegmentLength);
            const BalanceClosure water = b.Closure(0, BalanceMedium::Water);
            const double scale = std::max({water.inKg, water.outKg, b.Water(0)[T::FinalStorage],
                                           b.Water(0)[T::InitialStorage]});
            const double bound = 16 * DBL_EPSILON * segments * (1 + courant + 4 * k) * steps * scale;
            EXPECT_LE(std::fabs(water.closureKg), bound);
            EXPECT_LE(std::fabs(b.Closure(0, BalanceMedium::Reach).closureKg), bound);
            EXPECT_GT(water.inKg, 0.0);
            EXPECT_GT(water.outKg, 0.0);
            // Nothing else acts: no loss, no bed, no change of the cross-section.
            for (T term : {T::DecayDissolved, T::Volatilization, T::Settling, T::PorewaterUptake, T::Resuspension,
                           T::CrossSectionChange})
                EXPECT_EQ(b.Water(0)[term], 0.0);
            EXPECT_EQ(b.Closure(0, BalanceMedium::Bed).closureKg, 0.0);
        }
    }
}

TEST_F(BalanceTermsTest, InflowAndLoadingAreFlowTimesConcentrationTimesTime)
{
    // Upwind lets in Cr times the inflow concentration: over T days that is Q T c_in, of which
    // the loading water brings Q_load T g.
    for (double theta : {0.55, 1.0}) {
        auto p = MakeProject();
        p->AdvectionScheme = 1;
        p->AdvectionParameter = theta;
        const double background = FlowForVelocity(10.0), loadingFlow = FlowForVelocity(15.0);
        p->FlowRate = background;
        p->WaterFlux = {FluxPoint{loadingFlow, 0.0}};
        p->WaterFluxTimeUnits = "day";
        p->ConstituentLoadingType = "Constituent Concentration";
        Constituent& c = *p->Constituents[0];
        c.ConstituentFlux = {FluxPoint{12.0, 0.0}};
        c.ConstituentFluxUnits = "mg/L";
        const MassBalance b = Run(*p);
        const double years = 10.0 / 365.25;
        EXPECT_NEAR(b.Water(0)[T::Inflow], Kg(2.0 * background + 12.0 * loadingFlow, years), 1e-12);
        EXPECT_NEAR(b.Water(0)[T::Loading], Kg(12.0 * loadingFlow, years), 1e-12);
    }
}

TEST_F(BalanceTermsTest, WaterDecayAndVolatilizationTakeWhatTheImplicitStepTakes)
{
    // Upwind with Cr = 1, explicit advection, no dispersion, fully implicit losses and nothing
    // flowing in: after step n segments n.. hold c0 / (1 + lambda)^n and the rest nothing, so
    // the losses take lambda * sum over n of (N - n) c0 / (1 + lambda)^n, shared out by rate.
    auto p = MakeProject();
    p->AdvectionScheme = 1;
    p->AdvectionParameter = 0.0;
    p->TotalTime = 5.0;
    Constituent& c = *p->Constituents[0];
    c.InitialConcentrationInWater = 4.0;
    c.DecayRateInWaterDissolved = 0.3;
    c.VolatilizationRate = 0.2;  // m/day over 1 m of depth
    // The inflow carries nothing: all the water is loading water of concentration 0.
    p->FlowRate = 0.0;
    p->WaterFlux = {FluxPoint{FlowForVelocity(25.0), 0.0}};
    p->WaterFluxTimeUnits = "day";
    p->ConstituentLoadingType = "Constituent Concentration";
    c.ConstituentFluxUnits = "mg/L";
    p->OtherParameter = 1.0;
    const MassBalance b = Run(*p);
    const double lambda = 0.5, segments = 5, segmentM3 = 25.0;
    double lost = 0.0;
    for (int n = 1; n <= 5; ++n)
        lost += lambda * (segments - n) * 4.0 / std::pow(1 + lambda, n);
    EXPECT_NEAR(b.Water(0)[T::DecayDissolved], Kg(lost * 0.3 / lambda, segmentM3), 1e-12);
    EXPECT_NEAR(b.Water(0)[T::Volatilization], Kg(lost * 0.2 / lambda, segmentM3), 1e-12);
    EXPECT_EQ(b.Water(0)[T::Inflow], 0.0);
    EXPECT_NEAR(b.Water(0)[T::FinalStorage], 0.0, 1e-15);
    EXPECT_NEAR(b.Closure(0, BalanceMedium::Water).closureKg, 0.0, 1e-14);
}

struct BedClock {
    const char* name;
    int rungeKutta, adaptive;
};

TEST_F(BalanceTermsTest, BedDecayIsWhatEachIntegratorAndTheAdaptiveStepLose)
{
    // Particulate decay in the bed only: the bed loses exactly what its integrator's polynomial
    // takes per step, and the budget's decay line is that loss.
    for (BedClock clock : {BedClock{"Euler", 0, 0}, BedClock{"Runge-Kutta", 1, 0}, BedClock{"adaptive Euler", 0, 1},
                           BedClock{"adaptive Runge-Kutta", 1, 1}}) {
        SCOPED_TRACE(clock.name);
        auto p = MakeProject();
        p->SedimentRK4 = clock.rungeKutta;
        p->AdaptiveSed = clock.adaptive;
        p->DrySedimentDensity = 2e6;
        p->DrySedimentDensityUnits = "mg/L";  // mg/L: bed solids 1e6 mg/L at porosity 0.5
        Constituent& c = *p->Constituents[0];
        c.InitialConcentrationInSediment = 10.0;  // mg/kg
        c.InitialConcentrationInSedimentUnits = "mg/kg";
        c.PartitionCoefficientInSediment = 1000.0;  // L/kg
        c.DecayRateInSedimentParticulate = 0.2;
        const MassBalance b = Run(*p);
        // r = 1 / (1e6 mg/L * 1000 L/kg * 1e-6 + 0.5); fpb = 1 - 0.5 r
        const double fpb = 1 - 0.5 / 1000.5;
        const double bulk = 10.0 * 1e-6 * 1e6;  // mg/L of bulk bed
        const double bedM3 = 5 * 25.0 * 1.0 * 0.1;
        const double final = p->Constituents[0]->SedimentSeries.back()[1];
        EXPECT_NEAR(b.Bed(0)[T::InitialStorage], Kg(bulk, bedM3), 1e-15);
        EXPECT_NEAR(b.Bed(0)[T::FinalStorage], Kg(final, bedM3), 1e-15);
        EXPECT_NEAR(b.Bed(0)[T::DecayParticulate], Kg(bulk - final, bedM3), 1e-13);
        if (!clock.adaptive) {
            const double z = 0.2 * fpb;
            const double perStep = clock.rungeKutta ? 1 - z + z * z / 2 - z * z * z / 6 + z * z * z * z / 24 : 1 - z;
            EXPECT_NEAR(final, bulk * std::pow(perStep, 10), 1e-12);
        }
        EXPECT_NEAR(b.Closure(0, BalanceMedium::Bed).relative, 0.0, 1e-12);
        EXPECT_NEAR(b.Closure(0, BalanceMedium::Reach).relative, 0.0, 1e-12);
    }
}

struct ActiveBed {
    const char* name;
    int scheme, rungeKutta, adaptive, solids;
};

TEST_F(BalanceTermsTest, ActiveBedClosesWaterBedAndReachWithItsTimingDifferencesShown)
{
    for (ActiveBed a : {ActiveBed{"central Euler", 0, 0, 0, 0}, ActiveBed{"upwind Runge-Kutta", 1, 1, 0, 0},
                        ActiveBed{"central adaptive Runge-Kutta", 0, 1, 1, 0},
                        ActiveBed{"upwind transported solids", 1, 0, 0, 1}}) {
        SCOPED_TRACE(a.name);
        auto p = MakeProject();
        p->AdvectionScheme = a.scheme;
        p->SedimentRK4 = a.rungeKutta;
        p->AdaptiveSed = a.adaptive;
        p->SolidsBalanceType = a.solids;
        p->TotalTime = 15.0;
        p->SuspendedSolidsConcentration = 50.0;
        p->DrySedimentDensity = 2e6;
        p->DrySedimentDensityUnits = "mg/L";
        p->SettlingVelocities = {0.2};
        p->ResuspensionVelocities = {1e-7};
        p->SolidsFlux = {FluxPoint{50.0, 0.0}};
        p->BurialVelocities = {0.0};
        p->DispersionCoefficient = 20.0;
        VaryTheLoading(*p);
        Constituent& c = *p->Constituents[0];
        c.PartitionCoefficientInWater = 5000.0;
        c.PartitionCoefficientInSediment = 5000.0;
        c.MassTransferVelocity = 0.05;
        c.DecayRateInWaterDissolved = 0.02;
        c.DecayRateInSedimentDissolved = 0.01;
        c.DecayRateInSedimentParticulate = 0.005;
        c.InitialConcentrationInSediment = 3.0;
        const MassBalance b = Run(*p);
        for (size_t s : {size_t{0}, size_t{1}}) {
            for (BalanceMedium m : {BalanceMedium::Water, BalanceMedium::Bed, BalanceMedium::Reach}) {
                SCOPED_TRACE(testing::Message() << b.SubstanceName(s) << " " << MediumName(m));
                EXPECT_LE(std::fabs(b.Closure(s, m).relative), 1e-12);
            }
        }
        // The bed took settled, buried and exchanged mass.
        EXPECT_GT(b.Bed(0)[T::Settling], 0.0);
        EXPECT_GT(b.Bed(0)[T::Burial], 0.0);
        EXPECT_GT(b.Bed(0)[T::PorewaterUptake], 0.0);
        EXPECT_GT(b.Bed(0)[T::DecayDissolved], 0.0);
        // The bed settles with the previous step's velocities (none in the first step), so the
        // water loses more than the bed gains; without that line the reach would not close.
        const BalanceClosure reach = b.Closure(0, BalanceMedium::Reach);
        const double settlingDifference = b.Water(0)[T::Settling] - b.Bed(0)[T::Settling];
        EXPECT_GT(std::fabs(settlingDifference), 1e-6 * reach.outKg);
        // The bed's solids neither gain nor lose: what settles is resuspended or buried.
        EXPECT_NEAR(b.Bed(1)[T::Settling], b.Bed(1)[T::Resuspension] + b.Bed(1)[T::Burial],
                    1e-12 * b.Bed(1)[T::Settling]);
    }
}

TEST_F(BalanceTermsTest, CrossSectionFollowingTheFlowShowsItsNonConservationInTheClosure)
{
    // A power-law section with a water loading that rises and falls: the rows keep concentration
    // times the step's area, so each change of area makes or destroys mass that no term moved.
    auto p = MakeProject();
    p->AdvectionScheme = 1;
    p->EnterCrossSectionalArea = true;
    p->ConstantCrossSectionalArea = false;
    p->CoefficientA = 0.01;
    p->CoefficientB = 0.5;
    p->CoefficientC = 0.5;
    p->CoefficientD = 0.5;
    p->FlowRate = 10000.0;
    p->WaterFlux = {FluxPoint{0.0, 0.0}, FluxPoint{20000.0, 4.0}, FluxPoint{0.0, 8.0}};
    p->WaterFluxTimeUnits = "day";
    p->TotalTime = 10.0;
    const MassBalance b = Run(*p);
    const BalanceClosure water = b.Closure(0, BalanceMedium::Water);
    const double change = b.Water(0)[T::CrossSectionChange];
    EXPECT_GT(std::fabs(change), 1e-3 * water.outKg);
    // The closure is the revaluation, to round-off: nothing else is missing.
    EXPECT_NEAR(water.closureKg, -change, 1e-12 * water.outKg);
    EXPECT_GT(std::fabs(water.relative), 1e-6);
}

TEST_F(BalanceTermsTest, PrintIntervalsAddUpToTheRunAndEndAtTheRecordedTimes)
{
    auto p = MakeProject();
    p->AutoPrint = false;
    p->PrintInterval = 2.5;
    p->PrintIntervalUnits = "day";
    VaryTheLoading(*p);
    const MassBalance b = Run(*p);
    const std::vector<double>& times = p->Results.Times;
    ASSERT_EQ(b.Intervals().size(), times.size() * 3 * b.SubstanceCount());
    double in = 0.0, closure = 0.0, previousEnd = 0.0;
    for (const BalanceInterval& i : b.Intervals()) {
        if (i.substance != "Tracer" || i.medium != BalanceMedium::Water)
            continue;
        EXPECT_EQ(i.startDays, previousEnd);
        previousEnd = i.endDays;
        in += i.closure.inKg;
        closure += i.closure.closureKg;
    }
    EXPECT_EQ(previousEnd, times.back());
    const BalanceClosure whole = b.Closure(0, BalanceMedium::Water);
    EXPECT_NEAR(in, whole.inKg, 1e-12 * whole.inKg);
    EXPECT_NEAR(closure, whole.closureKg, 1e-12 * whole.inKg);
}

TEST_F(BalanceTermsTest, AccountingLeavesTheResultsFileByteForByte)
{
    const std::string project = Path("two-tracers.st1");
    std::filesystem::copy_file(SourcePath("tests/engine/fixtures/two-tracers.st1"), project);
    ModelData p;
    ASSERT_TRUE(p.ReadProjectFile(wxString::FromUTF8(project), false));
    PrepareModelData(p);
    RecordingObserver observer;
    MassBalance balance;
    const auto store = MakeStore({{"ThetaWeightingOther", "1"}});
    ASSERT_EQ(RunTimeLoop(p, observer, store.get(), &balance), RunOutcome::Completed);
    EXPECT_EQ(ReadTextFile(Path("two-tracers.ac2")), ReadTextFile(SourcePath("tests/engine/fixtures/two-tracers.ac2")));
    EXPECT_EQ(balance.SubstanceCount(), 3u);
}

TEST(RelativeClosure, IsAgainstTheLargerOfInAndOutOrElseTheStorage)
{
    EXPECT_DOUBLE_EQ(RelativeClosure(1.0, 50.0, -200.0, 0.0, 0.0), 0.005);
    EXPECT_DOUBLE_EQ(RelativeClosure(1.0, 0.0, 0.0, 4.0, 8.0), 0.125);
    EXPECT_EQ(RelativeClosure(0.0, 0.0, 0.0, 0.0, 0.0), 0.0);
    EXPECT_TRUE(std::isinf(RelativeClosure(1e-3, 0.0, 0.0, 0.0, 0.0)));
}

}  // namespace
