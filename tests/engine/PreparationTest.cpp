// Preparation in model units: segmentation, times and print interval, conversions.

#include <gtest/gtest.h>

#include "data/UnitsException.h"
#include "engine/Preparation.h"
#include "engine/Simulation.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

// Checks that preparation rewrites a project's entered values in model units, in place. Each test
// starts from MakeProject, sets raw numbers with their unit labels, calls PrepareModelData and
// reads the same fields back. Lengths end in metres and times in days, and the segment count,
// reach length and print interval are derived from the converted values. PrepareConstituent runs
// after PrepareModelData, because the expected bed concentration uses the dry density already
// converted to mg/L. An unknown unit label makes preparation throw.
class PreparationTest : public EngineTest {};

// Replaces every usage location with one named "L" for each pair, so the furthest one (0.25 km,
// which is 250 m, in these tests) sets the reach.
void SetLocations(ModelData& p, std::initializer_list<std::pair<double, const char*>> locations)
{
    p.UsageLocations.clear();
    for (const auto& [distance, unit] : locations) {
        auto location = std::make_unique<UsageLocation>();
        location->LocationName = "L";
        location->DownstreamDistance = distance;
        location->DistanceUnits = unit;
        p.UsageLocations.push_back(std::move(location));
    }
}

TEST_F(PreparationTest, SegmentationExtendsTheReachByOneSegment)
{
    struct Case {
        bool enterNumber;
        int segments;
        double segmentLength;
        const char* segmentUnit;
        double expectedLength, expectedReach;
        int expectedCount;
    };
    // Worked with the furthest location at 250 m: the reach is 250 plus one segment length, and
    // the count is reach over length rounded up. Ten entered segments give 250 / 10 = 25 m, a
    // reach of 275 and 275 / 25 = 11 segments. An entered 0.025 km is 25 m and gives the same
    // result.
    const Case cases[] = {
        {true, 10, 0.0, "m", 25.0, 275.0, 11},
        {false, 0, 30.0, "m", 30.0, 280.0, 10},  // 280 / 30 = 9.33: 9 + 1
        {false, 0, 25.0, "m", 25.0, 275.0, 11},  // exactly 11
        {false, 0, 0.025, "km", 25.0, 275.0, 11},
    };
    for (const Case& c : cases) {
        auto p = MakeProject();
        SetLocations(*p, {{100.0, "m"}, {0.25, "km"}});
        p->EnterNumberOfSegments = c.enterNumber;
        p->NumberOfSegments = c.segments;
        p->SegmentLength = c.segmentLength;
        p->SegmentLengthUnits = c.segmentUnit;
        PrepareModelData(*p);
        EXPECT_DOUBLE_EQ(p->SegmentLength, c.expectedLength);
        EXPECT_DOUBLE_EQ(p->ReachLength, c.expectedReach);
        EXPECT_EQ(p->NumberOfSegments, c.expectedCount);
        // The km location is rewritten in metres, and its label is changed to match.
        EXPECT_EQ(p->UsageLocations[1]->DownstreamDistance, 250.0);
        EXPECT_EQ(p->UsageLocations[1]->DistanceUnits, "m");
    }
}

TEST_F(PreparationTest, AnUnusableSegmentLengthGivesNoSegments)
{
    for (double length : {0.0, -5.0}) {
        auto p = MakeProject();
        p->EnterNumberOfSegments = false;
        p->SegmentLength = length;
        PrepareModelData(*p);
        // The test only requires fewer than 2 segments, which is the count the time loop refuses.
        EXPECT_LT(p->NumberOfSegments, 2) << length;
    }
}

TEST_F(PreparationTest, TimesAreInDaysAndThePrintIntervalFollowsTheAdaptiveOption)
{
    struct Case {
        int adaptiveSed;
        double timeStep;
        const char* timeStepUnit;
        double totalTime;
        const char* totalUnit;
        float printInterval;
        const char* printUnit;
        float expectedInterval;
    };
    // 3650 one-day steps exceed 1000, so the interval becomes 3650 / 1000 = 3.65 days, and with 10
    // steps it becomes the 1-day step. Both -1 and 1 follow these rules, while 0 keeps the entered
    // interval, converted: 6 hr is 0.25 day.
    const Case cases[] = {
        {-1, 1.0, "day", 3650.0, "day", 2.5f, "day", 3.65f},  // more than 1000 steps: total / 1000
        {1, 1.0, "day", 10.0, "day", 2.5f, "day", 1.0f},       // otherwise the time step
        {0, 1.0, "day", 10.0, "day", 2.5f, "day", 2.5f},       // off in the project: as entered
        {0, 12.0, "hr", 1.0, "yr", 6.0f, "hr", 0.25f},
    };
    for (const Case& c : cases) {
        auto p = MakeProject();
        p->AdaptiveSed = c.adaptiveSed;
        p->TimeStep = c.timeStep;
        p->TimeStepUnits = c.timeStepUnit;
        p->TotalTime = c.totalTime;
        p->TotalTimeUnits = c.totalUnit;
        p->PrintInterval = c.printInterval;
        p->PrintIntervalUnits = c.printUnit;
        PrepareModelData(*p);
        EXPECT_EQ(p->PrintInterval, c.expectedInterval);
        // The base step is the converted step, which the adaptive rule later grows toward.
        EXPECT_EQ(p->BaseTimeStep, p->TimeStep);
        EXPECT_EQ(p->TimeStepUnits, "day");
    }
    auto p = MakeProject();
    p->TimeStep = 12.0;
    p->TimeStepUnits = "hr";
    p->TotalTime = 1.0;
    p->TotalTimeUnits = "yr";
    PrepareModelData(*p);
    // 12 hr is 0.5 day, and a year counts as 365.25 days.
    EXPECT_DOUBLE_EQ(p->TimeStep, 0.5);
    EXPECT_DOUBLE_EQ(p->TotalTime, 365.25);
}

