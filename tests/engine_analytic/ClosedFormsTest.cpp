// The closed forms satisfy the transport equation and the inlet condition they are derived for,
// checked by finite differences, so that a wrong formula cannot pass for an engine fault.
#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "verify/ClosedForms.h"

namespace {

const double kStep = 1e-3;  // central differences: truncation ~1e-6 relative, round-off ~1e-10

// -D C'(0) + beta C(0) - beta C0 for the inlet's beta.
double InletResidual(const ReachPhysics& reach, Inlet inlet, double c0, double slope0)
{
    // Full flux takes beta = U, half flux U / 2: with U = 2, beta is 2 or 1. The residual is zero
    // when -D C'(0) balances beta (C(0) - C0).
    const double beta = inlet == Inlet::FullFlux ? reach.velocity : reach.velocity / 2.0;
    return -reach.dispersion * slope0 + beta * c0 - beta * reach.inflow;
}

// Parameterised on the inlet, so each check runs once per inlet condition.
class ClosedFormCheck : public testing::TestWithParam<Inlet> {};

TEST_P(ClosedFormCheck, SteadyProfileSolvesTheEquationAndItsEnds)
{
    const Inlet inlet = GetParam();
    // U 1, D 2, k 0.1, inflow 3.
    const ReachPhysics reach{1.0, 2.0, 0.1, 3.0};
    const double length = 12.0;
    auto c = [&](double x) { return SteadyProfile(reach, inlet, x, length); };
    for (double x : {0.5, 7.0, 11.9}) {
        const double slope = (c(x + kStep) - c(x - kStep)) / (2 * kStep);
        const double curve = (c(x + kStep) - 2 * c(x) + c(x - kStep)) / (kStep * kStep);
        const double residual = reach.dispersion * curve - reach.velocity * slope - reach.lossRate * c(x);
        // The residual of D C'' - U C' - k C is divided by the loss term k C, so the tolerance is
        // relative to the smallest term kept.
        EXPECT_NEAR(residual / (reach.lossRate * c(x)), 0.0, 1e-5) << "x = " << x;
    }
    const double slope0 = (c(kStep) - c(-kStep)) / (2 * kStep);
    EXPECT_NEAR(InletResidual(reach, inlet, c(0.0), slope0) / reach.inflow, 0.0, 1e-6);
    // Zero gradient at the outlet, divided by the inflow to make it relative.
    EXPECT_NEAR((c(length + kStep) - c(length - kStep)) / (2 * kStep) / reach.inflow, 0.0, 1e-8);
    // The three-argument overload has no reach length; the outlet must raise the end value by over
    // 5 % so the outlet term is actually exercised.
    EXPECT_GT(c(length), 1.05 * SteadyProfile(reach, inlet, length)) << "the outlet matters on this reach";
}

TEST_P(ClosedFormCheck, InjectionFrontSolvesTheEquationAndItsInlet)
{
    const Inlet inlet = GetParam();
    // U 1, D 0.5, no loss, inflow 2; the loss term is therefore absent from the residual below.
    const ReachPhysics reach{1.0, 0.5, 0.0, 2.0};
    auto c = [&](double x, double t) { return InjectionFront(reach, inlet, x, t); };
    for (double t : {0.5, 3.0, 8.0}) {
        for (double x : {0.3, 2.0, 8.0}) {
            const double rate = (c(x, t + kStep) - c(x, t - kStep)) / (2 * kStep);
            const double slope = (c(x + kStep, t) - c(x - kStep, t)) / (2 * kStep);
            const double curve = (c(x + kStep, t) - 2 * c(x, t) + c(x - kStep, t)) / (kStep * kStep);
            const double residual = rate + reach.velocity * slope - reach.dispersion * curve;
            EXPECT_NEAR(residual / reach.inflow, 0.0, 1e-5) << "x = " << x << ", t = " << t;
        }
        const double slope0 = (c(kStep, t) - c(-kStep, t)) / (2 * kStep);
        EXPECT_NEAR(InletResidual(reach, inlet, c(0.0, t), slope0) / reach.inflow, 0.0, 1e-6) << "t = " << t;
    }
    EXPECT_NEAR(c(0.5, 1e-6), 0.0, 1e-12) << "the reach starts clean";
    EXPECT_NEAR(c(1.0, 500.0), reach.inflow, 1e-9) << "and fills up with the inflow";
}

INSTANTIATE_TEST_SUITE_P(BothInlets, ClosedFormCheck, testing::Values(Inlet::FullFlux, Inlet::HalfFlux),
                         [](const testing::TestParamInfo<Inlet>& info) {
                             return info.param == Inlet::FullFlux ? "FullFlux" : "HalfFlux";
                         });

TEST(ExpTimesErfc, MatchesTheDirectProductOnBothSidesOfTheAsymptoticBranch)
{
    // a = 600 and 640 keep exp(a) below the double overflow near 709, so the direct product is
    // still available as a reference around the closely spaced z = 24.9 and 25.1.
    for (auto [a, z] : {std::pair{5.0, 3.0}, {-3.0, -1.0}, {600.0, 24.9}, {600.0, 25.1}, {640.0, 26.0}}) {
        const double direct = std::exp(a) * std::erfc(z);
        EXPECT_NEAR(ExpTimesErfc(a, z) / direct, 1.0, 1e-8) << "a = " << a << ", z = " << z;
    }
}

TEST(ExpTimesErfc, KeepsAFrontFiniteWhereExpAloneOverflows)
{
    // U x / D = 2000 at the far end: exp overflows, erfc underflows, their product is tiny.
    const ReachPhysics reach{1.0, 0.01, 0.0, 1.0};
    for (Inlet inlet : {Inlet::FullFlux, Inlet::HalfFlux}) {
        // At x = 20 the far end lies well past the front at t = 5; at x = 2 it is well behind.
        EXPECT_NEAR(InjectionFront(reach, inlet, 20.0, 5.0), 0.0, 1e-12);
        EXPECT_NEAR(InjectionFront(reach, inlet, 2.0, 5.0), reach.inflow, 1e-9);
    }
}

}  // namespace
