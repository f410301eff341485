// Export of a run's results to the framework's ".wcf", ".scf" and ".wff" files.

#include <cmath>
#include <gtest/gtest.h>

#include "data/ModelData.h"
#include "data/ReferenceList.h"
#include "framework/FrameworkLink.h"
#include "framework/FrameworkText.h"
#include "framework/ResultsExport.h"
#include "tests/framework/FrameworkFiles.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// A distance x, a segment length dx, and the value expected there.
struct DistanceCase {
    const char* name;
    double x, dx;
    double expected;
};

void PrintTo(const DistanceCase& c, std::ostream* os)
{
    *os << c.name;
}

class ValueAtDistanceTest : public testing::TestWithParam<DistanceCase> {};

TEST_P(ValueAtDistanceTest, InterpolatesFromTheNodeBelow)
{
    // Each node doubles the one before, so interpolated values are easy to check by hand.
    const std::vector<double> row = {1, 2, 4, 8, 16, 32};
    EXPECT_NEAR(ValueAtDistance(row, GetParam().x, GetParam().dx), GetParam().expected, 1e-9);
}

// The expected values follow k = whole part of x/dx, value = row[k] + (x/dx − k + 0.5)·(row[k+1] −
// row[k]). For x 16 and dx 10: k 1 and fraction 1.1, giving 2 + 1.1·(4 − 2) = 4.2.
INSTANTIATE_TEST_SUITE_P(
    Distances, ValueAtDistanceTest,
    testing::Values(DistanceCase{"MidwayBetweenNodes2And3", 20, 10, 6},
                    DistanceCase{"OnNode3", 25, 10, 8},
                    DistanceCase{"Below", 14, 10, 2 + 0.9 * 2},
                    DistanceCase{"BeyondTheNextCentre", 16, 10, 2 + 1.1 * 2},
                    DistanceCase{"Upstream", 0, 10, 1.5},
                    // 0.9 / (0.1 * 3) is 2.9999999999999996: still node 3.
                    DistanceCase{"RoundingBelowAWholeNode", 0.9, 0.1 * 3, 12},
                    // Past the last node the last two nodes are extended.
                    DistanceCase{"EndOfTheReach", 50, 10, 16 + 1.5 * 16}),
    [](const auto& info) { return std::string(info.param.name); });

// A location's name and ID, and the module id expected for it.
struct ModuleCase {
    const char* name;
    const char* locationName;
    const char* locationId;
    const char* module;
};

void PrintTo(const ModuleCase& c, std::ostream* os)
{
    *os << c.name;
}

class ModuleIdTest : public testing::TestWithParam<ModuleCase> {};

TEST_P(ModuleIdTest, NamesTheReceivingModule)
{
    UsageLocation location;
    location.LocationName = GetParam().locationName;
    location.LocationID = GetParam().locationId;
    EXPECT_EQ(ModuleIdOf(location), GetParam().module);
}

// A non-empty ID is used as is; otherwise the text in the last parentheses; with no parentheses,
// "Creek" here gives its first four letters.
INSTANTIATE_TEST_SUITE_P(
    Locations, ModuleIdTest,
    testing::Values(ModuleCase{"FromTheName", "Pond (SW1)", "", "SW1"},
                    ModuleCase{"IdWinsOverParentheses", "Pond (north) (SW1)", "SW1", "SW1"},
                    ModuleCase{"LastParentheses", "Pond (north) (SW1)", "", "SW1"},
                    ModuleCase{"NoParentheses", "Creek", "", "Cree"}),
    [](const auto& info) { return std::string(info.param.name); });

