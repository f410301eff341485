// Rows of both advection schemes and the tridiagonal solver.

#include <cstring>
#include <gtest/gtest.h>

#include "engine/Transport.h"

namespace {

// Gives every segment the same loss and source and fills row i of a system sized to x by calling
// BuildTransportRow once per index.
TridiagonalSystem BuildRows(const std::vector<double>& x, double xbStart, double xbEnd, double loss,
                            double source, const StepNumbers& numbers, const TransportSettings& settings)
{
    TridiagonalSystem system;
    system.Resize(x.size());
    for (size_t i = 0; i < x.size(); ++i)
        BuildTransportRow(system, i, x, xbStart, xbEnd, loss, source, numbers, settings);
    return system;
}

// The second field is half the Courant number: 0.4 gives the alpha of 0.2 that the central-stencil
// expectations below use.
StepNumbers Numbers(double courant, double dispersionNumber, double dt)
{
    return StepNumbers{courant, courant / 2, dispersionNumber, dt};
}

// Uses the two-argument SolveTridiagonal with a fresh output vector, so no workspace carries over
// between calls.
std::vector<double> Solve(const TridiagonalSystem& system)
{
    std::vector<double> solution;
    SolveTridiagonal(system, solution);
    return solution;
}

// With every weighting at 0, each row is the identity: diagonal 1, no couplings, so solving must
// hand back the right-hand side unchanged.
TEST(TransportRows, FullyExplicitRowsLeaveTheRightHandSideAsTheNewState)
{
    const std::vector<double> x{1.0, 2.0, 3.0, 4.0};
    for (int scheme : {0, 1}) {
        SCOPED_TRACE(scheme);
        // The fourth field selects the scheme; 0 and 1 are the two stencils tested here.
        const TransportSettings explicitSettings{0.0, 0.0, 0.0, scheme};
        const TridiagonalSystem s = BuildRows(x, 5.0, 7.0, 0.5, 0.3, Numbers(0.4, 0.1, 1.0), explicitSettings);
        for (size_t i = 0; i < x.size(); ++i) {
            EXPECT_EQ(s.diagonal[i], 1.0);
            EXPECT_EQ(s.lower[i], 0.0);
            EXPECT_EQ(s.upper[i], 0.0);
        }
        EXPECT_EQ(Solve(s), s.rhs);
    }
}

TEST(TransportRows, ExplicitRightHandSidesFollowEachSchemesStencil)
{
    // Cr 0.4 (alpha 0.2), K 0.1, loss 0.5/day, source 0.3 mg/L/day, dt 1 day, inflow 5 -> 7.
    const std::vector<double> x{1.0, 2.0, 3.0, 4.0};
    // Cr 0.4, alpha 0.2, K 0.1, dt 1, so loss and source enter as 0.5 and 0.3.
    const StepNumbers numbers = Numbers(0.4, 0.1, 1.0);
    const TridiagonalSystem central = BuildRows(x, 5.0, 7.0, 0.5, 0.3, numbers, {0.0, 0.0, 0.0, 0});
    // The inlet row carries alpha times the start inflow 5 and only one K on its diagonal: 0.4 -
    // 0.2 + 1.0 + 0.3 = 1.5.
    EXPECT_NEAR(central.rhs[0], (1 - 0.1 - 0.5) * 1 + (0.1 - 0.2) * 2 + 0.2 * 5 + 0.3, 1e-12);
    EXPECT_NEAR(central.rhs[1], (0.2 + 0.1) * 1 + (1 - 0.2 - 0.5) * 2 + (0.1 - 0.2) * 3 + 0.3, 1e-12);
    // The last row has no downstream neighbour and one K; alpha still leaves through the outlet:
    // 0.9 + 0.8 + 0.3 = 2.0.
    EXPECT_NEAR(central.rhs[3], (0.2 + 0.1) * 3 + (1 - 0.1 - 0.2 - 0.5) * 4 + 0.3, 1e-12);

    const TridiagonalSystem upwind = BuildRows(x, 5.0, 7.0, 0.5, 0.3, numbers, {0.0, 0.0, 0.0, 1});
    // Upwind takes the full Courant share of the inflow: 0 + 0.2 + 2.0 + 0.3 = 2.5.
    EXPECT_NEAR(upwind.rhs[0], (1 - 0.4 - 0.1 - 0.5) * 1 + 0.1 * 2 + 0.4 * 5 + 0.3, 1e-12);
    EXPECT_NEAR(upwind.rhs[2], (0.4 + 0.1) * 2 + (1 - 0.4 - 0.2 - 0.5) * 3 + 0.1 * 4 + 0.3, 1e-12);
    // Upwind's last row loses Cr through the outlet and gets nothing from downstream: 1.5 + 0 +
    // 0.3 = 1.8.
    EXPECT_NEAR(upwind.rhs[3], (0.4 + 0.1) * 3 + (1 - 0.4 - 0.1 - 0.5) * 4 + 0.3, 1e-12);

    // Fully implicit inflow: only the end-of-step boundary value enters.
    const TridiagonalSystem implicit = BuildRows(x, 5.0, 7.0, 0.0, 0.0, numbers, {1.0, 0.0, 0.0, 1});
    // The first weighting at 1 moves the Courant term onto the diagonal (1.4); only xbEnd 7
    // reaches the right-hand side: 0.9 + 0.2 + 2.8 = 3.9.
    EXPECT_NEAR(implicit.rhs[0], (1 - 0.1) * 1 + 0.1 * 2 + 0.4 * 7, 1e-12);
    EXPECT_NEAR(implicit.diagonal[0], 1 + 0.4, 1e-12);
}

// Inflows of 9 must not leak in when Cr and K are zero, for every weighting and both schemes; the
// comparison is exact.
TEST(TransportRows, NothingMovesWithoutVelocityDispersionLossOrSource)
{
    const std::vector<double> x{3.0, 1.0, 4.0, 1.0, 5.0};
    for (int scheme : {0, 1})
        for (double theta : {0.0, 0.55, 1.0}) {
            const TridiagonalSystem s =
                BuildRows(x, 9.0, 9.0, 0.0, 0.0, Numbers(0.0, 0.0, 2.0), {theta, theta, theta, scheme});
            EXPECT_EQ(Solve(s), x) << "scheme " << scheme << " theta " << theta;
        }
}

// Includes Cr 2 and K 1.5, beyond what explicit rows would tolerate, so the uniform state must
// hold for the weighted rows too.
TEST(TransportRows, CentralSchemeKeepsAUniformStateEqualToTheInflow)
{
    const std::vector<double> x(6, 2.5);
    for (const StepNumbers& numbers : {Numbers(0.3, 0.05, 1.0), Numbers(2.0, 1.5, 0.5)}) {
        const TridiagonalSystem s = BuildRows(x, 2.5, 2.5, 0.0, 0.0, numbers, {0.55, 0.55, 0.55, 0});
        for (double value : Solve(s))
            EXPECT_NEAR(value, 2.5, 1e-12);
    }
}

// With Cr 1 and explicit advection, each segment takes its upstream value and segment 0 takes the
// start inflow 8, not the end inflow 9.
TEST(TransportRows, UpwindWithCourantOneShiftsEverySegmentDownstream)
{
    const std::vector<double> x{1.0, 2.0, 3.0, 4.0};
    const TridiagonalSystem s = BuildRows(x, 8.0, 9.0, 0.0, 0.0, Numbers(1.0, 0.0, 1.0), {0.0, 0.55, 0.55, 1});
    EXPECT_EQ(Solve(s), (std::vector<double>{8.0, 1.0, 2.0, 3.0}));
}

// Scheme 2 leaves every row zero; the solver then meets a zero first diagonal and returns zeros,
// as in the test below.
TEST(TransportRows, AnUnknownSchemeGivesEmptyRowsAndZeros)
{
    const std::vector<double> x{1.0, 2.0, 3.0};
    const TridiagonalSystem s = BuildRows(x, 1.0, 1.0, 0.1, 0.1, Numbers(0.5, 0.1, 1.0), {0.55, 0.55, 0.55, 2});
    for (size_t i = 0; i < x.size(); ++i)
        EXPECT_TRUE(s.lower[i] == 0 && s.diagonal[i] == 0 && s.upper[i] == 0 && s.rhs[i] == 0);
    EXPECT_EQ(Solve(s), (std::vector<double>{0.0, 0.0, 0.0}));
}

// Builds a system directly; lower[0] and upper[last] are stored but lie outside the matrix.
TridiagonalSystem System(std::vector<double> a, std::vector<double> b, std::vector<double> c, std::vector<double> d)
{
    TridiagonalSystem s;
    s.lower = std::move(a);
    s.diagonal = std::move(b);
    s.upper = std::move(c);
    s.rhs = std::move(d);
    return s;
}

// Checked by the residual of each row rather than by a known solution; the j guards skip the
// out-of-matrix entries.
TEST(SolveTridiagonal, SolvesARegularSystem)
{
    const TridiagonalSystem s = System({0, -1, -1, -1}, {4, 4, 4, 4}, {-1, -1, -1, 0}, {5, 5, 10, 23});
    const std::vector<double> u = Solve(s);
    ASSERT_EQ(u.size(), 4u);
    for (size_t j = 0; j < 4; ++j) {
        double row = s.diagonal[j] * u[j];
        if (j > 0)
            row += s.lower[j] * u[j - 1];
        if (j < 3)
            row += s.upper[j] * u[j + 1];
        EXPECT_NEAR(row, s.rhs[j], 1e-12) << "row " << j;
    }
}

// A zero first diagonal gives all zeros instead of dividing by zero.
TEST(SolveTridiagonal, AZeroFirstDiagonalGivesZeros)
{
    const TridiagonalSystem s = System({0, 1, 1}, {0, 2, 2}, {1, 1, 0}, {1, 2, 3});
    EXPECT_EQ(Solve(s), (std::vector<double>{0, 0, 0}));
}

TEST(SolveTridiagonal, AZeroPivotStopsTheEliminationWithoutBackSubstitution)
{
    // gamma1 = 0.5, beta1 = 1.5, u1 = (4 - 1) / 1.5 = 2; gamma2 = 1, beta2 = 1 - 1 * 1 = 0.
    const TridiagonalSystem s = System({0, 1, 1, 1}, {2, 2, 1, 3}, {1, 1.5, 1, 0}, {2, 4, 6, 8});
    // Without back substitution, u0 and u1 stay at their forward-sweep values, 2 / 2 = 1 and 2,
    // and the rows from the zero pivot on stay 0.
    EXPECT_EQ(Solve(s), (std::vector<double>{1, 2, 0, 0}));
}

// The three-argument overload reuses caller buffers; solving the 5-row system first checks that
// the smaller solve leaves no stale entries behind.
TEST(SolveTridiagonal, ReusedWorkspaceGivesTheSameAnswer)
{
    const TridiagonalSystem big = System({0, -1, -1, -1, -1}, {3, 3, 3, 3, 3}, {-1, -1, -1, -1, 0}, {1, 2, 3, 4, 5});
    const TridiagonalSystem small = System({0, -1, -1}, {4, 4, 4}, {-1, -1, 0}, {5, 5, 10});
    std::vector<double> solution, workspace;
    SolveTridiagonal(big, solution, workspace);
    SolveTridiagonal(small, solution, workspace);
    EXPECT_EQ(solution, Solve(small));
}

}  // namespace

