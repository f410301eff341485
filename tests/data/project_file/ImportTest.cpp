// Importing the physical inputs of another project file into the open project.

#include <gtest/gtest.h>
#include <memory>

#include "tests/data/project_file/ProjectText.h"

namespace {

// Parallel arrays for the open project's constituents A, B and C, by index. C's ID is blank, which
// the blank-ID row relies on. kOpenHenry is the baseline: where a row's expected value differs
// from it, that constituent counts as imported.
const char* const kOpenNames[] = {"A", "B", "C"};
const char* const kOpenIds[] = {"71-43-2", "108-88-3", ""};
const double kOpenHenry[] = {0.1, 0.2, 0.3};

// Builds a FluxPoint from its two coordinates, so flux tables can be written as brace lists.
FluxPoint Point(double time, double value)
{
    FluxPoint point;
    point.Time = time;
    point.Value = value;
    return point;
}

// Builds the project an import lands in. Each setting the other file also carries gets its own
// value here, so the second test can tell a kept value from a taken one. Constituent units are
// left as constructed. The first test expects m/day for volatilization units that were not
// imported, and g/yr for flux units throughout.
std::unique_ptr<ModelData> OpenProject()
{
    auto data = std::make_unique<ModelData>(kEditorDataVersion);
    data->Version = "1.0";
    data->AdvectionParameter = 0.3;
    data->DispersionParameter = 0.7;
    data->AdvectionScheme = 1;
    data->SolidsBalanceType = 0;
    data->AutoPrint = false;
    data->PrintInterval = 2.0f;
    data->PrintIntervalUnits = "hr";
    data->ResultsPath = "/projects/open.ac2";
    data->WaterFlux = {Point(0, 10)};
    data->WaterFluxUnits = "L/s";
    data->VelocityDistances = {1, 2, 3};
    data->SolidsFlux = {Point(0, 5)};
    for (int i = 0; i < 3; ++i) {
        auto constituent = std::make_unique<Constituent>();
        constituent->ConstituentName = kOpenNames[i];
        constituent->ConstituentID = kOpenIds[i];
        constituent->HenrysLawConstant = kOpenHenry[i];
        constituent->ConstituentFlux = {Point(0, 1)};
        data->Constituents.push_back(std::move(constituent));
    }
    auto location = std::make_unique<UsageLocation>();
    location->LocationName = "Intake";
    data->UsageLocations.push_back(std::move(location));
    return data;
}

// Returns one constituent as project-file text; std::to_string writes six decimals, so 5 becomes
// 5.000000. The units cm/s and kg/day differ from the open constituents' units, which shows per
// field whether an import copies it: the first test expects cm/s to arrive and kg/day never to.
std::string FileConstituent(const char* name, const char* id, double henry)
{
    return std::string("<Constituent><ConstituentName>") + name + "</ConstituentName><ConstituentID>" + id +
           "</ConstituentID><HenrysLawConstant>" + std::to_string(henry) +
           "</HenrysLawConstant><VolatilizationRateUnits>cm/s</VolatilizationRateUnits>"
           "<ConstituentFluxUnits>kg/day</ConstituentFluxUnits></Constituent>";
}

std::string ConstituentList(std::initializer_list<std::string> constituents)
{
    std::string list = "<Constituents>";
    for (const std::string& constituent : constituents)
        list += constituent;
    return list + "</Constituents>";
}

struct MatchCase {
    const char* name;
    std::string constituents;
    double henry[3];  // expected for A, B, C of the open project
};

// Each row traces one matching rule. In the third, the file's constituent is named B but carries
// A's ID; A comes first in the open list and matches by ID, so A takes 7 and B keeps 0.2. In the
// fifth, A takes 8, the unknown one halts its list, and B never gets 10. In the last, a halted
// list leaves the next list free to set C to 12.
const MatchCase kMatchCases[] = {
    {"name match", ConstituentList({FileConstituent("B", "", 5)}), {0.1, 5, 0.3}},
    {"ID match under another name", ConstituentList({FileConstituent("Benzol", "71-43-2", 6)}), {6, 0.2, 0.3}},
    {"both keys are tried per constituent, in list order",
     ConstituentList({FileConstituent("B", "71-43-2", 7)}), {7, 0.2, 0.3}},
    {"an unmatched first constituent stops the import",
     ConstituentList({FileConstituent("Unknown", "0-0-0", 8), FileConstituent("A", "", 9)}), {0.1, 0.2, 0.3}},
    {"an unmatched constituent stops the rest of its list",
     ConstituentList({FileConstituent("A", "", 8), FileConstituent("Unknown", "", 9), FileConstituent("B", "", 10)}),
     {8, 0.2, 0.3}},
    {"a blank ID matches no constituent without an ID",
     ConstituentList({FileConstituent("Unknown", "", 11)}), {0.1, 0.2, 0.3}},
    {"each list of constituents is read on its own",
     ConstituentList({FileConstituent("Unknown", "", 11)}) + ConstituentList({FileConstituent("C", "", 12)}),
     {0.1, 0.2, 12}},
};

}  // namespace

