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

void AdaptiveBedStep::TwoSteps(const BedSweep& sweep, double stepDays, std::vector<double>& half,
                               std::vector<double>& out)
{
    sweep.Advance(sweep.Start(), half, stepDays);
    sweep.Advance(half, out, stepDays);
}

double AdaptiveBedStep::Choose(const BedSweep& sweep, double timeStepDays, double baseTimeStepDays)
{
    const BedStepConstants c = AdaptiveBedConstants(sweep.RungeKutta());
    double h = timeStepDays;
    double hs = c.shrink * h;
    const double hb = c.growth * h;

    TwoSteps(sweep, h, aHalf_, a_);
    sweep.Advance(sweep.Start(), b_, hb);
    double error = CandidateError(a_, b_, c.firstErrorScale);
    if (error < c.firstAcceptance) {
        const bool grows = error < c.smallError && hb <= baseTimeStepDays;
        // The bed takes one step of the chosen length: S(1.8 h), or the first half of A.
        chosen_ = grows ? &b_ : &aHalf_;
        return grows ? hb : h;
    }
    for (;;) {
        sweep.Advance(sweep.Start(), a_, h);
        TwoSteps(sweep, hs, gHalf_, g_);
        error = CandidateError(a_, g_, c.loopErrorScale);
        if (error < c.loopAcceptance)
            break;
        h = hs;
        hs = c.shrink * hs;
    }
    const bool keeps = error < c.smallError;
    // The loop's A is one step of h; the first half of G is one step of hs.
    chosen_ = keeps ? &a_ : &gHalf_;
    return keeps ? h : hs;
}
