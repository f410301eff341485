// A pulse carried, spread and decayed far from both ends, on grids refined by halving at a fixed
// Courant number, against the Gaussian of the closed form; the transport rows' budget closes to
// round-off on every grid.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/engine_analytic/Convergence.h"
#include "verify/TransportDriver.h"
#include "verify/VerificationCases.h"

namespace {

class PulseInUniformFlow : public testing::TestWithParam<TransportSettings> {};

TEST_P(PulseInUniformFlow, ConvergesAtTheOrderOfItsRowsAndKeepsItsBudget)
{
    const TransportSettings settings = GetParam();
    const VerificationCase c = PulseCase(settings);
    ASSERT_EQ(c.errors.size(), 4u);
    // Central rows with both transport weightings at 1/2 are second order; upwind rows and a
    // weighting of 1 add a numerical dispersion of first order. The coarsest grid has a cell
    // Peclet number of 0.5, so the coarsest pair is already near its order.
    EXPECT_TRUE(OrdersWithin(c.errors, PulseExpectedOrder(settings), 0.25));
    EXPECT_LE(std::fabs(c.closure), c.closureTolerance);
    EXPECT_GT(c.closureTolerance, 0.0);
    // The closed form's mass, M exp(-k t), is what the finest grid holds: nothing reached an end.
    const PulseSetup p = PulseCaseSetup();
    double held = 0.0;
    for (double x : c.model)
        held += x * (p.length / static_cast<double>(c.model.size()));
    EXPECT_NEAR(held, p.massPerArea * std::exp(-p.reach.lossRate * p.time), 1e-3 * p.massPerArea);
}

INSTANTIATE_TEST_SUITE_P(BothSchemes, PulseInUniformFlow,
                         testing::Values(TransportSettings{0.5, 0.5, 0.5, 0}, TransportSettings{1.0, 1.0, 1.0, 0},
                                         TransportSettings{1.0, 0.5, 0.75, 0}, TransportSettings{0.5, 0.5, 0.5, 1},
                                         TransportSettings{1.0, 1.0, 1.0, 1}, TransportSettings{1.0, 0.5, 0.75, 1}),
                         [](const testing::TestParamInfo<TransportSettings>& info) { return CaseName(info.param); });

}  // namespace
