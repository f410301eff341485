// Velocity tables and the consistency of the settling, resuspension and burial velocities.

#include <cmath>
#include <gtest/gtest.h>

#include "engine/Solids.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

// Tests InterpolateVelocity on small distance tables, and tests CheckVelocities through a fixture
// that builds a fresh project with one table entry per velocity on each call. CheckVelocities
// completes the balance Vs m = (Vr + Vb) mb by computing one of the three velocities and writing
// all three for the segment. When they cannot agree, it returns false and posts four lines to the
// observer. The balance cases use m = 10 mg/L and mb = 1e6 mg/L.
TEST(InterpolateVelocity, ZerosAreNeverInterpolatedToward)
{
    struct Case {
        std::vector<double> distances, velocities;
        double x, expected;
    };
    // Between entries the value is linear: going from 2 to 4 over 0 to 100 m gives 3 at 50 m.
    // Toward a zero entry, the earlier value holds up to the zero's own distance, and past the
    // last entry the last value stays.
    const Case cases[] = {
        {{0, 100}, {2, 0}, 0, 2},
        {{0, 100}, {2, 0}, 99.9, 2},
        {{0, 100}, {2, 0}, 100, 0},
        {{0, 100}, {2, 0}, 150, 0},
        {{0, 100}, {2, 4}, 50, 3},
        {{0, 100}, {2, 4}, 100, 4},
        {{0, 100}, {2, 4}, 400, 4},
        {{0, 100, 200}, {2, 4, 0}, 150, 4},
        {{0, 100}, {2}, 150, 2},  // a distance without a velocity is ignored
        {{50}, {6}, 25, 3},       // before the first entry: from 0 m/day at 0 m
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(InterpolateVelocity(c.distances, c.velocities, c.x), c.expected) << "x = " << c.x;
}

class CheckVelocitiesTest : public EngineTest {
protected:
    // One table entry at 0 m per velocity; segment 2 of 25 m segments (mid-point 62.5 m).
    bool Check(double vs, double vr, double vb, double m, double mb)
    {
        // The fixture keeps the project so that each case can read back the velocities written for
        // it.
        project_ = MakeProject();
        ModelData& p = *project_;
        p.SegmentLength = 25.0;
        p.VelocityDistances = {0.0};
        p.SettlingVelocities = {vs};
        p.ResuspensionVelocities = {vr};
        p.BurialVelocities = {vb};
        p.WaterSolids.assign(3, m);
        p.BedSolids.assign(3, mb);
        // Every slot is filled with -9, so any value read back for segment 2 must have been
        // written by CheckVelocities.
        p.SettlingVelocity.assign(3, -9.0);
        p.ResuspensionVelocity.assign(3, -9.0);
        p.BurialVelocity.assign(3, -9.0);
        // Segment 2 of 25 m segments has its mid-point at 2 × 25 + 12.5 = 62.5 m, which is the
        // distance shown in the messages.
        return CheckVelocities(p, 2, observer_);
    }

    std::unique_ptr<ModelData> project_;
    RecordingObserver observer_;
};

TEST_F(CheckVelocitiesTest, CompletesTheBedSolidsBalance)
{
    // Worked cases: Vs = 1 alone gives Vb = 1 × 10 / 1e6 = 1e-5, and Vb = 0.001 alone gives Vs =
    // 0.001 × 1e6 / 10 = 100. In the last case the resuspension comes out as 0.01 × 10 / 1e6 -
    // 0.001 = -0.0009999, which is negative, so that case fails with the value still written.
    struct Case {
        double vs, vr, vb;
        bool consistent;
        double expectedVs, expectedVr, expectedVb;
    };
    // m = 10 mg/L, mb = 1e6 mg/L: Vs m = (Vr + Vb) mb.
    const Case cases[] = {
        {1, 0, 0, true, 1, 0, 1e-5},
        {0, 0, 0, true, 0, 0, 0},
        {0, 0, 0.001, true, 100, 0, 0.001},
        {200, 0, 0.001, true, 200, 0.001, 0.001},
        {300, 0.001, 0.5, true, 300, 0.001, 0.002},  // a given burial velocity is replaced
        {0, 0.001, 0.001, true, 200, 0.001, 0.001},
        {-5, 0.001, 0.001, true, 200, 0.001, 0.001},  // so is a given settling velocity
        {-1, 0, 0, false, -1, 0, 0},
        {-1, 0, 0.001, false, -1, 0, 0.001},
        {1, 0, -0.001, false, 1, 0, -0.001},
        {0, 0.001, 0, false, 0, 0.001, 0},
        {1, -0.001, 0, false, 1, -0.001, 0},
        {0.01, 0, 0.001, false, 0.01, -0.0009999, 0.001},  // computed resuspension below zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vs << " " << c.vr << " " << c.vb);
        EXPECT_EQ(Check(c.vs, c.vr, c.vb, 10.0, 1e6), c.consistent);
        EXPECT_NEAR(project_->SettlingVelocity[2], c.expectedVs, 1e-12);
        EXPECT_NEAR(project_->ResuspensionVelocity[2], c.expectedVr, 1e-12);
        EXPECT_NEAR(project_->BurialVelocity[2], c.expectedVb, 1e-12);
        // A failed check posts exactly four lines, and a passing check posts none.
        EXPECT_EQ(observer_.messages.size(), c.consistent ? 0u : 4u);
        observer_.messages.clear();
    }
}

TEST_F(CheckVelocitiesTest, AnInconsistencyPostsFourLines)
{
    EXPECT_FALSE(Check(1.0, 0.5, 0.0, 10.0, 1e6));
    // Vb = Vs m / mb - Vr = 1e-5 - 0.5 = -0.49999. Numbers print in short general form with an
    // upper-case exponent.
    EXPECT_EQ(observer_.messages, (std::vector<std::string>{
                                      "Velocity inconsistency detected.",
                                      "Vs=1 m/day, Vr=0.5 m/day, Vb=-0.49999 m/day @ 62.5 m",
                                      "Solids concentration in water = 10 mg/L",
                                      "Solids concentration in sediment bed = 1E+06 mg/L",
                                  }));
}

TEST_F(CheckVelocitiesTest, ADivisionByZeroSolidsIsAnInconsistency)
{
    // Zero solids in a divisor give an infinite or undefined velocity, reported as INF, and count
    // as inconsistent. With every velocity and solids value at zero there is no division, so the
    // check passes.
    EXPECT_FALSE(Check(1.0, 0.0, 0.0, 10.0, 0.0));  // Vb = Vs m / 0
    ASSERT_EQ(observer_.messages.size(), 4u);
    EXPECT_EQ(observer_.messages[1], "Vs=1 m/day, Vr=0 m/day, Vb=INF m/day @ 62.5 m");
    observer_.messages.clear();
    EXPECT_FALSE(Check(0.0, 0.0, 0.001, 0.0, 1e6));  // Vs = mb Vb / 0
    observer_.messages.clear();
    EXPECT_FALSE(Check(1.0, 0.0, 0.0, 0.0, 0.0));  // Vb = 0 / 0
    EXPECT_TRUE(Check(0.0, 0.0, 0.0, 0.0, 0.0));   // nothing to divide
}

}  // namespace
