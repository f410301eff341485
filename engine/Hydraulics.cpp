// Hydraulics of the reach as functions of time: water loading, flow, area, depth, mean velocity,
// and the dimensionless numbers of a step.

#include "engine/Hydraulics.h"

#include <cmath>

#include "data/ModelData.h"

Hydraulics::Hydraulics(ModelData& project) : project_(project) {}

double Hydraulics::WaterLoadingM3PerYr(double timeDays, bool refresh)
{
    // A value kept for this time is reused unless refresh asks for a new one. Before
    // interpolating, each point of the flux series is converted to days and to flow units.
    if (loading_.Holds(timeDays) && !refresh)
        return loading_.Value();
    UnitConverter& converter = project_.Converter;
    const double value = InterpolateLoading(project_.WaterFlux, timeDays, [&](const FluxPoint& p) {
        FluxPoint point;
        point.Time = converter.Convert(p.Time, project_.WaterFluxTimeUnits, units_.day);
        point.Value = converter.Convert(p.Value, project_.WaterFluxUnits, units_.flow);
        return point;
    });
    return loading_.Keep(timeDays, value);
}

double Hydraulics::FlowM3PerYr(double timeDays, bool refresh)
{
    // Flow is the base FlowRate plus the interpolated water loading. Refresh is passed down so the
    // loading is recomputed too. Every call also stores the flow in project_.CurrentFlow.
    if (!flow_.Holds(timeDays) || refresh)
        flow_.Keep(timeDays, project_.FlowRate + WaterLoadingM3PerYr(timeDays, refresh));
    project_.CurrentFlow = flow_.Value();
    return flow_.Value();
}

double Hydraulics::AreaM2(double timeDays, bool refresh)
{
    if (area_.Holds(timeDays) && !refresh)
        return area_.Value();
    double area;
    // Area is one of three things: width times depth, a fixed entered area, or A Q^B from the
    // current flow.
    if (!project_.EnterCrossSectionalArea)
        area = project_.WaterColumnWidth * project_.WaterColumnDepth;
    else if (project_.ConstantCrossSectionalArea)
        area = project_.CrossSectionalArea;
    else
        area = project_.CoefficientA * std::pow(FlowM3PerYr(timeDays, refresh), project_.CoefficientB);
    return area_.Keep(timeDays, area);
}

double Hydraulics::DepthM(double timeDays, bool refresh)
{
    if (depth_.Holds(timeDays) && !refresh)
        return depth_.Value();
    double depth;
    // Depth follows C area^D only when the area varies with flow. Otherwise it is the fixed
    // WaterColumnDepth, and that includes a constant entered area.
    if (project_.EnterCrossSectionalArea && !project_.ConstantCrossSectionalArea)
        depth = project_.CoefficientC * std::pow(AreaM2(timeDays, refresh), project_.CoefficientD);
    else
        depth = project_.WaterColumnDepth;
    return depth_.Keep(timeDays, depth);
}

double Hydraulics::MeanVelocityMPerDay(double timeDays)
{
    // m3/yr divided by m2 gives m/yr, which kYearsPerDay turns into m/day. The result is also
    // stored in project_.MeanVelocity.
    project_.MeanVelocity = FlowM3PerYr(timeDays) / AreaM2(timeDays) * kYearsPerDay;
    return project_.MeanVelocity;
}

StepNumbers ComputeStepNumbers(double meanVelocityMPerDay, double timeStepDays, double segmentLengthM,
                               double dispersionM2PerDay)
{
    StepNumbers numbers;
    // Take u = 1000 m/day, dt = 0.1 day and a 200 m segment: courant is 0.5 and halfCourant is
    // 0.25. With D = 4000 m2/day, the dispersion number is 4000*0.1/40000 = 0.01.
    numbers.courant = meanVelocityMPerDay * timeStepDays / segmentLengthM;
    numbers.halfCourant = meanVelocityMPerDay * timeStepDays / (2 * segmentLengthM);
    numbers.dispersionNumber = dispersionM2PerDay * timeStepDays / (segmentLengthM * segmentLengthM);
    numbers.timeStepDays = timeStepDays;
    return numbers;
}
