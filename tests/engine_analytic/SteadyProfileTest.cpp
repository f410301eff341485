// Steady profiles of a decaying substance reached by the time loop of the transport rows, on
// grids refined by halving, against the closed forms for the inlet and outlet the rows impose.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "verify/ClosedForms.h"
#include "tests/engine_analytic/Convergence.h"
#include "verify/TransportDriver.h"

namespace {

// U = 1 m/day, D = 2 m^2/day, k = 0.1 /day: w = 1.342, the profile falls as exp(-0.085 x) and the
// outlet's zero gradient reaches back over D / w = 1.5 m. On 20 m the outlet raises the last
// value by 15 %, so the closed form includes it.
const ReachPhysics kReach{1.0, 2.0, 0.1, 1.0};
const double kLength = 20.0;
const int kCoarsestSegments = 16;  // cell Peclet number U dx / D <= 0.625: central rows stay monotone
const int kGrids = 4;
const double kSteadyTolerance = 1e-12;  // largest change per step once steady, far below any error

const TransportSettings kCases[] = {
    {0.5, 0.5, 0.5, 0}, {1.0, 1.0, 1.0, 0}, {1.0, 0.5, 0.75, 0},
    {0.5, 0.5, 0.5, 1}, {1.0, 1.0, 1.0, 1}, {1.0, 0.5, 0.75, 1},
};

std::string NameOf(const testing::TestParamInfo<TransportSettings>& info) { return CaseName(info.param); }

// Runs to the steady state, which does not depend on the weighting: fully implicit rows get there
// in a few long steps, the others damp their transient with ordinary steps (Cr = 1).
TransportDriver SteadyRun(const ReachPhysics& reach, double length, int segments,
                          const TransportSettings& settings)
{
    TransportDriver run(reach, length, segments, settings);
    const bool implicit = settings.thetaAdvection == 1.0 && settings.thetaDispersion == 1.0 &&
                          settings.thetaOther == 1.0;
    const double dt = implicit ? 1e4 : run.SegmentLength() / reach.velocity;
    EXPECT_GT(run.RunToSteady(dt, kSteadyTolerance, 20000), 0) << "no steady state with " << segments << " segments";
    return run;
}

// Leading error term at the segment centres: what the rows converge to at leading order against
// the closed form.
double LeadingError(const TransportDriver& run, int scheme)
{
    double worst = 0.0;
    for (size_t i = 0; i < run.Concentrations().size(); ++i) {
        const double x = run.Centre(i);
        worst = std::max(worst, std::abs(LeadingOrderSteadyProfile(kReach, scheme, run.SegmentLength(), x, kLength) -
                                         SteadyProfile(kReach, InletOfScheme(scheme), x, kLength)));
    }
    return worst;
}

class SteadyDecayProfile : public testing::TestWithParam<TransportSettings> {};

TEST_P(SteadyDecayProfile, ConvergesAtFirstOrderToTheClosedForm)
{
    const TransportSettings settings = GetParam();
    std::vector<double> errors;
    double leading = 0.0;
    for (int level = 0; level < kGrids; ++level) {
        const TransportDriver run = SteadyRun(kReach, kLength, kCoarsestSegments << level, settings);
        errors.push_back(run.MaxError(
            [&](double x) { return SteadyProfile(kReach, InletOfScheme(settings.scheme), x, kLength); }));
        leading = LeadingError(run, settings.scheme);
    }
    // Both schemes are first order here (upwind: numerical dispersion; central: the inlet face);
    // the coarsest pair still carries several percent of second-order terms.
    EXPECT_TRUE(OrdersWithin(errors, 1.0, 0.25));
    // On the finest grid the leading term is the error within 15 %: the O(dx^2) rest is a few %.
    EXPECT_NEAR(errors.back() / leading, 1.0, 0.15) << "error " << errors.back() << ", leading term " << leading;
}

INSTANTIATE_TEST_SUITE_P(BothSchemes, SteadyDecayProfile, testing::ValuesIn(kCases), NameOf);

// The e-folding rate between 15 m and 30 m of a 60 m reach, where neither end reaches (the outlet
// mode is e^-20 there), against m1 = (U - w) / (2 D): the order of the interior rows alone.
struct RateCase {
    int scheme;
    double order;
    double halfWidth;
};

class SteadyDecayRate : public testing::TestWithParam<RateCase> {};

TEST_P(SteadyDecayRate, ConvergesAtTheOrderOfTheInteriorRows)
{
    const RateCase c = GetParam();
    const double longReach = 60.0;
    const double w = std::sqrt(kReach.velocity * kReach.velocity + 4.0 * kReach.dispersion * kReach.lossRate);
    const double exactRate = (kReach.velocity - w) / (2.0 * kReach.dispersion);
    std::vector<double> errors;
    for (int level = 0; level < kGrids; ++level) {
        const int segments = 3 * kCoarsestSegments << level;
        const TransportDriver run = SteadyRun(kReach, longReach, segments, {1.0, 1.0, 1.0, c.scheme});
        const size_t from = static_cast<size_t>(segments / 4), to = static_cast<size_t>(segments / 2);
        const double rate = std::log(run.Concentrations()[to] / run.Concentrations()[from]) /
                            (run.Centre(to) - run.Centre(from));
        errors.push_back(std::abs(rate - exactRate));
    }
    EXPECT_TRUE(OrdersWithin(errors, c.order, c.halfWidth));
}

INSTANTIATE_TEST_SUITE_P(
    BothSchemes, SteadyDecayRate,
    testing::Values(RateCase{0, 2.0, 0.2},    // central differences: truncation O(dx^2)
                    RateCase{1, 1.0, 0.25}),  // upwind: numerical dispersion U dx / 2
    [](const testing::TestParamInfo<RateCase>& info) { return info.param.scheme == 1 ? "Upwind" : "Central"; });

// Without dispersion the upwind rows give x_i = C0 (1 + k dx / U)^-(i+1) against C0 exp(-k x / U).
class PureAdvectionWithDecay : public testing::TestWithParam<TransportSettings> {};

TEST_P(PureAdvectionWithDecay, UpwindConvergesAtFirstOrder)
{
    const ReachPhysics reach{1.0, 0.0, 0.1, 1.0};
    const double length = 30.0;
    std::vector<double> errors;
    double dx = 0.0;
    for (int level = 0; level < kGrids; ++level) {
        const TransportDriver run = SteadyRun(reach, length, 30 << level, GetParam());
        errors.push_back(run.MaxError([&](double x) { return AdvectionDecayProfile(reach, x); }));
        dx = run.SegmentLength();
    }
    // First order: each segment keeps 1 / (1 + k dx / U) instead of exp(-k dx / U).
    EXPECT_TRUE(OrdersWithin(errors, 1.0, 0.25));
    // Largest error at segment 0: C0 (exp(-k dx / 2U) - 1 / (1 + k dx / U)) = C0 k dx / (2U) - O(dx^2).
    const double leading = reach.inflow * reach.lossRate * dx / (2.0 * reach.velocity);
    EXPECT_LE(errors.back(), leading);
    EXPECT_GE(errors.back(), 0.9 * leading) << "the O(dx^2) rest is 2 % on the finest grid";
}

INSTANTIATE_TEST_SUITE_P(UpwindRows, PureAdvectionWithDecay,
                         testing::Values(TransportSettings{0.5, 0.5, 0.5, 1}, TransportSettings{1.0, 1.0, 1.0, 1},
                                         TransportSettings{1.0, 0.5, 0.75, 1}),
                         NameOf);

}  // namespace
