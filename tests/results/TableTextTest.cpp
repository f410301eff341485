// Texts of the result table: the scientific number form and the CSV file.

#include <gtest/gtest.h>
#include <sstream>

#include "results/core/ResultsTable.h"
#include "results/core/TableText.h"
#include "tests/results/ResultsFixture.h"
#include "tests/support/Files.h"

namespace {

TEST(ScientificTextTest, TwoDecimalsAndThreeExponentDigits)
{
    const std::pair<double, const char*> cases[] = {
        {123.0, "1.23E+002"}, {-0.0045, "-4.50E-003"}, {0.0, "0.00E+000"},
        {-0.000125, "-1.25E-004"}, {1e120, "1.00E+120"}, {9.996, "1.00E+001"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ScientificText(value), text) << value;
    EXPECT_EQ(ScientificText(123.4567, 6), "1.23457E+002");
    EXPECT_EQ(ScientificText(-0.0045, 6), "-4.50000E-003");
}

// A long run's times and a fine reach's distances differ only past the third digit: the screen
// may shorten them, the CSV must keep them apart, as the results file does.
TEST(TableCsvTest, KeepsSixSignificantDigitsSoNoTwoTimesOrDistancesLookAlike)
{
    const auto project = MakeViewedProject();
    project->Results.Times = {100.1, 100.2, 100.3, 119.95};
    project->Results.SegmentLength = 0.12;
    const ResultsTable table(*project, {true, false, true, false, 0}, "mg/L");
    const auto lines = SplitLines(TableCsv(table, "day", "m"));
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3], ",0.00000E+000,6.00000E-002,1.80000E-001,3.00000E-001,4.20000E-001,");
    EXPECT_EQ(lines[4].substr(0, 13), "1.00100E+002,");
    EXPECT_EQ(lines[5].substr(0, 13), "1.00200E+002,");
    EXPECT_EQ(lines[7], "1.19950E+002,3.00000E+000,4.00000E+000,5.00000E+000,6.00000E+000,7.00000E+000,");
    // The grid keeps its short form.
    EXPECT_EQ(table.RowLabel(0), table.RowLabel(1));
}

// The printed heading says whose values, of which medium and in which units; the selection as
// applied: bed solids per kilogram have no dissolved form.
TEST(ResultsTableTest, PrintHeadingNamesConstituentMediumAndUnits)
{
    struct Case {
        ValueSelection selection;
        const char* units;
        const char* heading;
    };
    const Case cases[] = {
        {{true, false, true, false, 0}, "mg/L", "Rivo Data: Total Benzene Concentration (mg/L) in Water Column"},
        {{true, false, false, false, 0}, "mg/L", "Rivo Data: Dissolved Benzene Concentration (mg/L) in Water Column"},
        {{true, true, true, false, 0}, "mg/L", "Rivo Data: Total Suspended Solids Concentration (mg/L) in Water Column"},
        {{false, false, true, false, 0}, "mg/L", "Rivo Data: Total Benzene Concentration (mg/L) in Sediment"},
        {{false, false, false, false, 0}, "mg/L",
         "Rivo Data: Dissolved Benzene Concentration (mg/L) in Sediment Pore Water"},
        {{false, false, false, true, 0}, "mg/kg", "Rivo Data: Total Benzene Concentration (mg/kg) in Sediment"},
    };
    const auto project = MakeViewedProject();
    for (const Case& c : cases)
        EXPECT_EQ(ResultsTable(*project, c.selection, c.units).PrintHeading().utf8_string(), c.heading);
}

TEST(TableCsvTest, WaterTableAsHandChecked)
{
    const auto project = MakeViewedProject();
    project->Results.Times = {0, 1};
    for (auto* series : {&project->Results.ConstituentResults[0]->WaterSeries, &project->Results.SuspendedSolids})
        series->resize(2);
    const ResultsTable table(*project, {true, false, false, false, 0}, "mg/L");
    EXPECT_EQ(TableCsv(table, table.TimeUnits(), table.LengthUnits()),
              "Water column values for Benzene (mg/L)\r\n"
              "First column indicates the time step (day) and the first row indicates downstream distance (m)\r\n"
              "\r\n"
              ",0.00000E+000,5.00000E+001,1.50000E+002,2.50000E+002,3.50000E+002,\r\n"
              "0.00000E+000,0.00000E+000,6.18429E-001,1.23686E+000,1.85529E+000,2.47372E+000,\r\n"
              "1.00000E+000,6.18429E-001,1.23686E+000,1.85529E+000,2.47372E+000,3.09215E+000,\r\n");
}

TEST(TableCsvTest, OneTimeStepMakesFiveLinesAndTextWithCommasIsQuoted)
{
    const auto project = MakeViewedProject();
    project->Results.Times = {0};
    project->Results.ConstituentResults[0]->ConstituentName = "Lead, \"Pb\"";
    const ResultsTable table(*project, {false, false, true, true, 0}, "mg/kg");
    const std::string csv = TableCsv(table, "day", "m");
    EXPECT_EQ(csv,
              "\"Sediment values for Lead, \"\"Pb\"\" (mg/kg)\"\r\n"
              "First column indicates the time step (day) and the first row indicates downstream distance (m)\r\n"
              "\r\n"
              ",0.00000E+000,5.00000E+001,1.50000E+002,2.50000E+002,3.50000E+002,\r\n"
              "0.00000E+000,0.00000E+000,2.00000E+001,4.00000E+001,6.00000E+001,8.00000E+001,\r\n");
}

// The row callback sees every row in order and may stop the writing after any of them; what was
// written up to there is the start of the whole text, and the callback alone changes no byte.
TEST(TableCsvTest, RowCallbackCountsTheRowsAndStopsAfterTheRowItRefuses)
{
    const auto project = MakeViewedProject();
    const ResultsTable table(*project, {true, false, false, false, 0}, "mg/L");
    const std::string whole = TableCsv(table, "day", "m");
    ASSERT_EQ(table.RowCount(), 4u);

    std::ostringstream counted;
    std::vector<size_t> seen;
    EXPECT_TRUE(WriteTableCsv(counted, table, "day", "m", [&](size_t written, size_t count) {
        EXPECT_EQ(count, 4u);
        seen.push_back(written);
        return true;
    }));
    EXPECT_EQ(seen, (std::vector<size_t>{1, 2, 3, 4}));
    EXPECT_EQ(counted.str(), whole);

    for (size_t stopAfter = 1; stopAfter <= 4; ++stopAfter) {
        std::ostringstream stopped;
        const auto stopAtRow = [&](size_t written, size_t) { return written < stopAfter; };
        EXPECT_FALSE(WriteTableCsv(stopped, table, "day", "m", stopAtRow));
        const auto lines = SplitLines(stopped.str());
        EXPECT_EQ(lines.size(), 4 + stopAfter) << stopAfter;
        EXPECT_EQ(whole.rfind(stopped.str(), 0), 0u) << stopAfter;
    }

    std::ostringstream failed;
    failed.setstate(std::ios::badbit);
    size_t calls = 0;
    EXPECT_FALSE(WriteTableCsv(failed, table, "day", "m", [&](size_t, size_t) { return ++calls > 0; }));
    EXPECT_EQ(calls, 0u) << "a stream that cannot be written stops the writing at the first row";
}

}  // namespace
