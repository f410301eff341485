// Hydraulics and loadings as functions of time: interpolation, area and depth laws, kept
// results, boundary mixing, partitioning and transfer velocities.

#include <cmath>
#include <gtest/gtest.h>

#include "engine/Hydraulics.h"
#include "engine/Loadings.h"
#include "engine/Partitioning.h"
#include "engine/Simulation.h"
#include "engine/TransferVelocities.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

class HydraulicsTest : public EngineTest {};

// Traced through the cases. Between points the value is linear, so day 5 of (0,10)-(10,20) gives
// 15. Past the last of two or more points it is 0. A lone point at time 0 holds for ever. A lone
// later point ramps from 0, so 20 at day 4 gives 5 at day 1. An empty list gives 0. With "yr"
// times, 182.625 days is half a year, giving 15.
TEST_F(HydraulicsTest, WaterLoadingInterpolationRules)
{
    struct Case {
        std::vector<FluxPoint> points;  // value, time
        const char* timeUnit;
        double timeDays;
        double expected;
    };
    const std::vector<FluxPoint> two{{10.0, 0.0}, {20.0, 10.0}};
    const Case cases[] = {
        {two, "day", 5.0, 15.0},
        {two, "day", 10.0, 20.0},            // hits the last point
        {two, "day", 11.0, 0.0},             // after the last point of two or more
        {{{10.0, 0.0}}, "day", 0.0, 10.0},
        {{{10.0, 0.0}}, "day", 1000.0, 10.0},  // a single point holds for ever
        {{{20.0, 4.0}}, "day", 1.0, 5.0},    // from value 0 at time 0 toward a later first point
        {{}, "day", 3.0, 0.0},
        {{{10.0, 0.0}, {20.0, 1.0}}, "yr", 365.25 / 2, 15.0},
    };
    // A fresh project and Hydraulics for each case, so no result kept from an earlier case can
    // leak into the next one.
    for (const Case& c : cases) {
        auto p = MakeProject();
        p->WaterFlux = c.points;
        p->WaterFluxTimeUnits = c.timeUnit;
        Hydraulics hydraulics(*p);
        EXPECT_DOUBLE_EQ(hydraulics.WaterLoadingM3PerYr(c.timeDays), c.expected)
            << c.points.size() << " points at " << c.timeDays;
    }
}

// The four combinations of the two flags. Only an entered, non-constant area moves the depth away
// from the entered 0.5 m.
TEST_F(HydraulicsTest, AreaAndDepthFollowTheChosenGeometry)
{
    struct Case {
        bool enterArea, constantArea;
        double expectedArea, expectedDepth;
    };
    // Width 2, depth 0.5, area 3, a = 0.001, b = 0.5, c = 2, d = 0.5; flow 1e6 m^3/yr.
    const Case cases[] = {
        {false, true, 1.0, 0.5},
        {false, false, 1.0, 0.5},
        {true, true, 3.0, 0.5},
        {true, false, 1.0, 2.0},
    };
    for (const Case& c : cases) {
        auto p = MakeProject();
        p->WaterColumnWidth = 2.0;
        p->WaterColumnDepth = 0.5;
        p->CrossSectionalArea = 3.0;
        p->CoefficientA = 0.001;
        p->CoefficientB = 0.5;
        p->CoefficientC = 2.0;
        p->CoefficientD = 0.5;
        p->FlowRate = 1e6;
        p->EnterCrossSectionalArea = c.enterArea;
        p->ConstantCrossSectionalArea = c.constantArea;
        Hydraulics hydraulics(*p);
        EXPECT_DOUBLE_EQ(hydraulics.AreaM2(0.0), c.expectedArea);
        EXPECT_DOUBLE_EQ(hydraulics.DepthM(0.0), c.expectedDepth);
    }
}

