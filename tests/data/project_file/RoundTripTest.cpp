// Writing a project and reading it back; the written document against a hand-written file.

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

#include "data/ModelData.h"
#include "tests/data/project_file/WxEnvironment.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// Pairs a member's name with a pointer to that member of Record, so one loop can fill, compare and
// label every member of one type.
template <class Record, class T>
using MemberTable = std::vector<std::pair<const char*, T Record::*>>;

// Stringizes the member name and takes the member's address; the #undef after the tables keeps the
// macro to them.
#define MEMBER(Record, name) {#name, &Record::name}

// Real-valued project members, compared after the round trip with ExpectSixDigits.
const MemberTable<ModelData, double> kProjectReals = {
    MEMBER(ModelData, SegmentLength), MEMBER(ModelData, TimeStep),
    MEMBER(ModelData, CrossSectionalArea), MEMBER(ModelData, WaterColumnWidth),
    MEMBER(ModelData, WaterColumnDepth), MEMBER(ModelData, SedimentBedDepth),
    MEMBER(ModelData, FlowRate), MEMBER(ModelData, SuspendedSolidsConcentration),
    MEMBER(ModelData, DrySedimentDensity), MEMBER(ModelData, SedimentPorosity),
    MEMBER(ModelData, TotalTime), MEMBER(ModelData, CoefficientA),
    MEMBER(ModelData, CoefficientB), MEMBER(ModelData, CoefficientC),
    MEMBER(ModelData, CoefficientD), MEMBER(ModelData, DispersionCoefficient),
    MEMBER(ModelData, FractionOrganicCarbonWater), MEMBER(ModelData, FractionOrganicCarbonSediment),
    MEMBER(ModelData, AdvectionParameter), MEMBER(ModelData, DispersionParameter),
    MEMBER(ModelData, AirTemperature), MEMBER(ModelData, WindSpeed),
};

// Text members must read back exactly; FillMembers gives each the form name-seed, which is unique
// per member.
const MemberTable<ModelData, wxString> kProjectTexts = {
    MEMBER(ModelData, SegmentLengthUnits), MEMBER(ModelData, TimeStepUnits),
    MEMBER(ModelData, VelocityDistanceUnits), MEMBER(ModelData, BurialVelocityUnits),
    MEMBER(ModelData, SettlingVelocityUnits), MEMBER(ModelData, ResuspensionVelocityUnits),
    MEMBER(ModelData, CrossSectionalAreaUnits), MEMBER(ModelData, WaterColumnWidthUnits),
    MEMBER(ModelData, WaterColumnDepthUnits), MEMBER(ModelData, SedimentBedDepthUnits),
    MEMBER(ModelData, FlowRateUnits), MEMBER(ModelData, SuspendedSolidsUnits),
    MEMBER(ModelData, DrySedimentDensityUnits), MEMBER(ModelData, TotalTimeUnits),
    MEMBER(ModelData, DispersionUnits), MEMBER(ModelData, WaterFluxUnits),
    MEMBER(ModelData, WaterFluxTimeUnits), MEMBER(ModelData, SolidsFluxUnits),
    MEMBER(ModelData, SolidsFluxTimeUnits), MEMBER(ModelData, PrintIntervalUnits),
    MEMBER(ModelData, WindSpeedUnits), MEMBER(ModelData, ConstituentLoadingType),
};

// Integers have no place in FillMembers; FullProject numbers them from 2 itself, and the first
// test compares them exactly.
const MemberTable<ModelData, int> kProjectIntegers = {
    MEMBER(ModelData, NumberOfSegments), MEMBER(ModelData, AdvectionScheme),
    MEMBER(ModelData, SolidsBalanceType), MEMBER(ModelData, AdaptiveSed),
    MEMBER(ModelData, SedimentRK4),
};

// Flags are inverted from their constructed values, so a reader that skipped one would fail.
const MemberTable<ModelData, bool> kProjectFlags = {
    MEMBER(ModelData, EnterNumberOfSegments), MEMBER(ModelData, EnterCrossSectionalArea),
    MEMBER(ModelData, ConstantCrossSectionalArea), MEMBER(ModelData, AutoPrint),
};

// Real-valued members of each constituent, filled from a seed of 100 times its index.
const MemberTable<Constituent, double> kConstituentReals = {
    MEMBER(Constituent, DecayRateInWaterDissolved), MEMBER(Constituent, DecayRateInWaterParticulate),
    MEMBER(Constituent, DecayRateInSedimentDissolved), MEMBER(Constituent, DecayRateInSedimentParticulate),
    MEMBER(Constituent, VolatilizationRate), MEMBER(Constituent, MassTransferVelocity),
    MEMBER(Constituent, OctanolWaterPartitionCoefficient), MEMBER(Constituent, PartitionCoefficientInWater),
    MEMBER(Constituent, PartitionCoefficientInSediment), MEMBER(Constituent, HenrysLawConstant),
    MEMBER(Constituent, MolecularWeight), MEMBER(Constituent, MolecularDiffusivity),
    MEMBER(Constituent, InitialConcentrationInWater), MEMBER(Constituent, InitialConcentrationInSediment),
};

