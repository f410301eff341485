// Import of a project from hand-written framework files: own records, the framework's
// constituents and site model, references and upstream loadings.

#include <gtest/gtest.h>
#include <limits>

#include "data/ModelData.h"
#include "data/ReferenceList.h"
#include "framework/FrameworkLink.h"
#include "tests/framework/FrameworkFiles.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// Every test gets a fresh temporary folder. link_ reads base "site" in it as scenario s1 and
// writes to "out" there.
class ImportTest : public testing::Test {
protected:
    // Writes the files (empty text: no file) and imports them as scenario s1.
    bool Import(const std::string& gid, const std::string& ref = "", const std::string& wff = "")
    {
        WriteTextFile(dir_.file("site.gid"), gid);
        if (!ref.empty())
            WriteTextFile(dir_.file("site.ref"), ref);
        if (!wff.empty())
            WriteTextFile(dir_.file("site.wff"), wff);
        // The import only runs if loading succeeded. When either returns false, link_.Problem()
        // holds the reason.
        return link_.LoadFrameworkInput() && link_.ImportFrameworkInput(project_, references_);
    }

    // at() throws when the index is out of range, so a missing constituent fails the test instead
    // of reading past the end.
    const Constituent& Only(size_t index) const { return *project_.Constituents.at(index); }
    // Returns the reference ID linked to the field for that constituent name, using "" for fields
    // that belong to no constituent. 0 means no link.
    int LinkFor(const wxString& field, const wxString& name) const
    {
        for (const auto& link : references_.ReferenceFields)
            if (link->FieldName == field && link->ConstituentName == name)
                return link->ID;
        return 0;
    }

    TempDir dir_;
    // dir_ is declared before link_, so the folder exists when link_ is built from its paths.
    FrameworkLink link_{dir_.file("site"), dir_.file("out"), "s1"};
    ModelData project_{"1.0.2"};
    ReferenceList references_;
};

TEST_F(ImportTest, OwnRecordsFillTheProject)
{
    ASSERT_TRUE(Import(SiteInput())) << link_.Problem();
    EXPECT_EQ(project_.Version, "1.0.2");
    EXPECT_EQ(project_.AdvectionScheme, 1);
    EXPECT_DOUBLE_EQ(project_.AdvectionParameter, 0.55);
    EXPECT_TRUE(project_.EnterNumberOfSegments);
    EXPECT_EQ(project_.NumberOfSegments, 4);
    EXPECT_DOUBLE_EQ(project_.TimeStep, 1);
    EXPECT_EQ(project_.TimeStepUnits, "day");
    EXPECT_DOUBLE_EQ(project_.FlowRate, 1e7);
    EXPECT_DOUBLE_EQ(project_.WindSpeed, 3.6);
    EXPECT_EQ(project_.WindSpeedUnits, "km/hr");
    EXPECT_DOUBLE_EQ(project_.AirTemperature, 15);
    EXPECT_EQ(project_.SettlingVelocities, std::vector<double>{1});
    EXPECT_EQ(project_.VelocityDistanceUnits, "m");
    ASSERT_EQ(project_.UsageLocations.size(), 1u);
    EXPECT_DOUBLE_EQ(project_.UsageLocations[0]->DownstreamDistance, 200);
    ASSERT_EQ(project_.Constituents.size(), 1u);
    EXPECT_EQ(Only(0).DecayRateInWaterDissolvedUnits, "/day");
    EXPECT_TRUE(Only(0).EnterKow);
    // Under the name the hydraulics page links its flow field with.
    EXPECT_EQ(LinkFor("Stream Flow", ""), 1);
    EXPECT_EQ(LinkFor("Wind Speed", ""), 2);
}

