// Texts of the result table: the scientific number form and the CSV file.

#include <gtest/gtest.h>

#include "results/ResultsTable.h"
#include "results/TableText.h"
#include "tests/results/ResultsFixture.h"

namespace {

TEST(ScientificTextTest, TwoDecimalsAndThreeExponentDigits)
{
    const std::pair<double, const char*> cases[] = {
        {123.0, "1.23E+002"}, {-0.0045, "-4.50E-003"}, {0.0, "0.00E+000"},
        {-0.000125, "-1.25E-004"}, {1e120, "1.00E+120"}, {9.996, "1.00E+001"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(ScientificText(value), text) << value;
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
              ",0.00E+000,5.00E+001,1.50E+002,2.50E+002,3.50E+002,\r\n"
              "0.00E+000,0.00E+000,6.18E-001,1.24E+000,1.86E+000,2.47E+000,\r\n"
              "1.00E+000,6.18E-001,1.24E+000,1.86E+000,2.47E+000,3.09E+000,\r\n");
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
              ",0.00E+000,5.00E+001,1.50E+002,2.50E+002,3.50E+002,\r\n"
              "0.00E+000,0.00E+000,2.00E+001,4.00E+001,6.00E+001,8.00E+001,\r\n");
}

}  // namespace
