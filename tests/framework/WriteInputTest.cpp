// Saving the project back to the framework's files, and reading what was saved.

#include <gtest/gtest.h>

#include "data/ModelData.h"
#include "data/ReferenceList.h"
#include "framework/FrameworkLink.h"
#include "tests/framework/FrameworkFiles.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// Each test gets a fresh temporary folder. The link's output base is out, so written records land
// in out.gid, and the helpers read them back from there.
class WriteInputTest : public testing::Test {
protected:
    // Imports `gid` as scenario s1 into a new project.
    void ImportFrom(const std::string& base, ModelData& project, ReferenceList& references)
    {
        FrameworkLink link(base, dir_.file("out"), "s1");
        // Loading must succeed before importing, and a failure prints the link's Problem text. An
        // ASSERT failure only leaves this helper: the calling test goes on, already marked failed.
        ASSERT_TRUE(link.LoadFrameworkInput()) << link.Problem();
        ASSERT_TRUE(link.ImportFrameworkInput(project, references)) << link.Problem();
    }

    // The saved own records as a framework input file of their own.
    std::string SavedAsInput() const
    {
        // Reads back what WriteFrameworkInput left in out.gid, split into lines for Section.
        const std::vector<std::string> lines = SplitLines(ReadTextFile(dir_.file("out.gid")));
        return Section("s1", lines);
    }

    TempDir dir_;
};

// Joins every field the round trip must keep into one string, so a single EXPECT_EQ compares two
// projects. Fields are joined without separators, so order matters. Settling velocities are
// compared only by their count.
std::string Snapshot(const ModelData& p, const ReferenceList& r)
{
    std::string text = p.Version.ToStdString() + p.TimeStepUnits.ToStdString() +
                       p.WindSpeedUnits.ToStdString() + std::to_string(p.NumberOfSegments) +
                       std::to_string(p.FlowRate) + std::to_string(p.AdvectionParameter) +
                       std::to_string(p.SettlingVelocities.size());
    for (const auto& c : p.Constituents)
        text += c->ConstituentName.ToStdString() + c->ConstituentID.ToStdString() +
                std::to_string(c->MolecularWeight) + c->MolecularDiffusivityUnits.ToStdString() +
                std::to_string(c->EnterKow);
    for (const auto& l : p.UsageLocations)
        text += l->LocationName.ToStdString() + l->LocationID.ToStdString() +
                std::to_string(l->DownstreamDistance);
    // References and their field links are compared by ID too, so a reimport must number them the
    // same way.
    for (const auto& ref : r.References)
        text += std::to_string(ref->ID) + ref->Short.ToStdString() + ref->Long.ToStdString();
    for (const auto& link : r.ReferenceFields)
        text += std::to_string(link->ID) + link->FieldName.ToStdString() +
                link->ConstituentName.ToStdString();
    return text;
}

// Import, save, then import the saved records again: both projects must give the same snapshot.
TEST_F(WriteInputTest, SaveAndReimportGiveTheSameProject)
{
    WriteTextFile(dir_.file("site.gid"), SiteInput());
    WriteTextFile(dir_.file("site.ref"), References());
    ModelData first("1.0.2");
    ReferenceList firstReferences;
    ImportFrom(dir_.file("site"), first, firstReferences);

    FrameworkLink link(dir_.file("site"), dir_.file("out"), "s1");
    ASSERT_TRUE(link.WriteFrameworkInput(first, firstReferences)) << link.Problem();
    const std::string saved = ReadTextFile(dir_.file("out.gid"));
    // The written file holds only the records, with no "s1" header line; SavedAsInput supplies the
    // section before the reimport.
    EXPECT_EQ(saved.find("\"s1\""), std::string::npos) << "no section header of its own";
    // Records are comma-separated and end in CRLF; this wind speed record carries km/hr twice and
    // the value 3.6.
    EXPECT_NE(saved.find("\"WindSpeed\",1,0,0,0,0,0,2,\"km/hr\",\"km/hr\",3.6\r\n"),
              std::string::npos);
    // PrintInterval is written with six decimals, 1.000000, unlike the 3.6 above.
    EXPECT_NE(saved.find("\"PrintInterval\",1,0,0,0,0,0,0,\"N/A\",\"N/A\",1.000000\r\n"),
              std::string::npos);

    // The own records alone are not a whole input, so the constituent sections and site model from
    // the test files are appended after them.
    WriteTextFile(dir_.file("again.gid"), SavedAsInput() + ConstituentSections() + SiteModel());
    // The import reads references from the file next to the input's base, so site.ref is copied as
    // again.ref.
    WriteTextFile(dir_.file("again.ref"), ReadTextFile(dir_.file("site.ref")));
    ModelData second("1.0.2");
    ReferenceList secondReferences;
    ImportFrom(dir_.file("again"), second, secondReferences);
    EXPECT_EQ(Snapshot(second, secondReferences), Snapshot(first, firstReferences));
}

