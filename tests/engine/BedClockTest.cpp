// A bed that only decays in its particulate phase follows exp(-k fpb t) at every recorded time,
// with either integrator and with the fixed or the adaptive step: the bed advances by exactly
// the time the run advances. A bed clock off by any factor misses the closed form by far more
// than the integrator's own error.

#include <algorithm>
#include <cmath>
#include <string>
#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

struct BedClockCase {
    const char* name;
    bool rk4;
    bool adaptive;
    double decayPerDay;
    double baseStepDays;
    double totalDays;
};

void PrintTo(const BedClockCase& c, std::ostream* out) { *out << c.name; }

std::string CaseName(const ::testing::TestParamInfo<BedClockCase>& info) { return info.param.name; }

class BedClockTest : public EngineTest, public ::testing::WithParamInterface<BedClockCase> {};

// 100 mg/kg of 2 kg/L dry sediment at porosity 0.5 (100 mg/L bulk), Kds 10^4 L/kg, so nearly all
// of it is particulate; no velocities, no exchange, no dissolved decay.
std::unique_ptr<ModelData> DecayingBedProject(const BedClockCase& c)
{
    auto p = MakeProject();
    p->AdaptiveSed = c.adaptive ? 1 : 0;
    p->SedimentRK4 = c.rk4 ? 1 : 0;
    p->TimeStep = c.baseStepDays;
    p->TotalTime = c.totalDays;
    p->DrySedimentDensity = 2e6;
    p->DrySedimentDensityUnits = "mg/L";
    Constituent& tracer = *p->Constituents[0];
    tracer.InitialConcentrationInSediment = 100.0;
    tracer.PartitionCoefficientInSediment = 1e4;
    tracer.DecayRateInSedimentParticulate = c.decayPerDay;
    return p;
}

// Bound on |ln(integrated / exact)| after the steps the progress texts name (four decimals,
// rounded up), with z = k fpb step: Euler loses at most z^2/2 + z^3 per step, fourth-order
// Runge-Kutta at most z^5/100 (z below 0.18).
double IntegratorLogError(const RecordingObserver& observer, bool rk4, double rate)
{
    double bound = 1e-12;
    for (const std::string& text : observer.StepTexts()) {
        const double z = rate * (std::stod(text.substr(text.find('=') + 1)) + 0.00005);
        bound += rk4 ? std::pow(z, 5) / 100 : z * z / 2 + z * z * z;
    }
    return bound;
}

std::unique_ptr<ModelData> RunToEnd(const BedClockCase& c, RecordingObserver& observer)
{
    auto p = DecayingBedProject(c);
    PrepareModelData(*p);
    EXPECT_EQ(RunTimeLoop(*p, observer, MakeStore().get()), RunOutcome::Completed);
    return p;
}

TEST_P(BedClockTest, TheBedFollowsTheClosedFormAtEveryRecordedTime)
{
    const BedClockCase& c = GetParam();
    RecordingObserver observer;
    const auto p = RunToEnd(c, observer);

    const Constituent& tracer = *p->Constituents[0];
    const double start = tracer.InitialConcentrationInSediment;
    ASSERT_DOUBLE_EQ(start, 100.0);
    const double porosity = p->SedimentPorosity;
    const double particulate = 1 - porosity / (p->BedSolids[0] * 1e4 * 1e-6 + porosity);
    const double rate = c.decayPerDay * particulate;
    const double allowed = IntegratorLogError(observer, c.rk4, rate);

    ASSERT_FALSE(tracer.SedimentSeries.empty());
    ASSERT_GE(p->Results.Times.back(), c.totalDays);
    double worst = 0.0;
    for (size_t row = 0; row < tracer.SedimentSeries.size(); ++row) {
        const double t = p->Results.Times[row];
        for (double bed : tracer.SedimentSeries[row])
            worst = std::max(worst, std::fabs(std::log(bed / start) + rate * t));
    }
    RecordProperty("worst_log_error", std::to_string(worst));
    RecordProperty("allowed_log_error", std::to_string(allowed));
    EXPECT_LE(worst, allowed) << "exp(-k fpb t) at t = " << p->Results.Times.back() << " is "
                              << start * std::exp(-rate * p->Results.Times.back()) << ", the bed holds "
                              << tracer.SedimentSeries.back().back();
}

INSTANTIATE_TEST_SUITE_P(
    SlowDecay, BedClockTest,
    ::testing::Values(BedClockCase{"EulerFixed", false, false, 0.05, 0.1, 100.0},
                      BedClockCase{"EulerAdaptive", false, true, 0.05, 0.1, 100.0},
                      BedClockCase{"RungeKuttaFixed", true, false, 0.05, 1.0, 100.0},
                      BedClockCase{"RungeKuttaAdaptive", true, true, 0.05, 1.0, 100.0}),
    CaseName);

// Decay at 50/day against a prepared step of 0.1 day: the adaptive rule's first test fails at
// once and the shrinking loop picks the step (0.01 * 0.45^2 day from the first tenth).
INSTANTIATE_TEST_SUITE_P(SharpChange, BedClockTest,
                         ::testing::Values(BedClockCase{"RungeKuttaAdaptive", true, true, 50.0, 0.1, 0.15}),
                         CaseName);

class SharpBedChangeTest : public EngineTest {};

TEST_F(SharpBedChangeTest, ShrinksTheFirstAdaptiveStep)
{
    RecordingObserver observer;
    RunToEnd({"", true, true, 50.0, 0.1, 0.001}, observer);
    ASSERT_FALSE(observer.StepTexts().empty());
    EXPECT_EQ(observer.StepTexts().front(), "Time step = 0.0020 days|Simulation time = 0.00 days");
}

}  // namespace
