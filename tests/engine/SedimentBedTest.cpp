// The bed balance and its two integrators, and the adaptive choice of the step.

#include <cmath>
#include <gtest/gtest.h>

#include "engine/AdaptiveBedStep.h"
#include "engine/SedimentBed.h"

namespace {

TEST(BedRate, CombinesSettlingExchangeBurialResuspensionAndDecay)
{
    BedSegment bed;
    bed.settlingMPerDay = 1.0;
    bed.particulateWater = 0.2;
    bed.waterConcentration = 5.0;
    bed.massTransferMPerDay = 0.1;
    bed.dissolvedWater = 0.8;
    bed.poreWaterRatio = 2.0;
    bed.burialMPerDay = 0.01;
    bed.resuspensionMPerDay = 0.02;
    bed.bedDepthM = 0.1;
    bed.dissolvedDecayPerDay = 0.05;
    bed.particulateDecayPerDay = 0.1;
    bed.particulateBed = 0.4;
    // (1*0.2*5 + 0.1*(0.8*5 - 2*3) - 0.03*3) / 0.1 - (0.05*2 + 0.1*0.4) * 3
    EXPECT_NEAR(BedRate(bed, 3.0), 6.68, 1e-12);
}

TEST(AdvanceBed, WithoutRatesTheBedStays)
{
    BedSegment bed;
    bed.bedDepthM = 0.2;
    bed.waterConcentration = 7.0;
    for (bool rk4 : {false, true})
        EXPECT_EQ(AdvanceBed(bed, 3.5, 2.0, rk4), 3.5);
}

TEST(AdvanceBed, ParticulateDecayFollowsEachIntegratorsPolynomial)
{
    BedSegment bed;
    bed.bedDepthM = 0.1;
    bed.particulateDecayPerDay = 0.3;
    bed.particulateBed = 0.8;
    for (double step : {0.5, 2.0, 5.0}) {
        const double z = 0.3 * 0.8 * step;
        EXPECT_NEAR(AdvanceBed(bed, 4.0, step, false), 4.0 * (1 - z), 1e-12);
        EXPECT_NEAR(AdvanceBed(bed, 4.0, step, true), 4.0 * (1 - z + z * z / 2 - z * z * z / 6 + z * z * z * z / 24),
                    1e-12);
    }
}

// One balance that decays at `ratePerDay` from 1 (a negative rate makes it grow), and one
// beside it from 2.
BedSweep DecayingBed(double ratePerDay, bool rk4)
{
    BedSegment bed;
    bed.bedDepthM = 1.0;
    bed.particulateBed = 1.0;
    bed.particulateDecayPerDay = ratePerDay;
    BedSweep sweep;
    sweep.Assign({bed, bed}, {1.0, 2.0}, rk4);
    return sweep;
}

// The factor of one integrator step with z = rate * step.
double StepFactor(double z, bool rk4)
{
    return rk4 ? 1 - z + z * z / 2 - z * z * z / 6 + z * z * z * z / 24 : 1 - z;
}

TEST(ChooseBedStep, AnUnchangingBedGrowsTheStepBy18UntilTheBaseStep)
{
    for (bool rk4 : {false, true}) {
        const BedSweep sweep = DecayingBed(0.0, rk4);
        AdaptiveBedStep adaptive;
        double step = 0.1;
        std::vector<double> steps;
        for (int i = 0; i < 6; ++i) {
            step = adaptive.Choose(sweep, step, 1.0);
            steps.push_back(step);
            EXPECT_EQ(adaptive.Chosen(), sweep.Start());
        }
        // 0.18, 0.324, 0.5832; 1.04976 would pass the base step of 1 day.
        const double grown1 = 1.8 * 0.1, grown2 = 1.8 * grown1, grown3 = 1.8 * grown2;
        EXPECT_EQ(steps, (std::vector<double>{grown1, grown2, grown3, grown3, grown3, grown3}));
    }
}

// Whichever way the step is chosen, the bed values kept are those of exactly one step of the
// chosen length from the current bed: the bed advances by the time the run advances.
TEST(ChooseBedStep, TheBedAdvancesByOneStepOfTheChosenLength)
{
    struct Case {
        const char* what;
        bool rk4;
        double rate, step, baseStep;
        double expectedStep;
    };
    double shrunk = 0.1;
    for (int i = 0; i < 4; ++i)
        shrunk *= 0.45;
    // Euler growing with z = -0.1/0.2025 per step: one step of h equals two of 0.45 h, so the
    // loop's error is 0 while the first test's is large.
    const double balancedGrowth = -0.1 / 0.2025 / 0.1;
    const Case cases[] = {
        {"small error and room to grow: grows to 1.8 h", true, 0.001, 0.1, 1.0, 1.8 * 0.1},
        {"small error, 1.8 h would pass the base step: stays", true, 0.001, 0.1, 0.15, 0.1},
        {"acceptable but not small: stays", true, 1.0, 0.1, 1.0, 0.1},
        {"the shrinking loop ends with a small error: keeps its h", false, balancedGrowth, 0.1, 1.0, 0.1},
        // Euler at 50/day: a single step overshoots below zero until h = 0.1 * 0.45^3, whose
        // loop pass accepts and takes hs = 0.45 h.
        {"the shrinking loop ends: takes hs", false, 50.0, 0.1, 1.0, shrunk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BedSweep sweep = DecayingBed(c.rate, c.rk4);
        AdaptiveBedStep adaptive;
        ASSERT_EQ(adaptive.Choose(sweep, c.step, c.baseStep), c.expectedStep);
        const double factor = StepFactor(c.rate * c.expectedStep, c.rk4);
        EXPECT_NEAR(adaptive.Chosen()[0], factor, 1e-14);
        EXPECT_NEAR(adaptive.Chosen()[1], 2 * factor, 1e-14);
    }
}

TEST(CandidateError, IsTheLargestScaledRelativeDifference)
{
    EXPECT_NEAR(CandidateError({1.0, 10.0}, {1.0, 12.0}, 0.5), 2.0 / (0.5 * 22.0 + 1e-6), 1e-15);
    EXPECT_EQ(CandidateError({0.0, 0.0}, {0.0, 0.0}, 0.025), 0.0);
}

}  // namespace
