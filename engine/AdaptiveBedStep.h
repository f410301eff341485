#pragma once

#include <vector>

class BedSweep;

// Constants of the adaptive bed step for one integrator.
struct BedStepConstants {
    double firstErrorScale;    // s1
    double loopErrorScale;     // s2
    double firstAcceptance;    // the first test accepts an error below this
    double loopAcceptance;     // the shrinking loop accepts an error below this
    double smallError;         // below this the step may grow (or stay, in the loop)
    double shrink;             // 0.45
    double growth;             // 1.8
};
BedStepConstants AdaptiveBedConstants(bool rungeKutta);

// The largest over all values of |P - Q| / (scale (|P| + |Q|) + 1e-6).
double CandidateError(const std::vector<double>& p, const std::vector<double>& q, double scale);

// Chooses the time step of the whole model from the behaviour of the bed: it compares bed
// candidates of different step lengths, all from the current bed, and keeps the bed values of
// one step of the chosen length, so the bed advances by exactly the time the run advances.
class AdaptiveBedStep {
public:
    // Returns the new step (never above `baseTimeStepDays` by growth) and leaves the bed values
    // for it in Chosen(), flattened like the sweep.
    double Choose(const BedSweep& sweep, double timeStepDays, double baseTimeStepDays);
    const std::vector<double>& Chosen() const { return *chosen_; }

private:
    // S(step)S(step): two steps of `step` from the current bed, the first one left in `half`.
    static void TwoSteps(const BedSweep& sweep, double stepDays, std::vector<double>& half, std::vector<double>& out);

    // A and its first half S(h), B = S(1.8 h), G and its first half S(hs).
    std::vector<double> a_, aHalf_, b_, g_, gHalf_;
    const std::vector<double>* chosen_ = &a_;
};