TEST_F(PreparationTest, InputsAreConvertedInPlace)
{
    auto p = MakeProject();
    p->WaterColumnWidth = 250.0;
    p->WaterColumnWidthUnits = "cm";
    p->SedimentBedDepth = 5.0;
    p->SedimentBedDepthUnits = "cm";
    p->FlowRate = 1.0;
    p->FlowRateUnits = "m^3/day";
    p->DrySedimentDensity = 2.0;
    p->DrySedimentDensityUnits = "g/L";
    p->DispersionCoefficient = 2.0;
    p->DispersionUnits = "m^2/hr";
    p->VelocityDistances = {0.0, 1.5};
    p->VelocityDistanceUnits = "km";
    p->SettlingVelocities = {24.0, 48.0};
    p->SettlingVelocityUnits = "m/hr";
    p->SolidsFlux = {FluxPoint{3.0, 1.0}};
    p->SolidsFluxUnits = "g/L";
    p->SolidsFluxTimeUnits = "yr";
    PrepareModelData(*p);
    // Each field is overwritten with its converted number: 250 cm is 2.5 m, 1 m^3/day is 365.25
    // m^3/yr, 2 g/L is 2000 mg/L, 2 m^2/hr is 48 m^2/day and 24 m/hr is 576 m/day.
    EXPECT_DOUBLE_EQ(p->WaterColumnWidth, 2.5);
    EXPECT_DOUBLE_EQ(p->SedimentBedDepth, 0.05);
    EXPECT_DOUBLE_EQ(p->FlowRate, 365.25);
    EXPECT_EQ(p->FlowRateUnits, "m^3/yr");
    EXPECT_DOUBLE_EQ(p->DrySedimentDensity, 2000.0);
    EXPECT_DOUBLE_EQ(p->DispersionCoefficient, 48.0);
    EXPECT_EQ(p->VelocityDistances, (std::vector<double>{0.0, 1500.0}));
    EXPECT_EQ(p->VelocityDistanceUnits, "km");  // list labels stay as entered
    EXPECT_EQ(p->SettlingVelocities, (std::vector<double>{576.0, 1152.0}));
    EXPECT_DOUBLE_EQ(p->SolidsFlux[0].Value, 3000.0);
    EXPECT_EQ(p->SolidsFlux[0].Time, 1.0);  // loading times stay in their own unit
    EXPECT_EQ(p->SolidsFluxUnits, "mg/L");
}

TEST_F(PreparationTest, TheInitialBedConcentrationBecomesABulkConcentration)
{
    auto p = MakeProject();
    p->SedimentPorosity = 0.4;
    p->DrySedimentDensity = 2.0;
    p->DrySedimentDensityUnits = "g/L";
    Constituent& c = *p->Constituents[0];
    c.InitialConcentrationInSediment = 2.0;  // mg/kg of dry sediment
    c.DecayRateInWaterDissolved = 2.0;
    c.DecayRateInWaterDissolvedUnits = "/hr";
    c.MassTransferVelocity = 10.0;
    c.MassTransferVelocityUnits = "cm/day";
    PrepareModelData(*p);
    PrepareConstituent(*p, c);
    // 2 mg/kg is 2e-6 of the dry mass. Multiplied by the solid fraction 1 - 0.4 and the dry
    // density 2000 mg/L, it gives 0.0024 mg/L of bulk bed. The rates become 2/hr × 24 = 48/day and
    // 10 cm/day = 0.1 m/day.
    EXPECT_DOUBLE_EQ(c.InitialConcentrationInSediment, 2e-6 * 0.6 * 2000.0);
    EXPECT_EQ(c.InitialConcentrationInSedimentUnits, "mg/L");
    EXPECT_DOUBLE_EQ(c.DecayRateInWaterDissolved, 48.0);
    EXPECT_DOUBLE_EQ(c.MassTransferVelocity, 0.1);
}

TEST_F(PreparationTest, AnUnknownUnitThrowsWithBothLabels)
{
    auto p = MakeProject();
    p->WaterColumnDepthUnits = "furlong";
    try {
        PrepareModelData(*p);
        FAIL() << "no exception";
    } catch (const wxUnitsException& e) {
        EXPECT_EQ(e.From, "furlong");
        EXPECT_EQ(e.To, "m");
    }
}

}  // namespace
