/*
 * Builds the in-memory projects the benchmarks run: the generated creek, sized and switched by a
 * BenchProjectShape, and the fixed peer case. MakeBenchProject sets every field in user units,
 * adds one usage location and the requested number of constituents from MakeConstituent;
 * MakePeerProject fills the same fields with one location and one decaying tracer. Name gives the
 * label that the benchmark sections print and that the end-to-end benchmark uses as the project's
 * file name, so two shapes differing only in totalTimeDays share a name.
 */
#include "bench/BenchProject.h"

#include "data/ModelData.h"

std::string BenchProjectShape::Name() const
{
    // Example: 200 segments, 3 constituents, adaptiveRk4 false and solidsExchange true give
    // "bench-n200-c3-euler"; with solidsExchange false "-nosolids" is appended.
    return "bench-n" + std::to_string(segments) + "-c" + std::to_string(constituents) +
           (adaptiveRk4 ? "-rk4" : "-euler") + (solidsExchange ? "" : "-nosolids");
}

static std::unique_ptr<Constituent> MakeConstituent(int index)
{
    auto c = std::make_unique<Constituent>();
    c->ConstituentName = wxString::Format("Compound %d", index + 1);
    c->ConstituentID = wxString::Format("BENCH-%03d", index + 1);
    c->DecayRateInWaterDissolved = 0.01 * (index + 1);
    c->DecayRateInWaterParticulate = 0.005;
    c->DecayRateInSedimentDissolved = 0.002;
    c->DecayRateInSedimentParticulate = 0.001;
    c->VolatilizationRate = 0.1;
    c->MassTransferVelocity = 0.01;
    c->OctanolWaterPartitionCoefficient = 1000.0 * (index + 1);
    // Water starts clean while the bed starts at 1.0, so the bed is a source from the first step.
    c->InitialConcentrationInWater = 0.0;
    c->InitialConcentrationInSediment = 1.0;
    c->ConstituentFlux = {{5000.0, 0.0}, {8000.0, 5.0}, {2000.0, 10.0}};
    return c;
}

// Segment count, run length, stepping method and solids exchange come from the shape; every other
// value is the same for all shapes.
std::unique_ptr<ModelData> MakeBenchProject(const BenchProjectShape& shape)
{
    auto project = std::make_unique<ModelData>();
    ModelData& p = *project;
    p.EnterNumberOfSegments = true;
    // Example: shape.segments 50 gives NumberOfSegments 49.
    p.NumberOfSegments = shape.segments - 1;  // preparation adds one segment beyond the last location
    p.TimeStep = 1.0;
    p.TimeStepUnits = "day";
    p.TotalTime = shape.totalTimeDays;
    p.TotalTimeUnits = "day";
    p.DispersionCoefficient = 5000.0;
    p.SedimentBedDepth = 0.05;
    p.SedimentPorosity = 0.5;
    p.DrySedimentDensity = 1300.0;  // g/L
    // Without solids exchange both the suspended solids and the settling velocity are zero, so no
    // particulate exchange takes place.
    p.SuspendedSolidsConcentration = shape.solidsExchange ? 20.0 : 0.0;
    p.FractionOrganicCarbonWater = 0.02;
    p.FractionOrganicCarbonSediment = 0.01;
    p.FlowRate = 3.0e7;
    p.WaterColumnWidth = 12.0;
    p.WaterColumnDepth = 1.2;
    // Single-entry velocity tables at distance 0 give one value for the whole reach.
    p.VelocityDistances = {0.0};
    p.SettlingVelocities = {shape.solidsExchange ? 1.5 : 0.0};
    p.ResuspensionVelocities = {0.0};
    p.BurialVelocities = {0.0};
    p.WaterFlux = {{1.0e6, 0.0}, {2.0e6, 10.0}};
    p.AdvectionScheme = 1;
    p.SolidsBalanceType = 0;
    // Both engine flags follow the one shape flag, so adaptive stepping never runs with Euler
    // here.
    p.AdaptiveSed = shape.adaptiveRk4 ? 1 : 0;
    p.SedimentRK4 = shape.adaptiveRk4 ? 1 : 0;
    p.AdvectionParameter = 0.55;
    p.DispersionParameter = 0.55;
    // Output rows are left to the engine's own choice here; the peer case turns this off and gives
    // a print interval instead.
    p.AutoPrint = true;
    auto location = std::make_unique<UsageLocation>();
    location->LocationName = "Intake";
    location->DownstreamDistance = 10.0;
    location->DistanceUnits = "km";
    p.UsageLocations.push_back(std::move(location));
    for (int i = 0; i < shape.constituents; ++i)
        p.Constituents.push_back(MakeConstituent(i));
    return project;
}

// One reach with no solids and an inert bed; its size and step are fixed and take nothing from a
// shape.
std::unique_ptr<ModelData> MakePeerProject()
{
    auto project = std::make_unique<ModelData>();
    ModelData& p = *project;
    p.EnterNumberOfSegments = true;
    p.NumberOfSegments = 4999;  // 10 m segments over the 49,990 m to the location, plus one
    p.TimeStep = 9.0;
    p.TimeStepUnits = "s";
    p.TotalTime = 1.0;
    p.TotalTimeUnits = "day";
    p.AutoPrint = false;
    p.PrintInterval = 0.1f;  // 40 steps of 9 s
    p.PrintIntervalUnits = "hr";
    // 5 x 86400 = 432,000, the same 5 m^2/s expressed per day.
    p.DispersionCoefficient = 5.0 * 86400.0;  // 5 m^2/s: K = 0.45
    p.SedimentBedDepth = 0.05;
    p.SedimentPorosity = 0.5;
    p.DrySedimentDensity = 1300.0;
    p.SuspendedSolidsConcentration = 0.0;
    p.WaterColumnWidth = 20.0;
    p.WaterColumnDepth = 2.0;
    // 0.5 x 40 x 31,557,600 = 631,152,000, with the 40 m^2 from width 20 x depth 2 set below.
    p.FlowRate = 0.5 * 40.0 * 31557600.0;  // 0.5 m/s through 40 m^2: Cr = 0.45
    p.VelocityDistances = {0.0};
    p.SettlingVelocities = {0.0};
    p.ResuspensionVelocities = {0.0};
    p.BurialVelocities = {0.0};
    // Scheme 0 with both parameters 0.5, where the generated projects use scheme 1 with 0.55.
    p.AdvectionScheme = 0;
    p.SolidsBalanceType = 0;
    p.AdaptiveSed = 0;
    p.SedimentRK4 = 0;
    p.AdvectionParameter = 0.5;
    p.DispersionParameter = 0.5;
    auto location = std::make_unique<UsageLocation>();
    location->LocationName = "Outlet";
    location->DownstreamDistance = 49990.0;
    location->DistanceUnits = "m";
    p.UsageLocations.push_back(std::move(location));
    auto c = std::make_unique<Constituent>();
    c->ConstituentName = "Decaying tracer";
    c->ConstituentID = "PEER-001";
    c->DecayRateInWaterDissolved = 0.5;
    c->InitialConcentrationInWater = 10.0;  // also the inflow's concentration
    c->InitialConcentrationInSediment = 0.0;
    // A single zero entry, so the tracer enters only with the inflow's concentration.
    c->ConstituentFlux = {{0.0, 0.0}};
    p.Constituents.push_back(std::move(c));
    return project;
}
