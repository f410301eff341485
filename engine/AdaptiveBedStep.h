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
// candidates of different step lengths, all from the current bed, and keeps the one that
// belongs to the chosen step.
class AdaptiveBedStep {
public:
    // Returns the new step (never above `baseTimeStepDays` by growth) and leaves the bed values
    // for it in Chosen(), flattened like the sweep.
    double Choose(const BedSweep& sweep, double timeStepDays, double baseTimeStepDays);
    const std::vector<double>& Chosen() const { return *chosen_; }

private:
    // S(step)S(step): two steps of `step` from the current bed.
    void TwoSteps(const BedSweep& sweep, double stepDays, std::vector<double>& out);

    std::vector<double> a_, b_, g_, between_;
    const std::vector<double>* chosen_ = &a_;
};
