// Reading project files written by hand: text forms, absent and empty elements, repeated sections.

#include <functional>
#include <gtest/gtest.h>

#include "tests/data/project_file/ProjectText.h"

namespace {

// One hand-written case. ProjectDocument places body inside the root element, and check inspects a
// ModelData built with kEditorDataVersion after a plain, non-import read.
struct ReadingCase {
    const char* name;
    std::string body;  // the content of the root element
    std::function<void(const ModelData&)> check;
};

// Compares flux points pairwise. ASSERT_EQ on the size returns from this helper alone, so a list
// of the wrong length reports once and indexing stays within both vectors; each message names the
// point's index.
void ExpectPoints(const std::vector<FluxPoint>& points, const std::vector<std::pair<double, double>>& expected)
{
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_DOUBLE_EQ(points[i].Time, expected[i].first) << "point " << i;
        EXPECT_DOUBLE_EQ(points[i].Value, expected[i].second) << "point " << i;
    }
}

const ReadingCase kCases[] = {
    {"an empty element sets 0 or the empty string",
     "<ModelParameters><TimeStep/><TimeStepUnits/><NumberOfSegments></NumberOfSegments>"
     "<EnterNumberOfSegments/></ModelParameters>",
     [](const ModelData& data) {
         // A self-closed element and an open-close pair with nothing inside are read alike, as
         // zero, the empty string or false.
         EXPECT_EQ(data.TimeStep, 0.0);
         EXPECT_EQ(data.TimeStepUnits, "");
         EXPECT_EQ(data.NumberOfSegments, 0);
         EXPECT_FALSE(data.EnterNumberOfSegments);
     }},
    {"an absent element keeps the member",
     "<ModelParameters><SegmentLength>5</SegmentLength></ModelParameters>",
     [](const ModelData& data) {
         // The expected values are what the ModelData constructor leaves, Version being the one
         // passed to it; only SegmentLength was in the file.
         EXPECT_EQ(data.SegmentLength, 5.0);
         EXPECT_EQ(data.TimeStep, 1.0);
         EXPECT_EQ(data.TimeStepUnits, "yr");
         EXPECT_EQ(data.NumberOfSegments, 30);
         EXPECT_TRUE(data.EnterNumberOfSegments);
         EXPECT_EQ(data.AdvectionParameter, -1.0);
         EXPECT_EQ(data.Version, kEditorDataVersion);
         EXPECT_EQ(data.ConstituentLoadingType, "Constituent Fluxes");
     }},
    {"a later ModelParameters section overrides an earlier one where both have the element",
     "<ModelParameters><TimeStep>2</TimeStep><TotalTime>50</TotalTime></ModelParameters>"
     "<WaterColumnParameters><FlowRate>7</FlowRate></WaterColumnParameters>"
     "<ModelParameters><TimeStep>3</TimeStep></ModelParameters>",
     [](const ModelData& data) {
         // TimeStep comes from the second section, while TotalTime survives from the first because
         // the second lacks it. A different section between the two does not interrupt this.
         EXPECT_EQ(data.TimeStep, 3.0);
         EXPECT_EQ(data.TotalTime, 50.0);
         EXPECT_EQ(data.FlowRate, 7.0);
     }},
    {"flux points: with and without a space, extra parts, missing numbers, three exponent digits",
     "<FluxData><WaterFlux><Flux>2.5, 100</Flux><Flux>2.5,100</Flux><Flux> 2.5 ,  100 , 7 </Flux>"
     "<Flux>3</Flux><Flux/></WaterFlux>"
     "<SolidsFlux><Flux>1E-005, 2E+006</Flux><Flux>1e-05,2E+06</Flux></SolidsFlux></FluxData>",
     [](const ModelData& data) {
         // Traced per point: both spellings of 2.5 and 100 agree; the third part 7 is ignored; a
         // lone 3 gives value 0; an empty Flux gives (0, 0). In the solids, 1E-005 and 1e-05 both
         // read as 1e-5.
         ExpectPoints(data.WaterFlux, {{2.5, 100}, {2.5, 100}, {2.5, 100}, {3, 0}, {0, 0}});
         ExpectPoints(data.SolidsFlux, {{1e-5, 2e6}, {1e-5, 2e6}});
     }},
    {"run settings of the root, PrintInterval 0.5",
     "<Version>1.0</Version><AdvectionParameter>0.6</AdvectionParameter>"
     "<DispersionParameter>0.4</DispersionParameter><AdvectionScheme>2</AdvectionScheme>"
     "<SolidsBalanceType>1</SolidsBalanceType><AdaptiveSed>1</AdaptiveSed><SedimentRK4>0</SedimentRK4>"
     "<AutoPrint>0</AutoPrint><PrintInterval>0.5</PrintInterval><PrintIntervalUnits>hr</PrintIntervalUnits>"
     "<ConstituentLoadingType>Constituent Concentration</ConstituentLoadingType>",
     [](const ModelData& data) {
         EXPECT_EQ(data.Version, "1.0");
         EXPECT_EQ(data.AdvectionParameter, 0.6);
         EXPECT_EQ(data.DispersionParameter, 0.4);
         EXPECT_EQ(data.AdvectionScheme, 2);
         EXPECT_EQ(data.SolidsBalanceType, 1);
         EXPECT_EQ(data.AdaptiveSed, 1);
         EXPECT_EQ(data.SedimentRK4, 0);
         EXPECT_FALSE(data.AutoPrint);
         // 0.5 is exact in binary, so the float compares equal without tolerance.
         EXPECT_EQ(data.PrintInterval, 0.5f);
         EXPECT_EQ(data.PrintIntervalUnits, "hr");
         EXPECT_EQ(data.ConstituentLoadingType, "Constituent Concentration");
     }},
    {"numbers: the longest decimal number at the start of the text",
     "<ModelParameters><TimeStep>  12.5 days</TimeStep><NumberOfSegments>42.9</NumberOfSegments>"
     "<SegmentLength>+3e2</SegmentLength><TotalTime>.5</TotalTime>"
     "<DispersionCoefficient>1E+006</DispersionCoefficient>"
     "<EnterNumberOfSegments>2</EnterNumberOfSegments></ModelParameters>",
     [](const ModelData& data) {
         // Leading spaces are skipped and the trailing text days ignored. An integer member takes
         // 42 from 42.9, +3e2 gives 300, .5 gives 0.5 without a leading digit, and 2 reads as true
         // for a flag.
         EXPECT_EQ(data.TimeStep, 12.5);
         EXPECT_EQ(data.NumberOfSegments, 42);
         EXPECT_EQ(data.SegmentLength, 300.0);
         EXPECT_EQ(data.TotalTime, 0.5);
         EXPECT_EQ(data.DispersionCoefficient, 1e6);
         EXPECT_TRUE(data.EnterNumberOfSegments);
     }},
    {"texts: entities, condensed white space, UTF-8 and character references",
     "<ConstituentLoadingType>  Constituent\n   Concentration </ConstituentLoadingType>"
     "<UsageLocations><UsageLocation><LocationName>A &amp; B &lt;C&gt;</LocationName></UsageLocation>"
     "<UsageLocation><LocationName>M\xC3\xBChle &#x4E2D;</LocationName>"
     "<DownstreamDistance>5</DownstreamDistance></UsageLocation></UsageLocations>",
     [](const ModelData& data) {
         // Leading and trailing white space is dropped, and the newline with spaces inside becomes
         // one space. The first location has no distance in the file, so it keeps 0 and units m.
         EXPECT_EQ(data.ConstituentLoadingType, "Constituent Concentration");
         ASSERT_EQ(data.UsageLocations.size(), 2u);
         EXPECT_EQ(data.UsageLocations[0]->LocationName, "A & B <C>");
         EXPECT_EQ(data.UsageLocations[0]->DownstreamDistance, 0.0);
         EXPECT_EQ(data.UsageLocations[0]->DistanceUnits, "m");
         // The character reference in the file reads as the same character written directly in the
         // expected string.
         EXPECT_EQ(data.UsageLocations[1]->LocationName, wxString::FromUTF8("Mühle 中"));
         EXPECT_EQ(data.UsageLocations[1]->DownstreamDistance, 5.0);
     }},
    {"an 8-bit file reads as Latin-1",
     "<UsageLocations><UsageLocation><LocationName>M\xFChle</LocationName></UsageLocation>"
     "<UsageLocation><LocationName>Br\xFC" "cke &#xE9;</LocationName></UsageLocation></UsageLocations>",
     [](const ModelData& data) {
         // The file holds a byte that is not valid UTF-8, so every byte reads as Latin-1, while
         // the character reference still yields é. The literal is split before cke because c is a
         // hex digit and would otherwise join the escape.
         ASSERT_EQ(data.UsageLocations.size(), 2u);
         EXPECT_EQ(data.UsageLocations[0]->LocationName, wxString::FromUTF8("Mühle"));
         EXPECT_EQ(data.UsageLocations[1]->LocationName, wxString::FromUTF8("Brücke é"));
     }},
    {"CR LF line ends",
     "<ModelParameters>\r\n<TimeStep>4</TimeStep>\r\n<TimeStepUnits>day</TimeStepUnits>\r\n</ModelParameters>\r\n",
     [](const ModelData& data) {
         // White-space text of CR LF between elements leaves the values untouched.
         EXPECT_EQ(data.TimeStep, 4.0);
         EXPECT_EQ(data.TimeStepUnits, "day");
     }},
    {"velocity tables: each section empties the lists and fills them again",
     "<VelocityData><VelocityDistanceUnits>ft</VelocityDistanceUnits>"
     "<VelocityDistances><Distance>1</Distance><Distance>2</Distance></VelocityDistances>"
     "<SettlingVelocities><Velocity>3</Velocity></SettlingVelocities>"
     "<BurialVelocities/><ResuspensionVelocities/></VelocityData>"
     "<VelocityData><VelocityDistances><Distance>9</Distance></VelocityDistances><SettlingVelocities/>"
     "<BurialVelocities><Velocity>4</Velocity></BurialVelocities><ResuspensionVelocities/></VelocityData>",
     [](const ModelData& data) {
         // The second VelocityData replaces each list it names: distances become {9}, the empty
         // SettlingVelocities clears the 3, and BurialVelocities gains 4. Units are set only by
         // their own element, so ft from the first section survives and settling units stay at
         // m/day.
         EXPECT_EQ(data.VelocityDistances, std::vector<double>{9});
         EXPECT_EQ(data.VelocityDistanceUnits, "ft");
         EXPECT_TRUE(data.SettlingVelocities.empty());
         EXPECT_EQ(data.BurialVelocities, std::vector<double>{4});
         EXPECT_EQ(data.SettlingVelocityUnits, "m/day");
     }},
    {"loadings: water points of every section are kept, the solids of the last section",
     "<FluxData><WaterFluxUnits>L/s</WaterFluxUnits><WaterFlux><Flux>0, 1</Flux></WaterFlux>"
     "<SolidsFlux><Flux>0, 2</Flux></SolidsFlux></FluxData>"
     "<FluxData><WaterFlux><Flux>1, 3</Flux></WaterFlux><SolidsFluxTimeUnits>day</SolidsFluxTimeUnits>"
     "<SolidsFlux><Flux>1, 4</Flux></SolidsFlux></FluxData>",
     [](const ModelData& data) {
         // Water points of both sections accumulate in order, while the second SolidsFlux replaces
         // the first. Each units element is set only where it appears, which leaves
         // SolidsFluxUnits at mg/L.
         ExpectPoints(data.WaterFlux, {{0, 1}, {1, 3}});
         EXPECT_EQ(data.WaterFluxUnits, "L/s");
         ExpectPoints(data.SolidsFlux, {{1, 4}});
         EXPECT_EQ(data.SolidsFluxTimeUnits, "day");
         EXPECT_EQ(data.SolidsFluxUnits, "mg/L");
     }},
    {"constituents of every list, with defaults for absent properties",
     "<Constituents><Constituent><ConstituentName>A</ConstituentName>"
     "<HenrysLawConstant>0.02</HenrysLawConstant><ConstituentFlux><Flux>1,2</Flux></ConstituentFlux>"
     "</Constituent><Constituent><ConstituentFlux/></Constituent></Constituents>"
     "<Constituents><Constituent><ConstituentName>C</ConstituentName>"
     "<ConstituentFluxUnits>kg/day</ConstituentFluxUnits><ConstituentFlux/></Constituent></Constituents>",
     [](const ModelData& data) {
         // Constituents of both lists are appended, giving three. One with only an empty flux gets
         // an empty name and ID. Absent properties take the constructor's defaults, as A shows for
         // EnterKow and the decay units.
         ASSERT_EQ(data.Constituents.size(), 3u);
         const Constituent& first = *data.Constituents[0];
         EXPECT_EQ(first.ConstituentName, "A");
         EXPECT_EQ(first.HenrysLawConstant, 0.02);
         EXPECT_TRUE(first.EnterKow);
         EXPECT_EQ(first.DecayRateInWaterDissolvedUnits, "/day");
         ExpectPoints(first.ConstituentFlux, {{1, 2}});
         EXPECT_EQ(data.Constituents[1]->ConstituentName, "");
         EXPECT_EQ(data.Constituents[1]->ConstituentID, "");
         EXPECT_EQ(data.Constituents[2]->ConstituentName, "C");
         EXPECT_EQ(data.Constituents[2]->ConstituentFluxUnits, "kg/day");
     }},
};

}  // namespace

TEST(ProjectFileReading, EdgeCases)
{
    // Each case gets fresh data, so no earlier case can leave values behind.
    for (const ReadingCase& test : kCases) {
        SCOPED_TRACE(test.name);
        ModelData data(kEditorDataVersion);
        // A refused file ends the whole test here, since ASSERT returns from the test body, and
        // later cases do not run.
        ASSERT_TRUE(ReadProjectText(data, ProjectDocument(test.body)));
        test.check(data);
    }
}

// Only the last extension changes: creek.v2.st1 yields creek.v2.ac2 in the same folder. A root
// with no content reads successfully.
TEST(ProjectFileReading, ResultsPathIsBesideTheProjectWithItsName)
{
    TempDir folder;
    const std::string path = folder.file("creek.v2.st1");
    WriteTextFile(path, "<Rivo/>");
    ModelData data(kEditorDataVersion);
    ASSERT_TRUE(data.ReadProjectFile(path, false));
    EXPECT_EQ(data.ResultsPath, folder.file("creek.v2.ac2"));
}
