/*
 * Builds a small project of 100 m with an outlet at 100 m, a 1 m by 1 m section, flow giving 25
 * m/day, zeroed velocity tables and one conservative tracer starting at 2 mg/L, for the
 * verification runs and engine tests to start from.
 */
#include "verify/TracerReach.h"

#include "data/ModelData.h"

std::unique_ptr<ModelData> TracerReach(int segments, double stepDays, double totalDays)
{
    auto p = std::make_unique<ModelData>();
    auto outlet = std::make_unique<UsageLocation>();
    outlet->LocationName = "Outlet";
    outlet->DownstreamDistance = 100.0;
    p->UsageLocations.push_back(std::move(outlet));
    p->NumberOfSegments = segments;
    p->TimeStep = stepDays;
    p->TimeStepUnits = "day";
    p->TotalTime = totalDays;
    p->TotalTimeUnits = "day";
    p->WaterColumnWidth = 1.0;
    p->WaterColumnDepth = 1.0;
    p->SedimentBedDepth = 0.1;
    p->SedimentPorosity = 0.5;
    p->DrySedimentDensity = 0.0;
    p->FlowRate = 25.0 * 365.25;  // m^3/yr through 1 m^2: 25 m/day
    // Each velocity table has one entry at 0 m with value zero, so no settling, resuspension or
    // burial acts anywhere on the reach.
    p->VelocityDistances = {0.0};
    p->SettlingVelocities = {0.0};
    p->ResuspensionVelocities = {0.0};
    p->BurialVelocities = {0.0};
    // The chained assignment gives all three weightings the same 0.55.
    p->AdvectionParameter = p->DispersionParameter = p->OtherParameter = 0.55;
    p->AdvectionScheme = 0;
    p->SolidsBalanceType = 0;
    p->AdaptiveSed = 0;
    p->SedimentRK4 = 0;
    auto tracer = std::make_unique<Constituent>();
    tracer->ConstituentName = "Tracer";
    tracer->EnterKow = false;
    tracer->InitialConcentrationInWater = 2.0;
    // A single flux point with both values zero, so the tracer only has its initial 2 mg/L.
    tracer->ConstituentFlux = {FluxPoint{0.0, 0.0}};
    tracer->ConstituentFluxTimeUnits = "day";
    p->Constituents.push_back(std::move(tracer));
    return p;
}
