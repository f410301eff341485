/*
 * Builds a project by hand, setting its inputs and loaded results field by field, so tests can
 * check derived values against known numbers. Both the input and the result constituent are named
 * "Benzene". Every series holds one row per entry of Times, and each row has NodeCount values.
 */
#include "tests/results/ResultsFixture.h"

std::unique_ptr<ModelData> MakeViewedProject()
{
    auto project = std::make_unique<ModelData>();
    project->FractionOrganicCarbonWater = 0.1;
    project->FractionOrganicCarbonSediment = 0.05;
    project->SedimentPorosity = 0.5;
    auto input = std::make_unique<Constituent>();
    input->ConstituentName = "Benzene";
    input->EnterKow = true;
    input->OctanolWaterPartitionCoefficient = 10000;
    input->PartitionCoefficientInWater = 7;
    input->PartitionCoefficientInSediment = 9;
    project->Constituents.push_back(std::move(input));
    auto location = std::make_unique<UsageLocation>();
    location->LocationName = "Intake";
    location->DownstreamDistance = 0.25;
    location->DistanceUnits = "km";
    project->UsageLocations.push_back(std::move(location));

    ModelResults& results = project->Results;
    results.SegmentLength = 100;
    results.LengthUnits = "m";
    results.NodeCount = 5;
    results.TotalTime = 3;
    results.TimeUnits = "day";
    results.Times = {0, 1, 2, 3};
    auto result = std::make_unique<Constituent>();
    result->ConstituentName = "Benzene";
    // Four passes, one for each of the four times. For example, at t = 2 node 3 gets water 5 and
    // bed 50.
    for (int t = 0; t < 4; ++t) {
        NodeRow water, bed;
        for (int i = 0; i < 5; ++i) {
            water.push_back(t + i);
            bed.push_back(10.0 * (t + i));
        }
        result->WaterSeries.push_back(water);
        result->SedimentSeries.push_back(bed);
        // The solids series grow in the same loop, so they keep one row per time alongside the
        // Benzene rows.
        results.SuspendedSolids.push_back(NodeRow(5, 1000.0));
        results.SolidsInBed.push_back(NodeRow(5, 500000.0));
    }
    results.ConstituentResults.push_back(std::move(result));
    return project;
}