// ConstituentName is in no constituent table: FullConstituent sets it separately and
// ExpectSameConstituents compares it separately.
const MemberTable<Constituent, wxString> kConstituentTexts = {
    MEMBER(Constituent, ConstituentID),
    MEMBER(Constituent, DecayRateInWaterDissolvedUnits), MEMBER(Constituent, DecayRateInWaterParticulateUnits),
    MEMBER(Constituent, DecayRateInSedimentDissolvedUnits), MEMBER(Constituent, DecayRateInSedimentParticulateUnits),
    MEMBER(Constituent, VolatilizationRateUnits), MEMBER(Constituent, MassTransferVelocityUnits),
    MEMBER(Constituent, MolecularDiffusivityUnits), MEMBER(Constituent, InitialConcentrationInWaterUnits),
    MEMBER(Constituent, InitialConcentrationInSedimentUnits), MEMBER(Constituent, ConstituentFluxUnits),
    MEMBER(Constituent, ConstituentFluxTimeUnits),
};

// Constituent flags, inverted like the project's.
const MemberTable<Constituent, bool> kConstituentFlags = {
    MEMBER(Constituent, EnterKow), MEMBER(Constituent, CalcKv), MEMBER(Constituent, CalcVd),
};

#undef MEMBER

// More than six significant digits, at magnitudes from 1e-6 to 1e7, so that saving rounds and
// both the plain and the exponent forms of "%G" occur.
double RealFor(int seed)
{
    // seed % 13 - 6 picks a power of ten from 1e-6 to 1e6 for a non-negative seed, and the factor
    // grows with the seed. For seed 7: 1 + 0.8641969 = 1.8641969, times 10, gives 18.641969.
    return (1.0 + seed * 0.1234567) * std::pow(10.0, seed % 13 - 6);
}

// Builds a FluxPoint from time and value.
FluxPoint Point(double time, double value)
{
    FluxPoint point;
    point.Time = time;
    point.Value = value;
    return point;
}

// Every member a value other than its default, distinct per member and per `seed`.
template <class Record>
void FillMembers(Record& record, int seed, const MemberTable<Record, double>& reals,
                 const MemberTable<Record, wxString>& texts, const MemberTable<Record, bool>& flags)
{
    // seed is a copy advanced after each member, so each value differs. From FullProject's seed 1,
    // the 22 reals take seeds 1 to 22 and the first text reads SegmentLengthUnits-23.
    for (const auto& [name, member] : reals)
        record.*member = RealFor(seed++);
    for (const auto& [name, member] : texts)
        record.*member = wxString::Format("%s-%d", name, seed++);
    for (const auto& [name, member] : flags)
        record.*member = !(record.*member);
}

// Seeds 0, 100 and 200 keep the 26 values of the three constituents apart. The name holds accented
// letters, &, < and >, so it reads back only if the writer escapes markup and encodes UTF-8;
// operator<< appends the index.
std::unique_ptr<Constituent> FullConstituent(int index)
{
    auto constituent = std::make_unique<Constituent>();
    FillMembers(*constituent, 100 * index, kConstituentReals, kConstituentTexts, kConstituentFlags);
    constituent->ConstituentName = wxString::FromUTF8("Trichloréthylène & <PCE> #") << index;
    // Each constituent's two points mix RealFor values with plain ones.
    constituent->ConstituentFlux = {Point(0, RealFor(index)), Point(RealFor(index + 5), 0.5)};
    return constituent;
}

// Builds a project with every member away from its default: reals and texts by FillMembers from
// seed 1, integers 2 to 6, then lists that mix zeros and short decimals with RealFor values, three
// constituents and two usage locations.
std::unique_ptr<ModelData> FullProject()
{
    auto data = std::make_unique<ModelData>(kEditorDataVersion);
    FillMembers(*data, 1, kProjectReals, kProjectTexts, kProjectFlags);
    int seed = 2;
    // Each integer gets the next number, from NumberOfSegments 2 to SedimentRK4 6.
    for (const auto& [name, member] : kProjectIntegers)
        (*data).*member = seed++;
    // 2.75 is exact as a float, so the test compares it exactly.
    data->PrintInterval = 2.75f;
    data->VelocityDistances = {0.0, 250.5, RealFor(40)};
    data->SettlingVelocities = {RealFor(41), 1.25, 3.5};
    data->BurialVelocities = {0.001, RealFor(42), 0.003};
    data->ResuspensionVelocities = {0.0, 0.0, RealFor(43)};
    data->WaterFlux = {Point(0, RealFor(44)), Point(365.25, 2.5e6)};
    data->SolidsFlux = {Point(0, 12.5), Point(RealFor(45), 30), Point(20, 40)};
    for (int index = 0; index < 3; ++index)
        data->Constituents.push_back(FullConstituent(index));
    for (int index = 0; index < 2; ++index) {
        auto location = std::make_unique<UsageLocation>();
        location->LocationName = wxString::Format("Intake %d", index);
        location->DownstreamDistance = RealFor(50 + index);
        location->DistanceUnits = "ft";
        data->UsageLocations.push_back(std::move(location));
    }
    return data;
}