TEST_F(ImportTest, MissingRecordsKeepDefaultsOnlyWhereTheyMayBeAbsent)
{
    // Only three records are present. Absent ones keep their defaults (AdvectionScheme -1,
    // TimeStep 0, PrintIntervalUnits "day"). "7.9" becomes 7, and EnterKow "2" reads as true.
    ASSERT_TRUE(Import(Section("s1", {Rec("NumberOfSegments", 0, "7.9"), Rec("EnterKow", 1, "2"),
                                      Rec("NumConstituents", 0, "1")})));
    EXPECT_EQ(project_.AdvectionScheme, -1);
    EXPECT_EQ(project_.PrintIntervalUnits, "day");
    EXPECT_DOUBLE_EQ(project_.TimeStep, 0);
    EXPECT_EQ(project_.NumberOfSegments, 7);
    EXPECT_FALSE(project_.EnterNumberOfSegments);
    EXPECT_TRUE(Only(0).EnterKow);
    EXPECT_TRUE(project_.UsageLocations.empty());
}

TEST_F(ImportTest, SegmentCountsBeyondAnIntAreHeldAtItsLimits)
{
    // A value beyond int is clamped to the nearest limit; the others are cut toward zero. So 1e30
    // gives INT_MAX, -1E+30 gives INT_MIN, 2147483647.5 gives INT_MAX, and -7.9 gives -7.
    const struct {
        const char* text;
        int segments;
    } cases[] = {{"1e30", std::numeric_limits<int>::max()},
                 {"-1E+30", std::numeric_limits<int>::min()},
                 {"2147483647.5", std::numeric_limits<int>::max()},
                 {"-7.9", -7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The same link_ reads the rewritten site.gid each round. A fresh project and reference
        // list keep earlier rounds from leaving values behind.
        WriteTextFile(dir_.file("site.gid"), Section("s1", {Rec("NumberOfSegments", 0, c.text)}));
        ModelData project("1.0.2");
        ReferenceList references;
        ASSERT_TRUE(link_.LoadFrameworkInput() && link_.ImportFrameworkInput(project, references))
            << link_.Problem();
        EXPECT_EQ(project.NumberOfSegments, c.segments);
    }
}

// Counts nested in counts (the sources of each module) could promise far more items together
// than the file holds, each count on its own within it.
TEST_F(ImportTest, NestedCountsMayNotPromiseMoreThanTheFileHolds)
{
    // 200 modules each promise 200 sources, 40000 in all, while ZUD holds only 401 records. Each
    // single count of 200 fits within 401, so only the sum can be refused.
    const int modules = 200;
    std::vector<std::string> records = {Rec("NumMod", 0, std::to_string(modules))};
    for (int k = 1; k <= modules; ++k) {
        records.push_back(Rec("ModId", k, "\"s1\""));
        records.push_back(Rec("ModSrcNum", k, std::to_string(modules)));
    }
    EXPECT_FALSE(Import(Section("s1", OwnRecords()) + Section("ZUD", records)));
    EXPECT_NE(link_.Problem().find("names more sources in \"ModSrcNum\" than its section \"ZUD\" holds"),
              wxNOT_FOUND)
        << link_.Problem();
    // Sources() holds no more entries than the section has records, so the promised 40000 were
    // never filled in.
    EXPECT_LE(link_.Sources().size(), records.size());
}

TEST_F(ImportTest, FrameworkConstituentsRenameAppendAndRemove)
{
    // conName is empty here, and the constituents come from section con7. Benzol shares Benzene's
    // CAS ID, so it renames the project's constituent. Toluene is new and is appended with the
    // framework's properties.
    const std::string constituents =
        Section("FUI", {Rec("conName", 0, "\"\"")}) +
        Section("con7", {Rec("NUMCON", 0, "2"), Rec("FSCNAME", 1, "\"Benzol\""),
                         Rec("FSCASID", 1, "\"71-43-2\""), Rec("FSCNAME", 2, "\"Toluene\""),
                         Rec("FSCASID", 2, "\"108-88-3\""), Rec("CLWM", 2, "92.14"),
                         Rec("CLDCWAT", 2, "8.6E-06"), Rec("CLKOW", 2, "537")});
    auto linked = OwnRecords();
    // Reference 1 on Benzene's dissolved water decay rate must follow the constituent to its new
    // name Benzol.
    Replace(linked, Rec("DecayRateInWaterDissolved", 1, "0.1", "/day", 0, 1));
    ASSERT_TRUE(Import(Section("s1", linked) + constituents, References()));
    ASSERT_EQ(project_.Constituents.size(), 2u);
    EXPECT_EQ(Only(0).ConstituentName, "Benzol");
    EXPECT_DOUBLE_EQ(Only(0).MolecularWeight, 78.11);  // its own properties stay
    EXPECT_EQ(LinkFor("Decay Rate in Water Column Dissolved", "Benzol"), 1);
    EXPECT_EQ(Only(1).ConstituentName, "Toluene");
    EXPECT_DOUBLE_EQ(Only(1).MolecularWeight, 92.14);
    EXPECT_DOUBLE_EQ(Only(1).MolecularDiffusivity, 8.6e-6);
    // The framework's CLDCWAT is taken as a diffusivity in cm^2/s.
    EXPECT_EQ(Only(1).MolecularDiffusivityUnits, "cm^2/s");
    EXPECT_DOUBLE_EQ(Only(1).OctanolWaterPartitionCoefficient, 537);
}

TEST_F(ImportTest, ConstituentAbsentFromTheFrameworkIsRemoved)
{
    // There is no FUI section. Lead's CAS ID matches no project constituent, so Benzene is dropped
    // and Lead is the only one left.
    ASSERT_TRUE(Import(Section("s1", OwnRecords()) +
                       Section("con1", {Rec("NUMCON", 0, "1"), Rec("FSCNAME", 1, "\"Lead\""),
                                        Rec("FSCASID", 1, "\"7439-92-1\"")})));
    ASSERT_EQ(project_.Constituents.size(), 1u);
    EXPECT_EQ(Only(0).ConstituentName, "Lead");
}

TEST_F(ImportTest, SinksBecomeUsageLocationsAndSourcesAreKept)
{
    auto own = OwnRecords();
    // The old name, a lower-case ID and reference 1 on the distance test that the sink's label and
    // ID win while the distance and its link are kept.
    Replace(own, Rec("LocationName", 1, "\"Old name\""));
    Replace(own, Rec("LocationID", 1, "\"sw1\""));
    Replace(own, Rec("DownstreamDistance", 1, "200", "m", 0, 1));
    ASSERT_TRUE(Import(Section("s1", own) + SiteModel(), References()));
    EXPECT_EQ(link_.Sources(), std::vector<wxString>{"up1"});
    ASSERT_EQ(project_.UsageLocations.size(), 1u);
    const UsageLocation& pond = *project_.UsageLocations[0];
    // The name is the sink label followed by its ID in parentheses: "Pond" and "SW1" give "Pond
    // (SW1)".
    EXPECT_EQ(pond.LocationName, "Pond (SW1)");
    // The framework finds the module by its ID exactly as the sink spells it.
    EXPECT_EQ(pond.LocationID, "SW1");
    EXPECT_DOUBLE_EQ(pond.DownstreamDistance, 200);
    EXPECT_EQ(LinkFor("Distance to Usage Location", "Pond (SW1)"), 1);
}

TEST_F(ImportTest, LocationsThatNoSinkNamesAreRemovedAndNewSinksAppended)
{
    // Sink L2 matches no existing location, so Pond (SW1) is removed and L2 is appended as "Lake
    // (east) (L2)".
    const std::string site = Section(
        "ZUD", {Rec("NumMod", 0, "1"), Rec("ModId", 1, "\"s1\""), Rec("ModSinkNum", 1, "1"),
                Rec("ModSinkLabel", 1, "\"Lake (east)\"", "N/A", 1),
                Rec("ModSinkId", 1, "\"L2\"", "N/A", 1)});
    ASSERT_TRUE(Import(Section("s1", OwnRecords()) + site));
    ASSERT_EQ(project_.UsageLocations.size(), 1u);
    EXPECT_EQ(project_.UsageLocations[0]->LocationName, "Lake (east) (L2)");
    EXPECT_EQ(project_.UsageLocations[0]->LocationID, "L2");
}

TEST_F(ImportTest, ReferencesKeepTheirIdsAndOtherLinesArePassedOver)
{
    // Only lines of exactly three fields are read. "5" with four fields and "7" with two are
    // passed over, leaving IDs 1, 2 and 9.
    ASSERT_TRUE(Import(SiteInput(), References() + Lines({"5,\"a\",\"b\",\"c\"", "7,\"Short\"",
                                                         "9,\"Jones\",\"Jones, A., 2001\""})));
    ASSERT_EQ(references_.References.size(), 3u);
    EXPECT_EQ(references_.References[1]->ID, 2);
    EXPECT_EQ(references_.References[1]->Long, "Atlas of winds, vol. 2, 1985");
    EXPECT_EQ(references_.References[2]->ID, 9);
}

TEST_F(ImportTest, AReferenceLineThatCannotBeReadIsPassedOver)
{
    // An unclosed quote only drops that one line. The import still succeeds and reference 4 is
    // read after it.
    ASSERT_TRUE(Import(SiteInput(), References() + Lines({"3,\"Stray quote,\"x", "4,\"Ok\",\"Fine\""})))
        << link_.Problem();
    ASSERT_EQ(references_.References.size(), 3u);
    EXPECT_EQ(references_.References[2]->ID, 4);
    EXPECT_EQ(references_.References[2]->Long, "Fine");
}

TEST_F(ImportTest, LoadingsComeFromTheDestinationOfThisModule)
{
    // The "elsewhere" block is skipped by its count of 2 lines without reading them, so the stray
    // quote in them does no harm.
    const std::string skipped = Lines({"\"elsewhere\",2", "garbage \"", "more"});
    ASSERT_TRUE(Import(SiteInput(), "", skipped + UpstreamFlux())) << link_.Problem();
    EXPECT_EQ(project_.ConstituentLoadingType, "Constituent Fluxes");
    EXPECT_EQ(project_.WaterFluxTimeUnits, "day");
    ASSERT_EQ(project_.WaterFlux.size(), 2u);
    EXPECT_DOUBLE_EQ(project_.WaterFlux[1].Time, 20);
    EXPECT_DOUBLE_EQ(project_.WaterFlux[1].Value, 100000);
    const Constituent& benzene = Only(0);
    EXPECT_EQ(benzene.ConstituentFluxTimeUnits, "day");
    ASSERT_EQ(benzene.ConstituentFlux.size(), 2u);
    // The s1 destination sends 600 and 400 g/yr of Benzene at each time, which are added: 600 +
    // 400 = 1000.
    EXPECT_DOUBLE_EQ(benzene.ConstituentFlux[0].Value, 1000);
}

// "ZUD" with module s1 fed by the sources up1 and up2.
std::string TwoSourceSiteModel()
{
    return Section("ZUD", {Rec("NumMod", 0, "1"), Rec("ModId", 1, "\"s1\""), Rec("ModSrcNum", 1, "2"),
                           Rec("ModSrcId", 1, "\"up1\"", "N/A", 1), Rec("ModSrcId", 1, "\"up2\"", "N/A", 2),
                           Rec("ModSinkNum", 1, "1"), Rec("ModSinkLabel", 1, "\"Pond\"", "N/A", 1),
                           Rec("ModSinkId", 1, "\"SW1\"", "N/A", 1)});
}

// UpstreamFlux() as module up2 sends it, each of its times replaced by `time`.
std::string SecondSource(const std::string& time)
{
    // The 6 characters "up1", with its quotes and comma, become "up2", the same way. Only the
    // leading "20" of each s1 point at time 20 is replaced; for example, "30" turns "20, 100000"
    // into "30, 100000".
    std::string text = UpstreamFlux();
    text.replace(text.find("\"up1\","), 6, "\"up2\",");
    for (const char* point : {"20, 100000", "20, 600, 400"})
        text.replace(text.find(point), 2, time);
    return text;
}

TEST_F(ImportTest, TheLoadingsOfTwoSourcesOnTheSameTimesAreAdded)
{
    const std::string gid = Section("s1", OwnRecords()) + ConstituentSections() + TwoSourceSiteModel();
    // Both sources send at times 0 and 20, so their values add: 100000 + 100000 = 200000 of water
    // and 1000 + 1000 = 2000 of Benzene at time 20.
    ASSERT_TRUE(Import(gid, "", UpstreamFlux() + SecondSource("20"))) << link_.Problem();
    ASSERT_EQ(project_.WaterFlux.size(), 2u);
    EXPECT_DOUBLE_EQ(project_.WaterFlux[0].Time, 0);
    EXPECT_DOUBLE_EQ(project_.WaterFlux[1].Time, 20);
    EXPECT_DOUBLE_EQ(project_.WaterFlux[1].Value, 200000);
    const Constituent& benzene = Only(0);
    ASSERT_EQ(benzene.ConstituentFlux.size(), 2u);
    EXPECT_DOUBLE_EQ(benzene.ConstituentFlux[1].Time, 20);
    EXPECT_DOUBLE_EQ(benzene.ConstituentFlux[1].Value, 2000);
}

TEST_F(ImportTest, TheLoadingsOfTwoSourcesOnDifferentTimesAreRefusedNamingThem)
{
    const std::string gid = Section("s1", OwnRecords()) + ConstituentSections() + TwoSourceSiteModel();
    EXPECT_FALSE(Import(gid, "", UpstreamFlux() + SecondSource("30")));
    EXPECT_NE(link_.Problem().find("the source modules up1, up2 send water on different times"),
              wxNOT_FOUND)
        << link_.Problem();
    // The refusal leaves no partial loadings in the project.
    EXPECT_TRUE(project_.WaterFlux.empty());
}

struct BadFluxCase {
    const char* name;
    std::string wff;
    const char* message;
};

// Lets googletest print a failing case by its name instead of dumping its bytes.
void PrintTo(const BadFluxCase& c, std::ostream* os)
{
    *os << c.name;
}

class BadWaterFluxTest : public ImportTest, public testing::WithParamInterface<BadFluxCase> {};

TEST_P(BadWaterFluxTest, EndsTheImportWithAClearMessage)
{
    EXPECT_FALSE(Import(SiteInput(), "", GetParam().wff));
    EXPECT_NE(link_.Problem().find(GetParam().message), wxNOT_FOUND) << link_.Problem();
}

// Replaces the text of one line of UpstreamFlux() and keeps its CR LF. Index 0 is the block
// header, so index 19 is the s1 destination's water units line.
std::string WithLine(size_t index, const std::string& replacement)
{
    std::string text = UpstreamFlux();
    size_t begin = 0;
    for (size_t i = 0; i < index; ++i)
        begin = text.find("\r\n", begin) + 2;
    const size_t end = text.find("\r\n", begin);
    return text.replace(begin, end - begin, replacement);
}

// Each case must end the import with its message: a block promising 99999999 lines, a negative
// block count, a point count of INT_MAX, a constituent count of 2^32 that a 32-bit count cannot
// hold, a text cut 30 characters short, a quote that is not closed, and NUL bytes. The Binary text
// is built with an explicit length of 12 because a plain char pointer would stop at the first NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, BadWaterFluxTest,
    testing::Values(
        BadFluxCase{"BlockBeyondTheEnd", Lines({"\"up1\",99999999"}), "reaches beyond the end"},
        BadFluxCase{"NegativeBlock", Lines({"\"up1\",-1"}), "is not a count"},
        BadFluxCase{"HugePointCount", WithLine(19, "\"day\",\"m^3/yr\",2147483647"),
                    "reaches beyond the end"},
        BadFluxCase{"HugeConstituentCount",
                    WithLine(18, "\"s1\",\"Surface Water\",5,\"m\",0.5,\"m\",0,\"m\",0,\"m/yr\",4294967296"),
                    "reaches beyond the end"},
        BadFluxCase{"Truncated", UpstreamFlux().substr(0, UpstreamFlux().size() - 30),
                    "reaches beyond the end"},
        BadFluxCase{"UnterminatedQuote", WithLine(22, "\"Benzene,\"71-43-2\",2,2,0"),
                    "a quoted text is not closed"},
        BadFluxCase{"Binary", std::string("\"up1\",1\r\n\0\0\0", 12), "is not a text file"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