TEST_F(WriteInputTest, VelocityRowsWithAnEmptyEntryAreLeftOutTogether)
{
    ModelData project("1.0.2");
    project.VelocityDistances = {0, 100, 200};
    // The -1 at index 1 is the empty entry, so the whole row at index 1 (distance 100, burial 0.2,
    // resuspension 0) must be dropped from every list.
    project.SettlingVelocities = {1, -1, 3};
    project.BurialVelocities = {0.1, 0.2, 0.3};
    project.ResuspensionVelocities = {0, 0, 0};
    ReferenceList none;
    FrameworkLink link(dir_.file("site"), dir_.file("out"), "s1");
    ASSERT_TRUE(link.WriteFrameworkInput(project, none));
    const std::string saved = ReadTextFile(dir_.file("out.gid"));
    // The count is 2, and the kept rows are renumbered 1 and 2: the third row, with settling
    // velocity 3, is written with index 2.
    EXPECT_NE(saved.find("\"NumSettlingVelocities\",1,0,0,0,0,0,0,\"m/day\",\"m/day\",2\r\n"
                         "\"SettlingVelocity\",1,1,0,0,0,0,0,\"m/day\",\"m/day\",1\r\n"
                         "\"SettlingVelocity\",1,2,0,0,0,0,0,\"m/day\",\"m/day\",3\r\n"),
              std::string::npos)
        << saved;
    // The third row's burial velocity, 0.3, also takes index 2, so the lists stay aligned after
    // the row is dropped.
    EXPECT_NE(saved.find("\"BurialVelocity\",1,2,0,0,0,0,0,\"m/day\",\"m/day\",0.3\r\n"),
              std::string::npos);
    EXPECT_NE(saved.find("\"VelocityDistance\",1,2,0,0,0,0,0,\"N/A\",\"N/A\",200\r\n"),
              std::string::npos);
    // With an empty reference list, no site.ref is written at all.
    EXPECT_FALSE(FileExists(dir_.file("site.ref"))) << "no references, no references file";
}

TEST_F(WriteInputTest, TextsWithQuotesCommasAndLineBreaksStayReadable)
{
    ModelData project("1.0.2");
    auto constituent = std::make_unique<Constituent>();
    // Double quotes and a comma: neither fits unchanged into a quoted comma-separated field.
    constituent->ConstituentName = "Lead \"total\", dissolved";
    constituent->ConstituentID = "7439-92-1";
    project.Constituents.push_back(std::move(constituent));
    ReferenceList references;
    references.AddReferenceForField("Molecular Weight", "Smith, \"Lead\"", "Line one\nline two",
                                    "Lead \"total\", dissolved");
    FrameworkLink link(dir_.file("site"), dir_.file("out"), "s1");
    ASSERT_TRUE(link.WriteFrameworkInput(project, references));
    EXPECT_EQ(SplitLines(ReadTextFile(dir_.file("site.ref")))[1],
              "1,\"Smith, 'Lead'\",\"Line one line two\"");

    WriteTextFile(dir_.file("again.gid"), SavedAsInput());
    WriteTextFile(dir_.file("again.ref"), ReadTextFile(dir_.file("site.ref")));
    ModelData read("1.0.2");
    ReferenceList readReferences;
    ImportFrom(dir_.file("again"), read, readReferences);
    ASSERT_EQ(read.Constituents.size(), 1u);
    // The name comes back with single quotes, so the quote change made when saving carries through
    // to the reimported project.
    EXPECT_EQ(read.Constituents[0]->ConstituentName, "Lead 'total', dissolved");
    ASSERT_EQ(readReferences.References.size(), 1u);
    EXPECT_EQ(readReferences.References[0]->Short, "Smith, 'Lead'");
}

// The constituent page links a reference to the CAS ID; its record carries the link.
TEST_F(WriteInputTest, ALinkToTheCasIdTravelsWithTheConstituentIdRecord)
{
    ModelData project("1.0.2");
    auto constituent = std::make_unique<Constituent>();
    constituent->ConstituentName = "Benzene";
    constituent->ConstituentID = "71-43-2";
    project.Constituents.push_back(std::move(constituent));
    ReferenceList references;
    references.AddReferenceForField("CAS ID", "Registry", "Chemical registry, 2001", "Benzene");
    FrameworkLink link(dir_.file("site"), dir_.file("out"), "s1");
    ASSERT_TRUE(link.WriteFrameworkInput(project, references));
    // The eighth field of the ConstituentID record holds the reference ID, 1, that is linked to
    // CAS ID.
    EXPECT_NE(ReadTextFile(dir_.file("out.gid")).find("\"ConstituentID\",1,1,0,0,0,0,1,"), std::string::npos);

    WriteTextFile(dir_.file("again.gid"), SavedAsInput());
    WriteTextFile(dir_.file("again.ref"), ReadTextFile(dir_.file("site.ref")));
    ModelData read("1.0.2");
    ReferenceList readReferences;
    ImportFrom(dir_.file("again"), read, readReferences);
    // After the round trip, the link is found again by field name and constituent name.
    EXPECT_EQ(readReferences.ReferenceIdForField("CAS ID", "Benzene"), 1);
}

TEST_F(WriteInputTest, AFileThatCannotBeWrittenIsReportedAndTheOldOneStays)
{
    // The link writes to missing/out.gid, inside a folder that does not exist; this unrelated
    // out.gid must keep its text.
    WriteTextFile(dir_.file("out.gid"), "old");
    ModelData project("1.0.2");
    ReferenceList none;
    FrameworkLink link(dir_.file("site"), dir_.file("missing/out"), "s1");
    EXPECT_FALSE(link.WriteFrameworkInput(project, none));
    // The problem text must name the path that could not be written.
    EXPECT_NE(link.Problem().find("missing/out.gid"), wxNOT_FOUND) << link.Problem();
    EXPECT_EQ(ReadTextFile(dir_.file("out.gid")), "old");
}

}  // namespace