void ExpectSixDigits(double actual, double expected)
{
    // The tolerance is 5.01e-6 of the expected magnitude, a half unit in the sixth significant
    // digit for a leading 1, with a small margin. An expected 1.1234567 allows about 5.6e-6,
    // enough for 1.12346; an expected 0 gets no tolerance and must read back as exactly 0.
    EXPECT_NEAR(actual, expected, 5.01e-6 * std::fabs(expected));
}

void ExpectSameValues(const std::vector<double>& actual, const std::vector<double>& expected)
{
    // The size assertion returns from this helper before the loop could index past either vector.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        ExpectSixDigits(actual[i], expected[i]);
}

void ExpectSamePoints(const std::vector<FluxPoint>& actual, const std::vector<FluxPoint>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        ExpectSixDigits(actual[i].Time, expected[i].Time);
        ExpectSixDigits(actual[i].Value, expected[i].Value);
    }
}

template <class Record>
void ExpectSameMembers(const Record& actual, const Record& expected, const MemberTable<Record, double>& reals,
                       const MemberTable<Record, wxString>& texts, const MemberTable<Record, bool>& flags)
{
    // Reals get a trace naming the member, while texts and flags append the name to the failure.
    for (const auto& [name, member] : reals) {
        SCOPED_TRACE(name);
        ExpectSixDigits(actual.*member, expected.*member);
    }
    for (const auto& [name, member] : texts)
        EXPECT_EQ(actual.*member, expected.*member) << name;
    for (const auto& [name, member] : flags)
        EXPECT_EQ(actual.*member, expected.*member) << name;
}

void ExpectSameConstituents(const ModelData& actual, const ModelData& expected)
{
    // Constituents are compared by position, so the writer must keep their order.
    ASSERT_EQ(actual.Constituents.size(), expected.Constituents.size());
    for (size_t i = 0; i < actual.Constituents.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "constituent " << i);
        const Constituent& read = *actual.Constituents[i];
        const Constituent& written = *expected.Constituents[i];
        EXPECT_EQ(read.ConstituentName, written.ConstituentName);
        ExpectSameMembers(read, written, kConstituentReals, kConstituentTexts, kConstituentFlags);
        ExpectSamePoints(read.ConstituentFlux, written.ConstituentFlux);
    }
}

void ExpectSameUsageLocations(const ModelData& actual, const ModelData& expected)
{
    // Usage locations are compared by position: name and units exactly, distance to six digits.
    ASSERT_EQ(actual.UsageLocations.size(), expected.UsageLocations.size());
    for (size_t i = 0; i < actual.UsageLocations.size(); ++i) {
        EXPECT_EQ(actual.UsageLocations[i]->LocationName, expected.UsageLocations[i]->LocationName);
        ExpectSixDigits(actual.UsageLocations[i]->DownstreamDistance, expected.UsageLocations[i]->DownstreamDistance);
        EXPECT_EQ(actual.UsageLocations[i]->DistanceUnits, expected.UsageLocations[i]->DistanceUnits);
    }
}

// The small project of small_project.st1, with the entries the writer must leave out.
std::unique_ptr<ModelData> SmallProject()
{
    // The entries holding -1 are the ones the writer leaves out: the distance -1, the water point
    // with value -1 and the solids point at time -1; the third test reads the hand-written file
    // without them. The distance 1234.5678 has eight significant digits and reads back from the
    // file as 1234.57.
    auto data = std::make_unique<ModelData>(kEditorDataVersion);
    data->Version = "2.7";
    data->AdvectionParameter = 0.55;
    data->AutoPrint = false;
    data->PrintInterval = 0.5f;
    data->NumberOfSegments = 12;
    data->TimeStep = 0.25;
    data->TimeStepUnits = "day";
    data->VelocityDistances = {0.0, -1.0, 1500.0};
    data->SettlingVelocities = {1.5, 2.25};
    data->WaterFlux = {Point(0, 1.5e6), Point(0, -1), Point(2.5, 100)};
    data->SolidsFlux = {Point(-1, 5), Point(0, 25)};
    auto constituent = std::make_unique<Constituent>();
    constituent->ConstituentName = "PCB & Co <total>";
    constituent->ConstituentID = "1336-36-3";
    constituent->DecayRateInWaterDissolved = 1e-5;
    constituent->CalcKv = true;
    constituent->ConstituentFlux = {Point(1, 0.001)};
    data->Constituents.push_back(std::move(constituent));
    auto location = std::make_unique<UsageLocation>();
    location->LocationName = wxString::FromUTF8("Mühlbach intake");
    location->DownstreamDistance = 1234.5678;
    location->DistanceUnits = "ft";
    data->UsageLocations.push_back(std::move(location));
    return data;
}

