// The numerical settings without a window: the store's keys and defaults, how a project's -1
// resolves, the weighting range and the print-interval corrections.

#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include "data/ModelData.h"
#include "settings/SchemeSettings.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// Fixture whose Store writes text as the whole settings file in a fresh temporary folder and opens
// it as a local wxFileConfig. Each test starts from exactly the keys it names.
class SchemeStoreTest : public testing::Test {
protected:
    wxFileConfig Store(const std::string& text = "")
    {
        WriteTextFile(dir_.file("settings"), text);
        return wxFileConfig("Rivo", "", dir_.file("settings"), "", wxCONFIG_USE_LOCAL_FILE);
    }

    TempDir dir_;
};

TEST_F(SchemeStoreTest, AnEmptyStoreGivesTheBuiltInDefaults)
{
    wxFileConfig store = Store();
    const SchemeSettings settings = ReadDefaultSchemes(store);
    // These built-in values are also what a key missing from a store falls back to, as the -1 test
    // below shows for SedimentRK4.
    EXPECT_DOUBLE_EQ(settings.AdvectionWeighting, 0.55);
    EXPECT_DOUBLE_EQ(settings.DispersionWeighting, 0.55);
    EXPECT_EQ(settings.Scheme, 0);
    EXPECT_EQ(settings.SolidsBalanceType, 0);
    EXPECT_EQ(settings.AdaptiveSed, 1);
    EXPECT_EQ(settings.SedimentRK4, 1);
}

TEST_F(SchemeStoreTest, WritesUnderTheKeysTheModelProgramReads)
{
    {
        wxFileConfig store = Store();
        // The fields, in the order the expected lines pair them, are the two weightings, Scheme,
        // SolidsBalanceType, AdaptiveSed and SedimentRK4. With false, SolidsBalanceType is written
        // too.
        WriteDefaultSchemes(store, SchemeSettings{0.75, 0.25, 1, 1, 0, 0}, false);
    }
    const std::string text = ReadTextFile(dir_.file("settings"));
    // The store's keys differ from the field names: AdaptiveSed is stored as AdaptSed, the
    // weightings as ThetaWeightingAdv and ThetaWeightingDif.
    for (const char* line : {"ThetaWeightingAdv=0.75", "ThetaWeightingDif=0.25", "Scheme=1",
                             "SolidsBalanceType=1", "AdaptSed=0", "SedimentRK4=0"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}

TEST_F(SchemeStoreTest, FrameworkEditingLeavesTheStoredSolidsBalanceAlone)
{
    wxFileConfig store = Store("SolidsBalanceType=1\n");
    // With true, the stored SolidsBalanceType=1 survives although the settings carry 0, while
    // Scheme is still written. A result of -5 would show a missing key.
    WriteDefaultSchemes(store, SchemeSettings{0.5, 0.5, 0, 0, 1, 1}, true);
    EXPECT_EQ(store.ReadLong("SolidsBalanceType", -5), 1);
    EXPECT_EQ(store.ReadLong("Scheme", -5), 0);
}

TEST_F(SchemeStoreTest, AProjectValueOfMinusOneTakesTheStoredDefault)
{
    // A -1 in the project takes the store's value when it has the key. Advection 0.9, Scheme 1 and
    // AdaptSed 0 come from the store. Dispersion 0.3 and solids 1 are the project's own, and
    // SedimentRK4 falls back to the built-in 1.
    wxFileConfig store = Store("ThetaWeightingAdv=0.9\nScheme=1\nAdaptSed=0\n");
    ModelData project;
    project.AdvectionParameter = -1;
    project.DispersionParameter = 0.3;
    project.AdvectionScheme = -1;
    project.SolidsBalanceType = 1;
    project.AdaptiveSed = -1;
    project.SedimentRK4 = -1;
    const SchemeSettings settings = ProjectSchemes(project, store);
    EXPECT_DOUBLE_EQ(settings.AdvectionWeighting, 0.9);
    EXPECT_DOUBLE_EQ(settings.DispersionWeighting, 0.3);
    EXPECT_EQ(settings.Scheme, 1);
    EXPECT_EQ(settings.SolidsBalanceType, 1);
    EXPECT_EQ(settings.AdaptiveSed, 0);
    EXPECT_EQ(settings.SedimentRK4, 1) << "neither project nor store: built-in default";
}

struct WeightingCase {
    const char* name;
    double weighting;
    bool valid;
};

class WeightingTest : public testing::TestWithParam<WeightingCase> {};

TEST_P(WeightingTest, MustLieBetweenZeroAndOne)
{
    // Both ends count as valid, so 0 and 1 pass while 1.0001 and -0.0001 fail.
    EXPECT_EQ(IsValidWeighting(GetParam().weighting), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Values, WeightingTest,
                         testing::Values(WeightingCase{"Zero", 0, true},
                                         WeightingCase{"One", 1, true},
                                         WeightingCase{"Half", 0.5, true},
                                         WeightingCase{"JustAboveOne", 1.0001, false},
                                         WeightingCase{"BelowZero", -0.0001, false}),
                         [](const auto& info) { return info.param.name; });

struct IntervalCase {
    const char* name;
    const char* typed;
    const char* shown;
};

class PrintIntervalTest : public testing::TestWithParam<IntervalCase> {};

TEST_P(PrintIntervalTest, LeavingTheFieldCorrectsOutOfRangeValues)
{
    // Above 100 becomes 10 and below 0 becomes 1, while 0 and 100 are kept. The leading number of
    // 150days is read as 150 and corrected, and text with no leading number is left as typed.
    EXPECT_EQ(CorrectedPrintInterval(GetParam().typed), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, PrintIntervalTest,
                         testing::Values(IntervalCase{"AboveHundred", "250", "10"},
                                         IntervalCase{"Negative", "-3", "1"},
                                         IntervalCase{"ZeroStays", "0", "0"},
                                         IntervalCase{"HundredStays", "100", "100"},
                                         IntervalCase{"LeadingNumberCounts", "150days", "10"},
                                         IntervalCase{"TextStays", "abc", "abc"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
