#include "verify/ClosedForms.h"

#include <cmath>
#include <numbers>

// Inlet conditions. Read as a balance of segment i over [i dx, (i+1) dx], each row is
// (x_i' - x_i) dx / dt = F(i) - F(i+1) - k x_i dx with F the flux across a face. Interior faces
// carry U x_{i-1} (upwind) or U (x_{i-1} + x_i) / 2 (central), minus D (x_i - x_{i-1}) / dx.
// Row 0 has no dispersive term towards the inflow, and its advective terms fix the flux across
// x = 0: upwind rows (inflow Cr C0, outflow Cr x_0) give F(0) = U C0; central rows (inflow
// alpha C0, neighbour -alpha x_1, no alpha x_0 term) give F(0) = U (C0 + x_0) / 2, because
// F(1) = U (x_0 + x_1) / 2 - ... already takes U x_0 / 2 out of segment 0. On the reach side the
// flux across x = 0 is U C(0) - D C'(0); equating and letting dx -> 0 (x_0 -> C(0)):
//   upwind:  -D C'(0) + U C(0)     = U C0,
//   central: -D C'(0) + U/2 C(0)   = U/2 C0.
// At finite dx, x_0 stands half a segment downstream of x = 0: the central inlet then acts as
// -(D + U dx / 4) C'(0) + U/2 C(0) = U/2 C0, an O(dx) error that keeps the central profiles
// first order although their interior is second order. The upwind inlet acts as
// -(D + U dx / 2) C'(0) + U C(0) = U C0, the same numerical dispersion as its interior.
// The last row has no dispersive flux and an advective outflow U x_{N-1}: a zero gradient.

namespace {

// The steady profile with dispersion D `inside` the reach and Di `atInlet` in the inlet condition.
// D C'' - U C' - k C = 0 has exp(m x) with D m^2 - U m - k = 0: m1,2 = (U -+ w) / (2 D),
// w = sqrt(U^2 + 4 D k). C = A (exp(m1 x) + r exp(m2 x)); the zero gradient at L gives
// r = -(m1 / m2) exp((m1 - m2) L), and the inlet -Di C'(0) + beta C(0) = beta C0 gives
// A = beta C0 / ((beta - Di m1) + r (beta - Di m2)). Semi-infinite (r = 0) with Di = D:
//   full flux (beta = U):   A = 2 U C0 / (U + w);   half flux (beta = U/2):   A = U C0 / w.
double ProfileWithInletDispersion(const ReachPhysics& reach, double inside, double atInlet, Inlet inlet,
                                  double x, double length)
{
    const double u = reach.velocity;
    const double w = std::sqrt(u * u + 4.0 * inside * reach.lossRate);
    const double m1 = (u - w) / (2.0 * inside), m2 = (u + w) / (2.0 * inside);
    const double beta = inlet == Inlet::FullFlux ? u : u / 2.0;
    const double ratio = -(m1 / m2) * std::exp((m1 - m2) * length);
    const double amplitude = beta * reach.inflow / ((beta - atInlet * m1) + ratio * (beta - atInlet * m2));
    // r exp(m2 x), written so that neither factor overflows on long reaches
    const double outletMode = -(m1 / m2) * std::exp(m1 * length + m2 * (x - length));
    return amplitude * (std::exp(m1 * x) + outletMode);
}

}  // namespace

double SteadyProfile(const ReachPhysics& reach, Inlet inlet, double x, double length)
{
    return ProfileWithInletDispersion(reach, reach.dispersion, reach.dispersion, inlet, x, length);
}

double LeadingOrderSteadyProfile(const ReachPhysics& reach, int scheme, double dx, double x, double length)
{
    const double d = reach.dispersion, u = reach.velocity;
    if (scheme == 1)
        return ProfileWithInletDispersion(reach, d + u * dx / 2.0, d + u * dx / 2.0, Inlet::FullFlux, x, length);
    return ProfileWithInletDispersion(reach, d, d + u * dx / 4.0, Inlet::HalfFlux, x, length);
}

double AdvectionDecayProfile(const ReachPhysics& reach, double x)
{
    return reach.inflow * std::exp(-reach.lossRate * x / reach.velocity);
}

double InjectionFront(const ReachPhysics& reach, Inlet inlet, double x, double t)
{
    const double u = reach.velocity, d = reach.dispersion;
    const double spread = 2.0 * std::sqrt(d * t);
    const double behind = (x - u * t) / spread;
    const double ahead = (x + u * t) / spread;
    const double peclet = u * x / d;
    if (inlet == Inlet::FullFlux) {
        // Flux inlet, van Genuchten and Alves (1982), case A2 without decay:
        // C/C0 = 1/2 erfc(behind) + sqrt(U^2 t / (pi D)) exp(-behind^2)
        //        - 1/2 (1 + U x / D + U^2 t / D) exp(U x / D) erfc(ahead)
        return reach.inflow
               * (0.5 * std::erfc(behind)
                  + std::sqrt(u * u * t / (std::numbers::pi * d)) * std::exp(-behind * behind)
                  - 0.5 * (1.0 + peclet + u * u * t / d) * ExpTimesErfc(peclet, ahead));
    }
    // Half-flux inlet. In Laplace space (time -> s) the bounded solution is
    // C = (U C0 / s) exp(m x) / sqrt(U^2 + 4 D s) with m = (U - sqrt(U^2 + 4 D s)) / (2 D); with
    // p = s + U^2 / (4 D), partial fractions in sqrt(p) and Abramowitz and Stegun 29.3.88 it
    // inverts to C/C0 = 1/2 [erfc(behind) - exp(U x / D) erfc(ahead)].
    return reach.inflow * 0.5 * (std::erfc(behind) - ExpTimesErfc(peclet, ahead));
}

double ExpTimesErfc(double a, double z)
{
    if (z < 25.0)
        return std::exp(a + std::log(std::erfc(z)));
    // Asymptotic erfc(z) ~ exp(-z^2) / (z sqrt(pi)) (1 - 1/(2 z^2) + 3/(4 z^4) - 15/(8 z^6)),
    // relative error below 1e-10 from z = 25 on; exp(a - z^2) neither overflows nor underflows early.
    const double z2 = z * z;
    const double series = 1.0 - 0.5 / z2 + 0.75 / (z2 * z2) - 1.875 / (z2 * z2 * z2);
    return std::exp(a - z2) / (z * std::sqrt(std::numbers::pi)) * series;
}

double Pulse(const ReachPhysics& reach, double massPerArea, double x0, double t0, double x, double t)
{
    const double spread = 4.0 * reach.dispersion * (t + t0);
    const double distance = x - x0 - reach.velocity * t;
    return massPerArea / std::sqrt(std::numbers::pi * spread) * std::exp(-distance * distance / spread)
           * std::exp(-reach.lossRate * t);
}