// Resolved through SourcePath, so it names the file in the source tree.
const char* const kSmallProjectFile = "tests/data/project_file/small_project.st1";

}  // namespace

TEST(ProjectFileRoundTrip, EveryMemberReadsBackToSixSignificantDigits)
{
    TempDir folder;
    // The file name has a non-ASCII letter and a space, so both saving and the derived results
    // path must handle them.
    const wxString path = wxString::FromUTF8(folder.file("Mühlbach project.st1"));
    const auto written = FullProject();
    ASSERT_TRUE(written->WriteProjectFile(path));

    ModelData read(kEditorDataVersion);
    ASSERT_TRUE(read.ReadProjectFile(path, false));

    ExpectSameMembers(read, *written, kProjectReals, kProjectTexts, kProjectFlags);
    for (const auto& [name, member] : kProjectIntegers)
        EXPECT_EQ(read.*member, (*written).*member) << name;
    EXPECT_EQ(read.PrintInterval, 2.75f);
    // Version is checked against 1.0, not against the written project.
    EXPECT_EQ(read.Version, "1.0");
    // The results path is derived from the file read: same folder and name, with extension ac2.
    EXPECT_EQ(read.ResultsPath, wxString::FromUTF8(folder.file("Mühlbach project.ac2")));
    ExpectSameValues(read.VelocityDistances, written->VelocityDistances);
    ExpectSameValues(read.SettlingVelocities, written->SettlingVelocities);
    ExpectSameValues(read.BurialVelocities, written->BurialVelocities);
    ExpectSameValues(read.ResuspensionVelocities, written->ResuspensionVelocities);
    ExpectSamePoints(read.WaterFlux, written->WaterFlux);
    ExpectSamePoints(read.SolidsFlux, written->SolidsFlux);
    ExpectSameConstituents(read, *written);
    ExpectSameUsageLocations(read, *written);
}

TEST(ProjectFileRoundTrip, WritesTheDocumentOfTheHandWrittenFile)
{
    TempDir folder;
    const std::string path = folder.file("small.st1");
    ASSERT_TRUE(SmallProject()->WriteProjectFile(path));
    // Compares byte for byte, so any change in the writer's element order, number format, white
    // space or line ends fails here, and the file must change with it.
    EXPECT_EQ(ReadTextFile(path), ReadTextFile(SourcePath(kSmallProjectFile)));
}

TEST(ProjectFileRoundTrip, EmptyCellsAreLeftOutAndTheRestReadsBack)
{
    ModelData read(kEditorDataVersion);
    ASSERT_TRUE(read.ReadProjectFile(SourcePath(kSmallProjectFile), false));

    // The -1 entries of SmallProject are absent: distances keep 0 and 1500, the water flux keeps
    // two of three points, and the solids flux keeps one of two.
    EXPECT_EQ(read.VelocityDistances, (std::vector<double>{0.0, 1500.0}));
    EXPECT_EQ(read.SettlingVelocities, (std::vector<double>{1.5, 2.25}));
    ExpectSamePoints(read.WaterFlux, {Point(0, 1.5e6), Point(2.5, 100)});
    ExpectSamePoints(read.SolidsFlux, {Point(0, 25)});
    EXPECT_EQ(read.PrintInterval, 0.5f);
    EXPECT_FALSE(read.AutoPrint);
    ASSERT_EQ(read.Constituents.size(), 1u);
    // The markup characters in the name survive the file.
    EXPECT_EQ(read.Constituents[0]->ConstituentName, "PCB & Co <total>");
    EXPECT_DOUBLE_EQ(read.Constituents[0]->DecayRateInWaterDissolved, 1e-5);
    ExpectSamePoints(read.Constituents[0]->ConstituentFlux, {Point(1, 0.001)});
    ASSERT_EQ(read.UsageLocations.size(), 1u);
    EXPECT_EQ(read.UsageLocations[0]->LocationName, wxString::FromUTF8("Mühlbach intake"));
    // 1234.5678 was written to six significant digits, so 1234.57 is what the file holds.
    EXPECT_DOUBLE_EQ(read.UsageLocations[0]->DownstreamDistance, 1234.57);
}
