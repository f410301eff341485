// The front of a continuous injection into a clean reach, before it reaches the outlet, on grids
// refined by halving with a fixed Courant number, against the closed forms for the inlet the rows
// impose.
#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "verify/ClosedForms.h"
#include "tests/engine_analytic/Convergence.h"
#include "verify/TransportDriver.h"

namespace {

// U = 1 m/day, D = 0.5 m^2/day, no loss: at 8 days the front stands at 8 m with a width
// 2 sqrt(D t) = 4 m, and the 24 m reach still holds it (below 1e-8 C0 at the outlet).
const ReachPhysics kReach{1.0, 0.5, 0.0, 1.0};
const double kLength = 24.0;
const double kTime = 8.0;
const int kCoarsestSegments = 48;  // cell Peclet number 1: central rows stay monotone
const int kGrids = 4;
const double kCourant = 0.5;  // dt ~ dx: the time error of either weighting is at most O(dx)

const TransportSettings kCases[] = {
    {0.5, 0.5, 0.5, 0}, {1.0, 1.0, 1.0, 0}, {1.0, 0.5, 0.75, 0},
    {0.5, 0.5, 0.5, 1}, {1.0, 1.0, 1.0, 1}, {1.0, 0.5, 0.75, 1},
};

double MaxDifference(const TransportDriver& run, const ReachPhysics& a, const ReachPhysics& b, Inlet inlet)
{
    double worst = 0.0;
    for (size_t i = 0; i < run.Concentrations().size(); ++i)
        worst = std::max(worst, std::abs(InjectionFront(a, inlet, run.Centre(i), kTime) -
                                         InjectionFront(b, inlet, run.Centre(i), kTime)));
    return worst;
}

class ContinuousInjection : public testing::TestWithParam<TransportSettings> {};

TEST_P(ContinuousInjection, ConvergesAtFirstOrderToTheClosedForm)
{
    const TransportSettings c = GetParam();
    const Inlet inlet = InletOfScheme(c.scheme);
    ASSERT_LT(InjectionFront(kReach, inlet, kLength, kTime), 1e-8) << "the front reaches the outlet";

    std::vector<double> errors;
    double bound = 0.0, storedMass = 0.0;
    for (int level = 0; level < kGrids; ++level) {
        TransportDriver run(kReach, kLength, kCoarsestSegments << level, c);
        const double dx = run.SegmentLength();
        const double dt = kCourant * dx / kReach.velocity;
        run.Advance(kTime, static_cast<int>(std::lround(kTime / dt)));
        errors.push_back(run.MaxError([&](double x) { return InjectionFront(kReach, inlet, x, kTime); }));

        // Modified equation: upwind adds U dx / 2 to D, and the advection weighting adds
        // (theta_a - 1/2) U^2 dt (the dispersion weighting only adds higher derivatives).
        ReachPhysics dispersed = kReach;
        dispersed.dispersion += (c.thetaAdvection - 0.5) * kReach.velocity * kReach.velocity * dt +
                                (c.scheme == 1 ? kReach.velocity * dx / 2.0 : 0.0);
        bound = MaxDifference(run, dispersed, kReach, inlet);
        // Central inlet: its O(dx) term shifts C0 by (dx/2) C'(0, t) with |C'(0, t)| <= U C0 / (2D),
        // and the response to an inflow change never exceeds that change (maximum principle).
        if (c.scheme == 0)
            bound += dx * kReach.velocity * kReach.inflow / (4.0 * kReach.dispersion);
        const std::vector<double>& x = run.Concentrations();
        storedMass = std::accumulate(x.begin(), x.end(), 0.0) * dx;
    }
    // First order for both schemes: upwind by numerical dispersion, central by its inlet face;
    // the coarsest pair still carries some 10 % of second-order terms.
    EXPECT_TRUE(OrdersWithin(errors, 1.0, 0.25));
    if (c.scheme == 1) {
        // The modified equation is the whole leading error of the upwind rows.
        EXPECT_NEAR(errors.back() / bound, 1.0, 0.15) << "error " << errors.back() << ", leading term " << bound;
        // Upwind rows take in exactly U C0 per day and nothing has left yet.
        EXPECT_NEAR(storedMass, kReach.velocity * kReach.inflow * kTime, 1e-6);
    } else {
        EXPECT_LE(errors.back(), bound);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSchemes, ContinuousInjection, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TransportSettings>& info) { return CaseName(info.param); });

}  // namespace
