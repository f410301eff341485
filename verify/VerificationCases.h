#pragma once

#include <string>
#include <vector>

#include "engine/Transport.h"
#include "verify/ClosedForms.h"

// One verification case: a run of the engine against a closed-form answer on grids refined by
// halving (or, for the bed clock, one run against its bound), with the tolerances the test
// suite holds.
struct VerificationCase {
    std::string id;     // file-name safe, e.g. "injection-upwind-implicit"
    std::string title;  // what was run
    std::vector<int> refinements;  // segments (or steps per day) of each grid
    std::vector<double> errors;    // largest error against the closed form, per grid
    std::vector<double> orders;    // observed orders between successive grids
    double expectedOrder = 0.0, orderHalfWidth = 0.0;  // no order asserted when halfWidth is 0
    double errorBound = 0.0;       // the finest error must stay at or below it (0: not asserted)
    double closure = 0.0;          // relative mass balance closure of the finest run
    double closureTolerance = 0.0;
    // The finest run beside the closed form, for the figure.
    std::string xLabel, yLabel;
    std::vector<double> x, model, exact;
    bool passed = false;
    std::string failure;  // why it did not pass
};

// Every case: the continuous injection, the pulse and the steady decay profile for both schemes
// and three weightings, a conservative tracer's budget through the whole engine, and the bed's
// decay clock with each integrator and the adaptive step.
std::vector<VerificationCase> RunVerificationCases();

// Fills `orders` and `passed` from the errors, bounds and tolerances.
void Judge(VerificationCase& c);

// The pulse: a Gaussian released at x0 with variance 2 D t0, followed for `time` days on grids
// from `coarsestSegments` at a fixed Courant number, far from both ends.
struct PulseSetup {
    ReachPhysics reach;
    double length, massPerArea, x0, t0, time;
    int coarsestSegments;
    double courant;
};
PulseSetup PulseCaseSetup();
double PulseExpectedOrder(const TransportSettings& settings);
VerificationCase PulseCase(const TransportSettings& settings);
