#pragma once

#include <vector>

#include "verify/VerificationCases.h"

// Cases that run the whole engine (preparation, time loop, bed and budget) on small projects
// built in memory; their results files go to a temporary folder that is removed afterwards.

// A conservative tracer under steady flow with a loading that changes every few days, on four
// grids: the budget's relative closure on each, against the round-off bound
// 16 eps N (1 + Cr + 4K) per step times the largest mass moved or stored.
VerificationCase TracerBalanceCase(int scheme);

// A bed that only decays in its particulate phase against exp(-k fpb t) at every recorded time,
// within the integrator's own error over the steps taken.
struct BedClockSetup {
    const char* id;
    bool rungeKutta, adaptive;
    double baseStepDays;
};
std::vector<BedClockSetup> BedClockSetups();
VerificationCase BedClockCase(const BedClockSetup& clock);