// FlowM3PerYr keeps its last result for a repeated time and also stores it in CurrentFlow. A
// change to FlowRate shows only when the refresh flag is passed or the time changes: 1000, still
// 1000 after the edit, 2000 on refresh, then 3000 at day 2.
TEST_F(HydraulicsTest, FunctionsKeepTheirLastResultUnlessRefreshed)
{
    auto p = MakeProject();
    p->FlowRate = 1000.0;
    Hydraulics hydraulics(*p);
    EXPECT_EQ(hydraulics.FlowM3PerYr(1.0), 1000.0);
    p->FlowRate = 2000.0;
    EXPECT_EQ(hydraulics.FlowM3PerYr(1.0), 1000.0);
    EXPECT_EQ(p->CurrentFlow, 1000.0);
    EXPECT_EQ(hydraulics.FlowM3PerYr(1.0, true), 2000.0);
    p->FlowRate = 3000.0;
    EXPECT_EQ(hydraulics.FlowM3PerYr(2.0), 3000.0);
    EXPECT_EQ(p->CurrentFlow, 3000.0);
}

TEST_F(HydraulicsTest, MeanVelocityAndStepNumbers)
{
    auto p = MakeProject();
    p->FlowRate = 36525.0;
    p->WaterColumnWidth = 2.0;
    Hydraulics hydraulics(*p);
    // 36525 m^3/yr is 100 m^3/day, and the computed 50 m/day is also left in MeanVelocity.
    EXPECT_DOUBLE_EQ(hydraulics.MeanVelocityMPerDay(0.0), 50.0);
    EXPECT_DOUBLE_EQ(p->MeanVelocity, 50.0);
    // The arguments are velocity, step, segment length and dispersion. Courant = 50 * 0.5 / 10 =
    // 2.5, half of that is 1.25, and the dispersion number = 20 * 0.5 / 10^2 = 0.1.
    const StepNumbers n = ComputeStepNumbers(50.0, 0.5, 10.0, 20.0);
    EXPECT_DOUBLE_EQ(n.courant, 2.5);
    EXPECT_DOUBLE_EQ(n.halfCourant, 1.25);
    EXPECT_DOUBLE_EQ(n.dispersionNumber, 0.1);
    EXPECT_EQ(n.timeStepDays, 0.5);
}

class LoadingsTest : public EngineTest {};

