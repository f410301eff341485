#pragma once

#include <limits>

// Closed-form solutions of dC/dt = -U dC/dx + D d2C/dx2 - k C on a reach x >= 0 for the two
// inlet conditions the transport rows impose (derived in ClosedForms.cpp).

// How the first segment receives the inflow concentration C0.
enum class Inlet {
    FullFlux,  // upwind rows:  -D C'(0) + U C(0)     = U C0
    HalfFlux,  // central rows: -D C'(0) + U/2 C(0)   = U/2 C0
};

// The inlet of the rows of scheme 0 (central) or 1 (upwind).
inline Inlet InletOfScheme(int scheme) { return scheme == 1 ? Inlet::FullFlux : Inlet::HalfFlux; }

struct ReachPhysics {
    double velocity;    // U, m/day
    double dispersion;  // D, m^2/day
    double lossRate;    // k, /day
    double inflow;      // C0, mg/L
};

// Steady profile with first-order loss, D > 0, on a reach that ends at `length` with a zero
// gradient (infinity: semi-infinite).
double SteadyProfile(const ReachPhysics& reach, Inlet inlet, double x,
                     double length = std::numeric_limits<double>::infinity());

// What the steady rows of `scheme` on segments of length dx converge to at leading order (see
// ClosedForms.cpp): upwind rows act with the dispersion D + U dx / 2 throughout; central rows
// keep D inside the reach but act with D + U dx / 4 at the inlet.
double LeadingOrderSteadyProfile(const ReachPhysics& reach, int scheme, double dx, double x,
                                 double length = std::numeric_limits<double>::infinity());

// Steady profile without dispersion: C0 exp(-k x / U).
double AdvectionDecayProfile(const ReachPhysics& reach, double x);

// Front of a continuous injection into a clean reach, without loss (reach.lossRate ignored).
double InjectionFront(const ReachPhysics& reach, Inlet inlet, double x, double t);

// A pulse of `massPerArea` (mg/L times m) released at `x0` as a Gaussian of variance
// 2 D t0, carried, spread and decayed in an unbounded reach, at time t after the start:
// M / sqrt(4 pi D (t + t0)) exp(-(x - x0 - U t)^2 / (4 D (t + t0))) exp(-k t).
double Pulse(const ReachPhysics& reach, double massPerArea, double x0, double t0, double x, double t);

// exp(a) * erfc(z) without overflow of exp(a) or underflow of erfc(z).
double ExpTimesErfc(double a, double z);
