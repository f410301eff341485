// The adaptive time step, chosen by step doubling on the sediment bed.

#include "engine/AdaptiveBedStep.h"

#include <cmath>

#include "engine/SedimentBed.h"

BedStepConstants AdaptiveBedConstants(bool rungeKutta)
{
    if (rungeKutta)
        return {0.025, 0.025, 0.95, 0.95, 0.015, 0.45, 1.8};
    return {0.025, 0.5, 0.95, 0.5, 0.0015, 0.45, 1.8};
}

double CandidateError(const std::vector<double>& p, const std::vector<double>& q, double scale)
{
    double error = 0.0;
    for (size_t j = 0; j < p.size(); ++j) {
        const double e = std::fabs(p[j] - q[j]) / (scale * (std::fabs(p[j]) + std::fabs(q[j])) + 1e-6);
        if (e > error)
            error = e;
    }
    return error;
}

void AdaptiveBedStep::TwoSteps(const BedSweep& sweep, double stepDays, std::vector<double>& out)
{
    sweep.Advance(sweep.Start(), between_, stepDays);
    sweep.Advance(between_, out, stepDays);
}

double AdaptiveBedStep::Choose(const BedSweep& sweep, double timeStepDays, double baseTimeStepDays)
{
    const BedStepConstants c = AdaptiveBedConstants(sweep.RungeKutta());
    const double original = timeStepDays;
    double h = timeStepDays;
    double hs = c.shrink * h;
    const double hb = c.growth * h;

    TwoSteps(sweep, h, a_);
    sweep.Advance(sweep.Start(), b_, hb);
    double error = CandidateError(a_, b_, c.firstErrorScale);
    double chosen;
    if (error < c.firstAcceptance) {
        chosen = error < c.smallError && hb <= baseTimeStepDays ? hb : h;
    } else {
        for (;;) {
            sweep.Advance(sweep.Start(), a_, h);
            TwoSteps(sweep, hs, g_);
            error = CandidateError(a_, g_, c.loopErrorScale);
            if (error < c.loopAcceptance)
                break;
            h = hs;
            hs = c.shrink * hs;
        }
        chosen = error < c.smallError ? h : hs;
    }
    // The last candidate computed for a step of that kind, as the step compares with the old one.
    chosen_ = chosen == original ? &a_ : chosen > original ? &b_ : &g_;
    return chosen;
}