// Boundary values are flow-weighted mixes. Transported solids give (1000*10 + 1000*30) / 2000 =
// 20, and steady solids keep 10. 1000 g/yr in 1000 m^3/yr of loading is 1 mg/L, halved to 0.5 by
// equal background flow. A concentration loading gives (1000*2 + 1000*4) / 2000 = 3. A negative
// loading counts as 0, giving 1.
TEST_F(LoadingsTest, BoundaryValuesMixBackgroundFlowAndLoading)
{
    struct Case {
        const char* what;
        int solidsBalance;
        double backgroundFlow, waterLoading;
        const char* loadingType;
        double constituentLoading, background;
        double expectedSolids, expectedConcentration;
    };
    // Background solids 10 mg/L, loading solids 30 mg/L.
    const Case cases[] = {
        {"steady solids ignore the loading", 0, 1000, 1000, "Constituent Fluxes", 1000, 0, 10, 0.5},
        {"transported solids mix", 1, 1000, 1000, "Constituent Fluxes", 1000, 0, 20, 0.5},
        {"mass flux without background flow", 1, 0, 1000, "Constituent Fluxes", 1000, 0, 30, 1.0},
        {"concentration loading", 1, 1000, 1000, "Constituent Concentration", 4, 2, 20, 3.0},
        {"no water loading: no constituent loading", 1, 1000, 0, "Constituent Concentration", 4, 2, 10, 2.0},
        {"a negative loading counts as none", 0, 1000, 1000, "Constituent Concentration", -8, 2, 10, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = MakeProject();
        p->SolidsBalanceType = c.solidsBalance;
        p->FlowRate = c.backgroundFlow;
        p->SuspendedSolidsConcentration = 10.0;
        p->WaterFlux = {FluxPoint{c.waterLoading, 0.0}};
        p->SolidsFlux = {FluxPoint{30.0, 0.0}};
        p->ConstituentLoadingType = c.loadingType;
        Constituent& tracer = *p->Constituents[0];
        tracer.ConstituentFlux = {FluxPoint{c.constituentLoading, 0.0}};
        // The flux units must match the loading type: g/yr for mass fluxes and mg/L for
        // concentrations.
        tracer.ConstituentFluxUnits = c.loadingType == std::string("Constituent Fluxes") ? "g/yr" : "mg/L";
        tracer.InitialConcentrationInWater = c.background;
        Hydraulics hydraulics(*p);
        Loadings loadings(*p, hydraulics);
        EXPECT_DOUBLE_EQ(loadings.BoundarySolids(5.0), c.expectedSolids);
        EXPECT_DOUBLE_EQ(loadings.BoundaryConcentration(5.0, 0), c.expectedConcentration);
    }
}

// With no background flow, only the 1000 m^3/yr of loading dilutes the flux. At a quarter year the
// flux is 500 g/yr, giving 0.5 mg/L; at a full year it is 2000 g/yr, giving 2.0 mg/L.
TEST_F(LoadingsTest, ConstituentLoadingsInterpolateInTheirOwnTimeUnit)
{
    auto p = MakeProject();
    p->FlowRate = 0.0;
    p->WaterFlux = {FluxPoint{1000.0, 0.0}};
    p->ConstituentLoadingType = "Constituent Fluxes";
    Constituent& tracer = *p->Constituents[0];
    tracer.ConstituentFlux = {FluxPoint{0.0, 0.0}, FluxPoint{2000.0, 1.0}};  // g/yr over a year
    tracer.ConstituentFluxUnits = "g/yr";
    tracer.ConstituentFluxTimeUnits = "yr";
    Hydraulics hydraulics(*p);
    Loadings loadings(*p, hydraulics);
    EXPECT_DOUBLE_EQ(loadings.BoundaryConcentration(365.25 / 4, 0), 0.5);
    EXPECT_DOUBLE_EQ(loadings.BoundaryConcentration(365.25, 0), 2.0);
}

TEST_F(LoadingsTest, PartitionFractionsFromKowOrEnteredCoefficients)
{
    auto p = MakeProject();
    p->FractionOrganicCarbonWater = 0.01;
    p->FractionOrganicCarbonSediment = 0.02;
    p->SedimentPorosity = 0.5;
    p->WaterSolids = {100.0};
    p->BedSolids = {1000.0};
    Constituent& c = *p->Constituents[0];
    c.EnterKow = true;
    c.OctanolWaterPartitionCoefficient = 1000.0;
    // The computed coefficients are written back into the constituent. The sediment value doubles
    // with the doubled organic-carbon fraction. For the water, 1 / (1 + 100 * 6.17 * 1e-6) gives
    // about 0.99938.
    const PartitionFractions f = ComputePartitionFractions(*p, c, 0);
    EXPECT_DOUBLE_EQ(c.PartitionCoefficientInWater, 6.17);
    EXPECT_DOUBLE_EQ(c.PartitionCoefficientInSediment, 12.34);
    EXPECT_NEAR(f.dissolvedWater, 0.99938338, 1e-8);
    EXPECT_DOUBLE_EQ(f.dissolvedWater + f.particulateWater, 1.0);
    EXPECT_DOUBLE_EQ(f.poreWaterRatio, 1 / (1000.0 * 12.34 * 1e-6 + 0.5));
    EXPECT_DOUBLE_EQ(f.particulateBed, 1 - f.poreWaterRatio * 0.5);

    // With entered coefficients, 1e4 L/kg and 100 mg/L give 1 / (1 + 1) = 0.5 dissolved. A zero
    // sediment coefficient leaves 1 / 0.5 = 2 as the pore-water ratio and nothing particulate.
    c.EnterKow = false;
    c.PartitionCoefficientInWater = 1e4;
    c.PartitionCoefficientInSediment = 0.0;
    const PartitionFractions entered = ComputePartitionFractions(*p, c, 0);
    EXPECT_DOUBLE_EQ(entered.dissolvedWater, 0.5);
    EXPECT_DOUBLE_EQ(entered.poreWaterRatio, 2.0);  // all in the pore water
    EXPECT_DOUBLE_EQ(entered.particulateBed, 0.0);
}

class TransferVelocitiesTest : public EngineTest {};

std::unique_ptr<ModelData> VolatileProject(double flowVelocityMPerS, double windMPerS)
{
    auto p = MakeProject();
    // The flow is given in m/s; times 31557600 s per year it is the m^3/yr that gives that
    // velocity through 1 m^2.
    p->FlowRate = flowVelocityMPerS * 31557600.0;  // through 1 m^2
    p->WindSpeed = windMPerS;
    p->AirTemperature = 20.0;
    p->SedimentPorosity = 0.5;
    p->Constituents.clear();
    for (double molecularWeight : {32.0, 128.0}) {
        auto c = std::make_unique<Constituent>();
        c->CalcKv = true;
        c->HenrysLawConstant = 0.01;
        c->MolecularWeight = molecularWeight;
        // The rate starts at 99 so that a later check shows the computed value overwrites it.
        c->VolatilizationRate = 99.0;
        p->Constituents.push_back(std::move(c));
    }
    return p;
}

TEST_F(TransferVelocitiesTest, ComputedVolatilizationPerConstituent)
{
    // Calm: the gas film is at its floor of 100 m/day and the flow drives the liquid film.
    auto calm = VolatileProject(1.0, 0.0);
    Hydraulics hydraulics(*calm);
    TransferVelocities transfer(*calm, hydraulics);
    EXPECT_NEAR(transfer.Volatilization(0.0, 0), 3.6072375416962705, 1e-12);
    // The 128 g/mol constituent gets a smaller velocity than the 32 g/mol one, and its computed
    // value replaces the stored rate.
    EXPECT_NEAR(transfer.Volatilization(0.0, 1), 2.617221154719297, 1e-12);
    EXPECT_NEAR(calm->Constituents[1]->VolatilizationRate, 2.617221154719297, 1e-12);

    // Windy over slow water: the wind drives the liquid film.
    auto windy = VolatileProject(0.01, 8.0);
    Hydraulics windyHydraulics(*windy);
    TransferVelocities windyTransfer(*windy, windyHydraulics);
    EXPECT_NEAR(windyTransfer.Volatilization(0.0, 0), 1.8964326603300734, 1e-12);

    // Clearing CalcKv on the same TransferVelocities object makes the next call at a new time
    // return the entered rate.
    windy->Constituents[0]->CalcKv = false;
    windy->Constituents[0]->VolatilizationRate = 0.25;
    EXPECT_EQ(windyTransfer.Volatilization(1.0, 0), 0.25);
}

// The result is the smaller of the film velocity and the pore-water limit, and it is stored in
// MassTransferVelocity. At 10 m/day of flow the film's 0.000412 m/day wins. At 1000 m/day the film
// is faster, so the limit of 0.00943 m/day is returned.
TEST_F(TransferVelocitiesTest, ComputedMassTransferTakesTheSmallerVelocity)
{
    struct Case {
        double flowM3PerYr;
        double expected;
    };
    // Film velocity 0.000412 m/day at 10 m/day of flow; pore-water limit 0.00943 m/day.
    const Case cases[] = {{3652.5, 0.0004123101318567098}, {365250.0, 0.009425193746061185}};
    for (const Case& c : cases) {
        auto p = MakeProject();
        p->FlowRate = c.flowM3PerYr;
        p->AirTemperature = 20.0;
        p->SedimentPorosity = 0.5;
        Constituent& tracer = *p->Constituents[0];
        tracer.CalcVd = true;
        tracer.MolecularWeight = 32.0;
        tracer.MolecularDiffusivity = 1e-9;
        tracer.MolecularDiffusivityUnits = "m^2/s";
        Hydraulics hydraulics(*p);
        TransferVelocities transfer(*p, hydraulics);
        EXPECT_NEAR(transfer.MassTransfer(0.0, 0), c.expected, 1e-15);
        EXPECT_NEAR(tracer.MassTransferVelocity, c.expected, 1e-15);
    }
}

}  // namespace
