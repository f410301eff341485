#pragma once

#include <cstddef>
#include <wx/string.h>

class Hydraulics;
class ModelData;
class RunObserver;

// Checks that stop a run whose numbers would no longer mean anything. A failing check posts its
// lines through the observer, the last one naming the time, and returns false.

// "Current time = %f days".
void NotifyCurrentTime(RunObserver& observer, double timeDays);

// Total time and time step must be positive and finite.
bool CheckRunLength(const ModelData& project, RunObserver& observer);
// The reach must have at least two segments of positive, finite length.
bool CheckSegmentation(const ModelData& project, RunObserver& observer);
// Flow, cross-sectional area and depth at the time must be positive and finite.
bool CheckHydraulics(Hydraulics& hydraulics, double timeDays, RunObserver& observer);
// The flow at the time must be positive and finite (it divides the mixing at the upstream end).
bool CheckFlow(Hydraulics& hydraulics, double timeDays, RunObserver& observer);
// A step must move the time on.
bool CheckStepAdvances(double timeDays, double stepDays, RunObserver& observer);

// Names a value of a result row that is not finite: `quantity` such as "Concentration of X in
// water" at `position` of the row (0 the upstream end, p the segment p).
void NotifyNotFinite(RunObserver& observer, const wxString& quantity, double value, size_t position,
                     double segmentLengthM, double timeDays);
