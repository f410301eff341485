#pragma once

#include <cstddef>  // engine/Transport.h uses size_t without including it
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Transport.h"
#include "verify/ClosedForms.h"

// Advances one substance through a uniform reach of N segments with the engine's transport rows
// and solver: constant U, D, loss rate k and inflow C0, no source, a clean reach at the start.
// Segment i stands for the reach [i dx, (i+1) dx] and its value is compared at the centre
// (i + 1/2) dx: the rows balance each segment between two faces, the first face being the inflow
// at x = 0 (see ClosedForms.cpp). The leading-error checks confirm it: a value placed at i dx or
// (i+1) dx would be off by another |C'| dx / 2.
class TransportDriver {
public:
    TransportDriver(const ReachPhysics& reach, double length, int segments,
                    const TransportSettings& settings);

    // Starts from `initial` at the segment centres instead of a clean reach.
    void SetConcentrations(const std::function<double(double)>& initial);

    void Step(double dt);
    // `steps` equal steps up to `endTime` from the current time.
    void Advance(double endTime, int steps);
    // Steps of dt until no segment changes by more than `tolerance`; the number of steps taken,
    // or -1 when `maxSteps` were not enough.
    int RunToSteady(double dt, double tolerance, int maxSteps);

    double SegmentLength() const { return dx_; }
    double Centre(size_t i) const { return (static_cast<double>(i) + 0.5) * dx_; }
    const std::vector<double>& Concentrations() const { return x_; }

    // Largest |x_i - exact(centre_i)| over the segments.
    double MaxError(const std::function<double(double)>& exact) const;

    // The budget since the start, per unit of cross-section (mg/L times m): in through the
    // inlet minus out through the outlet minus the first-order loss minus the change in store,
    // relative to the larger of in and out plus loss (to the store when nothing moved).
    double RelativeClosure() const;
    // The round-off bound of that closure: 16 eps N (1 + Cr + 4K) per step, summed over the steps,
    // relative to the mass moved (the bound the budget tests hold).
    double ClosureBound() const;

private:
    ReachPhysics reach_;
    TransportSettings settings_;
    double dx_;
    double time_ = 0.0;
    double initialStore_ = 0.0, in_ = 0.0, out_ = 0.0, lost_ = 0.0;
    double roundOff_ = 0.0;  // the bound's sum over the steps, before scaling
    std::vector<double> x_, next_;
    TridiagonalSystem system_;
};

// Test names and failure messages for a weighting and scheme.
std::string CaseName(const TransportSettings& settings);
void PrintTo(const TransportSettings& settings, std::ostream* out);
