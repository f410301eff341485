#include "bench/BenchProject.h"

#include "data/ModelData.h"

std::string BenchProjectShape::Name() const
{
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
    c->InitialConcentrationInWater = 0.0;
    c->InitialConcentrationInSediment = 1.0;
    c->ConstituentFlux = {{5000.0, 0.0}, {8000.0, 5.0}, {2000.0, 10.0}};
    return c;
}

std::unique_ptr<ModelData> MakeBenchProject(const BenchProjectShape& shape)
{
    auto project = std::make_unique<ModelData>();
    ModelData& p = *project;
    p.EnterNumberOfSegments = true;
    p.NumberOfSegments = shape.segments - 1;  // preparation adds one segment beyond the last location
    p.TimeStep = 1.0;
    p.TimeStepUnits = "day";
    p.TotalTime = shape.totalTimeDays;
    p.TotalTimeUnits = "day";
    p.DispersionCoefficient = 5000.0;
    p.SedimentBedDepth = 0.05;
    p.SedimentPorosity = 0.5;
    p.DrySedimentDensity = 1300.0;  // g/L
    p.SuspendedSolidsConcentration = shape.solidsExchange ? 20.0 : 0.0;
    p.FractionOrganicCarbonWater = 0.02;
    p.FractionOrganicCarbonSediment = 0.01;
    p.FlowRate = 3.0e7;
    p.WaterColumnWidth = 12.0;
    p.WaterColumnDepth = 1.2;
    p.VelocityDistances = {0.0};
    p.SettlingVelocities = {shape.solidsExchange ? 1.5 : 0.0};
    p.ResuspensionVelocities = {0.0};
    p.BurialVelocities = {0.0};
    p.WaterFlux = {{1.0e6, 0.0}, {2.0e6, 10.0}};
    p.AdvectionScheme = 1;
    p.SolidsBalanceType = 0;
    p.AdaptiveSed = shape.adaptiveRk4 ? 1 : 0;
    p.SedimentRK4 = shape.adaptiveRk4 ? 1 : 0;
    p.AdvectionParameter = 0.55;
    p.DispersionParameter = 0.55;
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