// A prepared-looking project with hand-made results: two locations at 20 m and 25 m, one
// constituent, three stored days with water concentration k + 1 mg/L everywhere.
class ExportTest : public testing::Test {
protected:
    // Water-column depth 0.5 m and width 5 m reappear in the written location lines; foc and Kow
    // feed the partition checks below.
    ExportTest()
    {
        p_.FlowRate = 1e7;
        p_.WaterColumnDepth = 0.5;
        p_.WaterColumnWidth = 5;
        p_.SedimentBedDepth = 5;
        p_.SedimentBedDepthUnits = "cm";
        p_.SedimentPorosity = 0.4;
        p_.FractionOrganicCarbonWater = 0.01;
        p_.FractionOrganicCarbonSediment = 0.02;
        p_.NumberOfSegments = 4;
        AddLocation("Pond (SW1)", "", 20);
        // This location has an ID, so its module name comes from the ID and not from the
        // parentheses.
        AddLocation("Lake (L2)", "L2", 25);
        auto benzene = std::make_unique<Constituent>();
        benzene->ConstituentName = "Benzene";
        benzene->ConstituentID = "71-43-2";
        benzene->OctanolWaterPartitionCoefficient = 1000;
        p_.Constituents.push_back(std::move(benzene));

        ModelResults& r = p_.Results;
        r.Times = {0, 1, 2};
        r.TimeUnits = "day";
        r.SegmentLength = 10;
        r.LengthUnits = "m";
        // With 6 nodes 10 m apart, both locations at 20 m and 25 m lie inside the modelled reach.
        r.NodeCount = 6;
        auto block = std::make_unique<Constituent>();
        block->ConstituentName = "Benzene";
        for (int k = 0; k < 3; ++k) {
            // Every node holds the same value on a given day, so any location reads water k + 1,
            // sediment 50, suspended solids 100 and bed solids 1e6.
            block->WaterSeries.push_back(NodeRow(6, k + 1.0));
            block->SedimentSeries.push_back(NodeRow(6, 50.0));
            r.SuspendedSolids.push_back(NodeRow(6, 100.0));
            r.SolidsInBed.push_back(NodeRow(6, 1e6));
        }
        r.ConstituentResults.push_back(std::move(block));
    }

    void AddLocation(const char* name, const char* id, double distance)
    {
        auto location = std::make_unique<UsageLocation>();
        location->LocationName = name;
        location->LocationID = id;
        location->DownstreamDistance = distance;
        p_.UsageLocations.push_back(std::move(location));
    }

    // When a site input is given, it is written and loaded first so the export can take
    // coordinates from it; the returned lines are those of out.wcf.
    std::vector<std::string> Export(const std::string& gid = "")
    {
        if (!gid.empty()) {
            WriteTextFile(dir_.file("site.gid"), gid);
            EXPECT_TRUE(link_.LoadFrameworkInput());
        }
        EXPECT_TRUE(link_.WriteFrameworkResults(p_));
        return SplitLines(ReadTextFile(dir_.file("out.wcf")));
    }

    std::vector<std::string> File(const char* extension) const
    {
        return SplitLines(ReadTextFile(dir_.file(std::string("out") + extension)));
    }

    // Every field must be numeric, since std::stod throws on an empty or non-numeric field.
    static std::vector<double> Numbers(const std::string& line)
    {
        std::vector<double> numbers;
        for (const wxString& field : SplitFrameworkLine(line, "test"))
            numbers.push_back(std::stod(field.ToStdString()));
        return numbers;
    }

    TempDir dir_;
    // Output files are named from the "out" base plus an extension: out.wcf, out.scf and out.wff.
    FrameworkLink link_{dir_.file("site"), dir_.file("out"), "s1"};
    ModelData p_{"1.0.2"};
};