// The factorised rows give the plain path's answer to the last bit, step after step, including
// a zero first diagonal and a zero pivot further down.
TEST(FactoredTransport, GivesTheSameBitsAsBuildingAndSolvingEveryStep)
{
    // Losses vary by segment here, unlike BuildRows, so each row's diagonal differs.
    struct Case {
        const char* what;
        TransportSettings settings;
        std::vector<double> losses;
    };
    const std::vector<double> ordinary{0.05, 0.3, 0.0, 1.7, 0.05, 0.2};
    const Case cases[] = {
        {"central, Crank-Nicolson", {0.5, 0.5, 0.5, 0}, ordinary},
        {"central, default weightings", {0.55, 0.55, 0.55, 0}, ordinary},
        {"upwind, implicit", {1.0, 1.0, 1.0, 1}, ordinary},
        {"upwind, explicit", {0.0, 0.0, 0.0, 1}, ordinary},
        // 1 + 0.5 * 0.5 + 0.5 * loss * 1 is 0 in the first row.
        {"zero first diagonal", {0.5, 0.5, 0.5, 0}, {-2.5, 0.1, 0.1, 0.1, 0.1, 0.1}},
        // No coupling below the diagonal: the pivot of row 2 is 1 + 0.5 * -2 * 1 = 0.
        {"zero pivot in row 2", {0.0, 0.0, 0.5, 1}, {0.1, 0.1, -2.0, 0.1, 0.1, 0.1}},
        {"zero pivot in the last row", {0.0, 0.0, 0.5, 1}, {0.1, 0.1, 0.1, 0.1, 0.1, -2.0}},
    };
    const StepNumbers numbers = Numbers(0.45, 0.5, 1.0);
    const std::vector<double> sources{0.0, 0.01, 0.2, 0.0, 3.0, 0.1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FactoredTransport factored;
        // Factor takes losses, numbers and settings once; Solve then only takes the state, inflows
        // and sources of each step.
        ASSERT_TRUE(factored.Factor(c.losses, numbers, c.settings));
        std::vector<double> x{1.0, 2.5, 0.3, 7.0, 0.0, 1e-3};
        for (int step = 0; step < 3; ++step) {
            TridiagonalSystem plain;
            plain.Resize(x.size());
            for (size_t i = 0; i < x.size(); ++i)
                BuildTransportRow(plain, i, x, 5.0 + step, 6.0 + step, c.losses[i], sources[i], numbers, c.settings);
            // Starts with one wrong element, so Solve must size and overwrite its output.
            std::vector<double> fast{-1.0};
            factored.Solve(x, 5.0 + step, 6.0 + step, sources, fast);
            const std::vector<double> expected = Solve(plain);
            ASSERT_EQ(fast.size(), expected.size());
            // memcmp compares bits, so a -0.0 against 0.0 or a last-bit rounding difference fails
            // where EXPECT_EQ on doubles could pass.
            EXPECT_EQ(std::memcmp(fast.data(), expected.data(), fast.size() * sizeof(double)), 0)
                << "step " << step << ": " << testing::PrintToString(fast) << " against "
                << testing::PrintToString(expected);
            // Each result feeds the next step, so any drift would compound over the three steps.
            x = fast;
        }
    }
}

TEST(FactoredTransport, AnUnknownSchemeIsLeftToThePlainPath)
{
    FactoredTransport factored;
    // Scheme 2 makes Factor return false.
    EXPECT_FALSE(factored.Factor({0.1, 0.1, 0.1}, Numbers(0.5, 0.1, 1.0), {0.55, 0.55, 0.55, 2}));
}