TEST(ProjectFileImport, MatchesConstituentsByNameOrId)
{
    for (const MatchCase& test : kMatchCases) {
        SCOPED_TRACE(test.name);
        // Uses a fresh project per row, since each import changes it.
        const auto data = OpenProject();
        ASSERT_TRUE(ReadProjectText(*data, ProjectDocument(test.constituents), true));
        // The import updates constituents in place: it adds none and keeps the open project's
        // names, IDs, flux units and flux points.
        ASSERT_EQ(data->Constituents.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const Constituent& constituent = *data->Constituents[i];
            SCOPED_TRACE(kOpenNames[i]);
            EXPECT_NEAR(constituent.HenrysLawConstant, test.henry[i], 1e-9);
            // Whether a constituent was imported is derived from its Henry's law constant. In the
            // name-match row only B's 5 differs from 0.2, so only B expects cm/s.
            const bool imported = test.henry[i] != kOpenHenry[i];
            EXPECT_EQ(constituent.VolatilizationRateUnits, imported ? "cm/s" : "m/day");
            EXPECT_EQ(constituent.ConstituentName, kOpenNames[i]);
            EXPECT_EQ(constituent.ConstituentID, kOpenIds[i]);
            EXPECT_EQ(constituent.ConstituentFluxUnits, "g/yr");
            EXPECT_EQ(constituent.ConstituentFlux.size(), 1u);
        }
    }
}

// The other file gives different values for the settings the open project holds; the checks below
// sort them into those taken from it and those kept.
TEST(ProjectFileImport, TakesPhysicalInputsAndKeepsTheOpenProjectsOwn)
{
    const auto data = OpenProject();
    const std::string other = ProjectDocument(
        "<Version>9.9</Version><AdvectionParameter>0.9</AdvectionParameter>"
        "<DispersionParameter>0.9</DispersionParameter><AdvectionScheme>3</AdvectionScheme>"
        "<SolidsBalanceType>2</SolidsBalanceType><AutoPrint>1</AutoPrint><PrintInterval>9</PrintInterval>"
        "<PrintIntervalUnits>yr</PrintIntervalUnits>"
        "<ConstituentLoadingType>Constituent Concentration</ConstituentLoadingType>"
        "<AdaptiveSed>1</AdaptiveSed><SedimentRK4>1</SedimentRK4>"
        "<ModelParameters><TimeStep>5</TimeStep></ModelParameters>"
        "<WaterColumnParameters><FlowRate>7</FlowRate></WaterColumnParameters>"
        "<VelocityData><VelocityDistances><Distance>100</Distance></VelocityDistances>"
        "<SettlingVelocities><Velocity>2</Velocity></SettlingVelocities><BurialVelocities/>"
        "<ResuspensionVelocities/></VelocityData>"
        "<FluxData><WaterFluxUnits>m^3/s</WaterFluxUnits><SolidsFluxUnits>g/L</SolidsFluxUnits>"
        "<SolidsFlux><Flux>3, 30</Flux></SolidsFlux></FluxData>"
        "<UsageLocations><UsageLocation><LocationName>Other</LocationName></UsageLocation></UsageLocations>");
    ASSERT_TRUE(ReadProjectText(*data, other, true));

    // Taken from the other file.
    EXPECT_EQ(data->TimeStep, 5.0);
    EXPECT_EQ(data->FlowRate, 7.0);
    EXPECT_EQ(data->VelocityDistances, std::vector<double>{100});
    EXPECT_EQ(data->SettlingVelocities, std::vector<double>{2});
    ASSERT_EQ(data->SolidsFlux.size(), 1u);
    // The flux text 3, 30 splits into time 3 and value 30.
    EXPECT_EQ(data->SolidsFlux[0].Time, 3.0);
    EXPECT_EQ(data->SolidsFlux[0].Value, 30.0);
    EXPECT_EQ(data->SolidsFluxUnits, "g/L");
    EXPECT_EQ(data->ConstituentLoadingType, "Constituent Concentration");
    EXPECT_EQ(data->AdaptiveSed, 1);
    EXPECT_EQ(data->SedimentRK4, 1);
    // Kept from the open project.
    EXPECT_EQ(data->Version, "1.0");
    EXPECT_EQ(data->AdvectionParameter, 0.3);
    EXPECT_EQ(data->DispersionParameter, 0.7);
    EXPECT_EQ(data->AdvectionScheme, 1);
    EXPECT_EQ(data->SolidsBalanceType, 0);
    EXPECT_FALSE(data->AutoPrint);
    EXPECT_EQ(data->PrintInterval, 2.0f);
    EXPECT_EQ(data->PrintIntervalUnits, "hr");
    ASSERT_EQ(data->WaterFlux.size(), 1u);
    EXPECT_EQ(data->WaterFlux[0].Value, 10.0);
    // Water flux units stay L/s, although the same FluxData section brought m^3/s and its solids
    // units were taken.
    EXPECT_EQ(data->WaterFluxUnits, "L/s");
    EXPECT_EQ(data->Constituents.size(), 3u);
    ASSERT_EQ(data->UsageLocations.size(), 1u);
    // The file's location named Other is neither added nor put in place of Intake.
    EXPECT_EQ(data->UsageLocations[0]->LocationName, "Intake");
    // The results path is not recomputed from the imported file's location, unlike a plain read,
    // which sets it beside the file read.
    EXPECT_EQ(data->ResultsPath, "/projects/open.ac2");
}