TEST_F(ExportTest, WaterFileHoldsTotalsThenDissolvedPerLocation)
{
    const std::vector<std::string> wcf = Export();
    // 30 lines: the count line, 8 header lines, the block count, then 4 blocks of 5 lines
    // (location, constituent, 3 days).
    ASSERT_EQ(wcf.size(), 30u);
    EXPECT_EQ(wcf[0], "8");
    EXPECT_EQ(wcf[1], "\"" + std::string(49, '=') + "\"");
    EXPECT_EQ(wcf[2], "\" Rivo Version 1.0.2" + std::string(30, ' ') + "\"");
    EXPECT_EQ(wcf[6], "\" Run Name:      " + dir_.file("site.gid") + " \"");
    EXPECT_EQ(wcf[7].substr(0, 17), "\" Run Performed: ");
    EXPECT_EQ(wcf[7].substr(wcf[7].size() - 15), "\"" + std::string(14, ' '));
    // 4 blocks: each of the two locations once as total and once as dissolved.
    EXPECT_EQ(wcf[9], "4");
    EXPECT_EQ(wcf[10], "\"SW1\",\"Surface Water-Total\",1,,\"m\",,\"m\",0.500000,\"m\"");
    EXPECT_EQ(wcf[11], "\"Benzene\",\"71-43-2\",\"yr\",\"g/mL\",3,0");
    // Day 1 as a time in years is 1/365.25 = 2.737851E-03, and 2 mg/L is 2E-06 g/mL.
    EXPECT_EQ(wcf[13], "2.737851E-03, 2.000000E-06");
    EXPECT_EQ(wcf[15], "\"L2\",\"Surface Water-Total\",1,,\"m\",,\"m\",0.500000,\"m\"");
    EXPECT_EQ(wcf[20], "\"SW1\",\"Surface Water\",1,,\"m\",,\"m\",,\"m\",0.500000,\"m\"");
    // Dissolved fraction 1/(1 + 0.617·foc·Kow·TSS): 0.617·0.01·1000 = 6.17 L/kg, times 100 mg/L =
    // 1e-4 kg/L, gives 6.17e-4, so fd is about 0.99938.
    const double fd = 1 / (1 + 0.617 * 0.01 * 1000 * 100 * 1e-6);
    EXPECT_NEAR(Numbers(wcf[23])[1], fd * 2e-6, 1e-12);
}

TEST_F(ExportTest, FluxFileSplitsTheMassFluxIntoDissolvedAndParticulate)
{
    Export();
    const std::vector<std::string> wff = File(".wff");
    // Count line, 8 header lines, the location count, then for each of the 2 locations a location
    // line, a flow line, a constituent line and 3 days.
    ASSERT_EQ(wff.size(), 1u + 8 + 1 + 2 * (1 + 1 + 1 + 3));
    EXPECT_EQ(wff[9], "2");
    EXPECT_EQ(wff[10], "\"SW1\",\"Surface Water\",5,\"m\",0.5,\"m\",0,\"m\",0,\"m/yr\",1");
    EXPECT_EQ(wff[11], "\"yr\",\"m^3/yr\",0");
    EXPECT_EQ(wff[12], "\"Benzene\",\"71-43-2\",\"yr\",\"g/yr\",3,2,0");
    const std::vector<double> row = Numbers(wff[14]);
    // Day 1 at 2 mg/L gives a flux of 2e7 g/yr.
    const double massFlux = 2 * 1e7 * 1000 * 0.001;  // mg/L * L/yr * 0.001 = g/yr
    EXPECT_NEAR(row[1] + row[2], massFlux, massFlux * 1e-6);
    // The particulate share is 1 − fd, with the 6.17e-4 partition term from the water test.
    EXPECT_NEAR(row[2] / massFlux, 1 - 1 / (1 + 6.17 * 100 * 1e-6), 1e-6);
}

