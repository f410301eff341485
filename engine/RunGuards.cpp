// Guards of the time loop against inputs that validation lets through but that make the numbers
// of a run meaningless (no flow, no segments, a step that does not advance, values that are not
// finite). Each ends the run as a failure with lines for the error file.

#include "engine/RunGuards.h"

#include <climits>
#include <cmath>

#include "data/ModelData.h"
#include "engine/Hydraulics.h"
#include "engine/RunObserver.h"
#include "engine/RunSize.h"

namespace {

bool IsPositiveFinite(double value) { return value > 0 && std::isfinite(value); }

bool CheckQuantity(RunObserver& observer, const char* format, double value, double timeDays)
{
    if (IsPositiveFinite(value))
        return true;
    observer.NotifyMessage(wxString::Format(format, value));
    NotifyCurrentTime(observer, timeDays);
    return false;
}

}  // namespace

void NotifyCurrentTime(RunObserver& observer, double timeDays)
{
    observer.NotifyMessage(wxString::Format("Current time = %f days", timeDays));
}

bool CheckRunLength(const ModelData& project, RunObserver& observer)
{
    if (!IsPositiveFinite(project.TotalTime)) {
        observer.NotifyMessage(wxString::Format("Total time = %G days is not positive and finite.", project.TotalTime));
        return false;
    }
    if (!IsPositiveFinite(project.TimeStep)) {
        observer.NotifyMessage(wxString::Format("Time step = %G days is not positive and finite.", project.TimeStep));
        return false;
    }
    return true;
}

bool CheckSegmentation(const ModelData& project, RunObserver& observer)
{
    if (project.NumberOfSegments >= 2 && IsPositiveFinite(project.SegmentLength))
        return true;
    // Preparation leaves 0 for a count beyond the integer the reach's segments are counted in.
    if (project.NumberOfSegments == 0 && PreparedSegmentCount(project) > INT_MAX) {
        observer.NotifyMessage(wxString::Format("%s are more than a run can hold (at most %i).",
                                                GivenSegments(project),
                                                project.EnterNumberOfSegments ? INT_MAX - 1 : INT_MAX));
        return false;
    }
    observer.NotifyMessage(wxString::Format(
        "Number of segments = %i, segment length = %G m: the reach needs at least 2 segments of positive length.",
        project.NumberOfSegments, project.SegmentLength));
    return false;
}

bool CheckHydraulics(Hydraulics& hydraulics, double timeDays, RunObserver& observer)
{
    return CheckFlow(hydraulics, timeDays, observer)
           && CheckQuantity(observer, "Cross-sectional area = %G m^2 is not positive and finite.",
                            hydraulics.AreaM2(timeDays), timeDays)
           && CheckQuantity(observer, "Depth = %G m is not positive and finite.", hydraulics.DepthM(timeDays),
                            timeDays);
}

bool CheckFlow(Hydraulics& hydraulics, double timeDays, RunObserver& observer)
{
    return CheckQuantity(observer, "Flow = %G m^3/yr is not positive and finite.",
                         hydraulics.FlowM3PerYr(timeDays), timeDays);
}

bool CheckStepAdvances(double timeDays, double stepDays, RunObserver& observer)
{
    if (timeDays + stepDays > timeDays)
        return true;
    observer.NotifyMessage(wxString::Format("Time step = %G days is too small to advance the simulation.", stepDays));
    NotifyCurrentTime(observer, timeDays);
    return false;
}

void NotifyNotFinite(RunObserver& observer, const wxString& quantity, double value, size_t position,
                     double segmentLengthM, double timeDays)
{
    wxString where = "entering the reach @ 0 m";
    if (position > 0)
        where = wxString::Format("in segment %i @ %G m", static_cast<int>(position),
                                 (static_cast<double>(position) - 0.5) * segmentLengthM);
    // Not-a-number is shown without the sign the hardware may give it.
    const double shown = std::isnan(value) ? std::fabs(value) : value;
    observer.NotifyMessage(wxString::Format("%s = %G mg/L %s is not finite.", quantity, shown, where));
    NotifyCurrentTime(observer, timeDays);
}
