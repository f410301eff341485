// The displayed-value rule on a project small enough to check by hand.

#include <gtest/gtest.h>

#include "results/core/DisplayedValues.h"
#include "tests/results/ResultsFixture.h"

namespace {

// One displayed-value case: a selection and the value it must give at one fixed cell.
struct ValueCase {
    const char* name;
    ValueSelection selection;
    double expected;  // at time step 2, node 3, where C_w = 5 and C_s = 50
};

class DisplayedValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(DisplayedValueTest, FollowsTheRule)
{
    const auto project = MakeViewedProject();
    // An empty Problem() means the selection can be shown; Value is read only after that is
    // checked.
    const DisplayedValues values(*project, GetParam().selection);
    ASSERT_EQ(values.Problem(), "");
    EXPECT_NEAR(values.Value(2, 3), GetParam().expected, 1e-12);
}

// For the per-kilogram case, 50 mg/L of bed divided by 0.5 kg/L of bed solids gives 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayedValueTest,
    testing::Values(
        ValueCase{"WaterTotal", {true, false, true, false, 0}, 5.0},
        // 1 / (617 × 1000 × 1e-6 + 1)
        ValueCase{"WaterDissolved", {true, false, false, false, 0}, 5.0 / 1.617},
        ValueCase{"SuspendedSolids", {true, true, false, false, 0}, 1000.0},
        ValueCase{"SedimentTotal", {false, false, true, false, 0}, 50.0},
        // 1 / (308.5 × 500000 × 1e-6 + 0.5)
        ValueCase{"SedimentPoreWater", {false, false, false, false, 0}, 50.0 / 154.75},
        // 500000 mg/L of bed solids are 0.5 kg/L; "Dissolved" does not apply per kilogram
        ValueCase{"SedimentPerKilogram", {false, false, false, true, 0}, 100.0}),
    [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// With Kow entry on in the fixture, the coefficients used for display are 617 and 308.5 (the
// sediment one is half the water one), while the project keeps the entered 7 and 9; turning
// EnterKow off returns the entered values.
TEST(DisplayCoefficientsTest, KowDerivedCoefficientsLeaveTheEnteredOnesInTheProject)
{
    const auto project = MakeViewedProject();
    const auto derived = DisplayCoefficients(*project, "Benzene");
    ASSERT_TRUE(derived.has_value());
    EXPECT_NEAR(derived->Water, 617.0, 1e-9);
    EXPECT_NEAR(derived->Sediment, 308.5, 1e-9);
    EXPECT_EQ(project->Constituents[0]->PartitionCoefficientInWater, 7);
    EXPECT_EQ(project->Constituents[0]->PartitionCoefficientInSediment, 9);

    project->Constituents[0]->EnterKow = false;
    const auto entered = DisplayCoefficients(*project, "Benzene");
    EXPECT_EQ(entered->Water, 7);
    EXPECT_EQ(entered->Sediment, 9);
}

// Dissolved values need a partition coefficient, so with no constituents they report a problem;
// total values need none and report nothing.
TEST(DisplayedValuesTest, DissolvedValuesNeedTheProjectsConstituent)
{
    const auto project = MakeViewedProject();
    project->Constituents.clear();
    EXPECT_NE(DisplayedValues(*project, {true, false, false, false, 0}).Problem(), "");
    EXPECT_EQ(DisplayedValues(*project, {true, false, true, false, 0}).Problem(), "");
}

// After the project's constituents were reordered, the results (in the run's order) still take each
// constituent's own coefficients; a constituent since removed has none and says so.
TEST(DisplayedValuesTest, CoefficientsFollowTheConstituentsNameNotItsPosition)
{
    const auto project = MakeViewedProject();
    auto toluene = std::make_unique<Constituent>();
    toluene->ConstituentName = "Toluene";
    // Inserted at the front with a coefficient that would give 0.2; Benzene still giving 5 / 1.617
    // shows the lookup is by name.
    toluene->PartitionCoefficientInWater = 4000;  // dissolved fraction 1 / (4000 × 1000 × 1e-6 + 1) = 0.2
    project->Constituents.insert(project->Constituents.begin(), std::move(toluene));
    const DisplayedValues benzene(*project, {true, false, false, false, 0});
    ASSERT_EQ(benzene.Problem(), "");
    EXPECT_NEAR(benzene.Value(2, 3), 5.0 / 1.617, 1e-12);

    // Index 1 is Benzene after the insertion, so this removes it and leaves only Toluene.
    project->Constituents.erase(project->Constituents.begin() + 1);
    const DisplayedValues removed(*project, {true, false, false, false, 0});
    EXPECT_NE(removed.Problem().Find("\"Benzene\""), wxNOT_FOUND) << removed.Problem();
}

// Dropping the last suspended-solids row leaves 3 rows for dissolved values, which use solids;
// total values do not use solids and keep all 4.
TEST(DisplayedValuesTest, ShowsOnlyTheRowsEverySeriesInUseHolds)
{
    const auto project = MakeViewedProject();
    project->Results.SuspendedSolids.pop_back();
    const DisplayedValues dissolved(*project, {true, false, false, false, 0});
    EXPECT_EQ(dissolved.Rows(), 3u);
    EXPECT_EQ(dissolved.Columns(), 5u);
    EXPECT_EQ(DisplayedValues(*project, {true, false, true, false, 0}).Rows(), 4u);
}

TEST(DisplayedValuesTest, NodeDistancesLieInTheMiddleOfTheirSegments)
{
    // A node's distance is 0 for node 0 and (n − 0.5) × segment length otherwise: node 1 → 50,
    // node 4 → 350.
    EXPECT_EQ(NodeDistance(0, 100), 0);
    EXPECT_EQ(NodeDistance(1, 100), 50);
    EXPECT_EQ(NodeDistance(4, 100), 350);
}

}  // namespace