TEST_F(ExportTest, SedimentFileUsesBedSolidsAndPorosity)
{
    Export();
    const std::vector<std::string> scf = File(".scf");
    ASSERT_EQ(scf.size(), 30u);
    // The bed depth of 5 cm is written as 0.05 m.
    EXPECT_EQ(scf[10], "\"SW1\",\"Sediment\",6.25,\"m\",5,\"m\",0.05,\"m\",1,,\"m\",,\"m\",0.500000,\"m\"");
    EXPECT_EQ(scf[11], "\"Benzene\",\"71-43-2\",\"yr\",\"mg/kg\",3,0");
    EXPECT_NEAR(Numbers(scf[12])[1], 50, 1e-9);
    EXPECT_EQ(scf[20].substr(0, 32), "\"SW1\",\"Sediment-Dissolved\",6.25,");
    EXPECT_EQ(scf[21], "\"Benzene\",\"71-43-2\",\"yr\",\"mg/L\",3,0");
    const double kds = 0.617 * 0.02 * 1000;
    // Pore water = bed concentration / (bed solids · Kd + porosity): Kd = 12.34 L/kg and
    // 1e6·12.34·1e-6 = 12.34, so 50/12.74 ≈ 3.92 mg/L.
    EXPECT_NEAR(Numbers(scf[22])[1], 50 / (1e6 * kds * 1e-6 + 0.4), 1e-6);
}

TEST_F(ExportTest, CoordinatesComeFromTheSiteModel)
{
    // Once the site model is loaded, SW1's location line carries the coordinates 12.5 and 40 where
    // they were empty before.
    Export(SiteInput());
    const std::vector<std::string> wcf = File(".wcf");
    EXPECT_EQ(wcf[10], "\"SW1\",\"Surface Water-Total\",1,12.5,\"m\",40,\"m\",0.500000,\"m\"");
    EXPECT_EQ(wcf[20], "\"SW1\",\"Surface Water\",1,12.5,\"m\",40,\"m\",0,\"m\",0.500000,\"m\"");
}

TEST_F(ExportTest, FluxFileFeedsTheReceivingModule)
{
    Export();
    const std::vector<std::string> sent = File(".wff");
    // The flux file is wrapped the way an upstream module delivers it: a line with the source tag
    // and the line count, then the file itself.
    std::vector<std::string> block = {"\"s1\"," + std::to_string(sent.size())};
    block.insert(block.end(), sent.begin(), sent.end());
    WriteTextFile(dir_.file("pond.wff"), Lines(block));
    // Defines receiving module SW1 with the one constituent and s1 as its only source.
    WriteTextFile(dir_.file("pond.gid"),
                  Section("SW1", {Rec("NumConstituents", 0, "1"), Rec("ConstituentID", 1, "\"71-43-2\"")}) +
                      Section("ZUD", {Rec("NumMod", 0, "1"), Rec("ModId", 1, "\"SW1\""),
                                      Rec("ModSrcNum", 1, "1"), Rec("ModSrcId", 1, "\"s1\"", "N/A", 1)}));

    FrameworkLink pond(dir_.file("pond"), dir_.file("pond-out"), "SW1");
    ModelData received("1.0.2");
    ReferenceList none;
    ASSERT_TRUE(pond.LoadFrameworkInput());
    ASSERT_TRUE(pond.ImportFrameworkInput(received, none)) << pond.Problem();
    const Constituent& benzene = *received.Constituents.at(0);
    EXPECT_EQ(benzene.ConstituentFluxUnits, "g/yr");
    ASSERT_EQ(benzene.ConstituentFlux.size(), 3u);
    // Day 1 at 2 mg/L arrives as 2e7 g/yr; day 2 arrives as 2/365.25 years.
    EXPECT_NEAR(benzene.ConstituentFlux[1].Value, 2e7, 2e7 * 1e-6);
    EXPECT_NEAR(benzene.ConstituentFlux[2].Time, 2 / 365.25, 1e-9);
}

TEST_F(ExportTest, ResultsOfAnotherProjectWriteNothing)
{
    // With no constituent results the export fails and no output file is created.
    p_.Results.ConstituentResults.clear();
    EXPECT_FALSE(link_.WriteFrameworkResults(p_));
    EXPECT_FALSE(FileExists(dir_.file("out.wcf")));
    EXPECT_FALSE(FileExists(dir_.file("out.wff")));
}

}  // namespace
