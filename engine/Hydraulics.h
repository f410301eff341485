#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "data/FluxPoint.h"
#include "engine/Transport.h"
#include "engine/UnitLabels.h"

class ModelData;

// The time and result of the last evaluation of a function of time. The functions are called
// many times per step for the same time; the kept result makes that one evaluation.
class KeptResult {
public:
    bool Holds(double timeDays) const { return timeDays == timeDays_; }
    double Value() const { return value_; }
    double Keep(double timeDays, double value)
    {
        timeDays_ = timeDays;
        value_ = value;
        return value;
    }

private:
    double timeDays_ = std::numeric_limits<double>::quiet_NaN();  // equals no time
    double value_ = 0.0;
};

// A loading series at `timeDays`. `inModelUnits(point)` gives a stored point with its time in
// days and its value in the series' model unit; it is called for each point walked. From value
// 0 at time 0, the last point at or before the time and the first one after it are joined
// linearly; after the last point of two or more the loading is 0, unless the time hits it.
template <typename PointInModelUnits>
double InterpolateLoading(const std::vector<FluxPoint>& points, double timeDays,
                          PointInModelUnits inModelUnits)
{
    FluxPoint lower;  // value 0 at time 0
    for (const FluxPoint& stored : points) {
        const FluxPoint point = inModelUnits(stored);
        if (point.Time > timeDays)
            return lower.Value + (point.Value - lower.Value) * (timeDays - lower.Time) / (point.Time - lower.Time);
        lower = point;
    }
    if (timeDays == lower.Time || points.size() == 1)
        return lower.Value;
    return 0.0;
}

// Flow, cross-sectional area, depth and mean velocity of the reach, uniform along it, as
// functions of time. Each keeps its last result; `refresh` evaluates again all the same.
class Hydraulics {
public:
    explicit Hydraulics(ModelData& project);

    double WaterLoadingM3PerYr(double timeDays, bool refresh = false);
    // Background flow plus water loading; also kept as the project's CurrentFlow.
    double FlowM3PerYr(double timeDays, bool refresh = false);
    double AreaM2(double timeDays, bool refresh = false);
    double DepthM(double timeDays, bool refresh = false);
    // Q/A in m/yr over 365.25; also kept as the project's MeanVelocity.
    double MeanVelocityMPerDay(double timeDays);

private:
    ModelData& project_;
    UnitLabels units_;
    KeptResult loading_, flow_, area_, depth_;
};

// m/yr to m/day: 1/365.25.
inline constexpr double kYearsPerDay = 0.0027378507871321013;

// Courant number, its half and the dispersion number of a step.
StepNumbers ComputeStepNumbers(double meanVelocityMPerDay, double timeStepDays, double segmentLengthM,
                               double dispersionM2PerDay);
