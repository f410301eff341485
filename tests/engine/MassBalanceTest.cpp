// Without losses the water column keeps its mass: over every step, what the rows let in at the
// upstream end minus what they let out at the downstream end is what the segments gained.

#include <gtest/gtest.h>

#include "engine/Simulation.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

class MassBalanceTest : public EngineTest {};

TEST_F(MassBalanceTest, InflowMinusOutflowIsTheChangeInStore)
{
    for (int scheme : {0, 1}) {
        SCOPED_TRACE(scheme);
        auto p = MakeProject();
        p->AdvectionScheme = scheme;
        p->TimeStep = 0.5;
        p->DispersionCoefficient = 100.0;
        p->FlowRate = FlowForVelocity(25.0) / 2;
        p->WaterFlux = {FluxPoint{FlowForVelocity(25.0) / 2, 0.0}};
        p->WaterFluxTimeUnits = "day";
        p->ConstituentLoadingType = "Constituent Concentration";
        Constituent& tracer = *p->Constituents[0];
        tracer.ConstituentFlux = {FluxPoint{0.0, 0.0}, FluxPoint{20.0, 5.0}, FluxPoint{0.0, 10.0}};
        tracer.ConstituentFluxUnits = "mg/L";
        PrepareModelData(*p);
        RecordingObserver observer;
        ASSERT_EQ(RunTimeLoop(*p, observer, MakeStore().get()), RunOutcome::Completed);

        const double theta = p->AdvectionParameter;
        const double courant = p->MeanVelocity * p->TimeStep / p->SegmentLength;
        const double alpha = courant / 2;
        // The state before each step: the initial one, then every recorded row.
        NodeRow before(p->NumberOfSegments + 1, tracer.InitialConcentrationInWater);
        before[0] = tracer.UpstreamConcentrationAtTimeZero;
        ASSERT_EQ(tracer.WaterSeries.size(), 20u);
        for (const NodeRow& after : tracer.WaterSeries) {
            double stored = 0.0;
            for (size_t n = 1; n < after.size(); ++n)
                stored += after[n] - before[n];
            const double inflow = (1 - theta) * before[0] + theta * after[0];
            const double outflow = courant * ((1 - theta) * before.back() + theta * after.back());
            // Upwind lets the inflow in at Cr; central at the mean of the inflow and segment 0.
            const double entered = scheme == 1 ? courant * inflow
                                                : alpha * (inflow + (1 - theta) * before[1] + theta * after[1]);
            EXPECT_NEAR(stored, entered - outflow, 1e-12);
            before = after;
        }
    }
}

}  // namespace
