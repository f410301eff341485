// The numbers in a plot's key: as few decimals as tell the curves apart.

#include <gtest/gtest.h>

#include "results/core/DistinctNumbers.h"

namespace {

// Values go in and one label per value comes out, in the same order.
struct Case {
    const char* name;
    std::vector<double> values;
    std::vector<std::string> expected;
};

class DistinctNumbersTest : public testing::TestWithParam<Case> {};

TEST_P(DistinctNumbersTest, FewestDecimalsThatTellTheValuesApart)
{
    EXPECT_EQ(DistinctNumbers(GetParam().values), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DistinctNumbersTest,
    testing::Values(
        Case{"WholeNumbers", {0, 50, 150, 350}, {"0", "50", "150", "350"}},
        Case{"AloneNeedsNoDecimals", {10.0083}, {"10"}},
        Case{"WholeDaysApartDropTheFraction", {10.0083, 20.0083}, {"10", "20"}},
        Case{"NeighboursTakeTheFirstDecimalThatDiffers", {10, 10.0083}, {"10", "10.01"}},
        Case{"CloseNeighboursKeepEveryDigitThatDiffers", {10.008, 10.0083}, {"10.008", "10.0083"}},
        Case{"OneDecimalForHalves", {0.5, 1, 1.5}, {"0.5", "1", "1.5"}},
        Case{"RoundingThatWouldMergeTakesAnotherDecimal", {0.05, 0.1, 0.15}, {"0.05", "0.1", "0.15"}},
        Case{"EqualValuesMayReadAlike", {2, 2, 2.5}, {"2", "2", "2.5"}},
        Case{"BeyondSixDecimalsStopsAtSix", {1, 1.0000001}, {"1", "1"}},
        Case{"NoCurves", {}, {}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
