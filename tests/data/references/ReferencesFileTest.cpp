// The references sections of a project file: writing after the project, reading, importing.

#include <gtest/gtest.h>

#include "data/ModelData.h"
#include "data/ReferenceList.h"
#include "tests/data/project_file/ErrorLogCapture.h"
#include "tests/data/project_file/FileSizeLimit.h"
#include "tests/data/project_file/WxEnvironment.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// Appends a reference under exactly the given ID, unlike ReferenceList::AddReference, which
// replaces the ID with the next free one.
void AddReference(ReferenceList& list, int id, const wxString& shortText, const wxString& longText)
{
    auto reference = std::make_unique<Reference>();
    reference->ID = id;
    reference->Short = shortText;
    reference->Long = longText;
    list.References.push_back(std::move(reference));
}

struct Link {
    int id;
    const char* fieldName;
    const char* constituentName;  // UTF-8
};

// Compares the links in order. Expected constituent names are UTF-8 bytes converted with FromUTF8,
// so literals can spell accented letters as escapes. A failed size ASSERT returns only from this
// helper, and the test goes on.
void ExpectLinks(const ReferenceList& list, const std::vector<Link>& expected)
{
    ASSERT_EQ(list.ReferenceFields.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "link " << i);
        EXPECT_EQ(list.ReferenceFields[i]->ID, expected[i].id);
        EXPECT_EQ(list.ReferenceFields[i]->FieldName, expected[i].fieldName);
        EXPECT_EQ(list.ReferenceFields[i]->ConstituentName, wxString::FromUTF8(expected[i].constituentName));
    }
}

// This uses EXPECT rather than ASSERT because gtest's ASSERT macros work only in functions
// returning void; after a failed write the test still gets the path.
std::string WriteProject(const TempDir& folder)
{
    const std::string path = folder.file("project.st1");
    const ModelData data(kEditorDataVersion);
    EXPECT_TRUE(data.WriteProjectFile(path));
    return path;
}

// The file of a project whose references 1 and 2 are linked from five fields, three of them the
// segmentation and time step that import leaves to the open project, and one to a deleted reference.
const char* const kOtherProject =
    "<Rivo>\n"
    "<References>\n"
    "<Reference><ID>1</ID><Short>Lyman 1982</Short><Long>Handbook of estimation methods</Long></Reference>\n"
    "<Reference><ID>2</ID><Short>Thomann 1987</Short><Long>Principles of surface water quality</Long></Reference>\n"
    "</References>\n"
    "<ReferenceFields>\n"
    "<Field><ID>1</ID><FieldName>Decay Rate</FieldName><ConstituentName>Benzene</ConstituentName></Field>\n"
    "<Field><ID>2</ID><FieldName>Time Step</FieldName><ConstituentName/></Field>\n"
    "<Field><ID>2</ID><FieldName>Stream Width</FieldName><ConstituentName/></Field>\n"
    "<Field><ID>1</ID><FieldName>Segment Length</FieldName></Field>\n"
    "<Field><ID>1</ID><FieldName>Number of Segments</FieldName></Field>\n"
    "<Field><ID>3</ID><FieldName>Flow Rate</FieldName></Field>\n"
    "</ReferenceFields>\n"
    "</Rivo>\n";

}  // namespace

TEST(ReferencesFile, WrittenAfterTheProjectAndReadBack)
{
    TempDir folder;
    const std::string path = WriteProject(folder);
    ReferenceList written;
    // The ampersand, angle brackets, curly quotes and umlauts check that the texts are escaped on
    // writing and come back unchanged.
    AddReference(written, 4, "Smith & Jones 1990", wxString::FromUTF8("Müller, K. <ed.> “Flüsse”"));
    AddReference(written, 9, "Lee 2001", "");
    written.AddReferenceField(4, "Stream Width", "");
    written.AddReferenceField(9, "Decay Rate", wxString::FromUTF8("Trichloréthylène"));
    // This link to 12 names no reference, yet it is still written and read back.
    written.AddReferenceField(12, "Flow Rate", "");
    ASSERT_TRUE(written.WriteReferences(path));

    const std::string text = ReadTextFile(path);
    // Positions come from a text search: the references must follow the project's UsageLocations
    // element, the fields must follow the references, and both must come before the closing root
    // tag.
    const size_t projectEnd = text.find("<UsageLocations");
    const size_t references = text.find("<References>");
    const size_t fields = text.find("<ReferenceFields>");
    EXPECT_LT(projectEnd, references);
    EXPECT_LT(references, fields);
    EXPECT_LT(fields, text.find("</Rivo>"));
    ModelData project(kEditorDataVersion);
    // The project part must still read back after the sections are added.
    EXPECT_TRUE(project.ReadProjectFile(path, false));

    // Reading appends to the list it is given and keeps the IDs of the file.
    ReferenceList read;
    AddReference(read, 1, "Already there", "");
    // This read does not import, so the file's IDs 4 and 9 are kept. They are appended after the
    // reference already present, so each written one is compared at one index further on.
    ASSERT_TRUE(read.ReadReferences(path, false));
    ASSERT_EQ(read.References.size(), 3u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(read.References[i + 1]->ID, written.References[i]->ID);
        EXPECT_EQ(read.References[i + 1]->Short, written.References[i]->Short);
        EXPECT_EQ(read.References[i + 1]->Long, written.References[i]->Long);
    }
    ExpectLinks(read, {{4, "Stream Width", ""},
                       {9, "Decay Rate", "Trichlor\xC3\xA9thyl\xC3\xA8ne"},
                       {12, "Flow Rate", ""}});
}

TEST(ReferencesFile, ImportRenumbersReferencesAndDropsTheOpenProjectsOwnFields)
{
    TempDir folder;
    const std::string path = folder.file("other.st1");
    WriteTextFile(path, kOtherProject);
    ReferenceList list;
    for (int id = 1; id <= 5; ++id)
        AddReference(list, id, wxString::Format("R%d", id), "");
    // The open project already holds references 1 to 5 and its own Flow Rate link to 3.
    list.AddReferenceField(3, "Flow Rate", "");

    // Traced: the file's references 1 and 2 get IDs 6 and 7, and the Decay Rate and Stream Width
    // links follow them. The Time Step, Segment Length and Number of Segments links are dropped,
    // and so is the file's link to its missing reference 3. That leaves the open project's link to
    // 3 first.
    ASSERT_TRUE(list.ReadReferences(path, true));

    ASSERT_EQ(list.References.size(), 7u);
    EXPECT_EQ(list.References[5]->ID, 6);
    EXPECT_EQ(list.References[5]->Short, "Lyman 1982");
    EXPECT_EQ(list.References[6]->ID, 7);
    EXPECT_EQ(list.References[6]->Long, "Principles of surface water quality");
    ExpectLinks(list, {{3, "Flow Rate", ""}, {6, "Decay Rate", "Benzene"}, {7, "Stream Width", ""}});
}

TEST(ReferencesFile, UnreadableFilesFailSilently)
{
    TempDir folder;
    const std::string wrongRoot = folder.file("wrong.st1");
    WriteTextFile(wrongRoot, "<Project><References/></Project>");
    const std::string notXml = folder.file("text.st1");
    WriteTextFile(notXml, "References: none\n");
    // The paths are a missing file, a file whose root is Project rather than Rivo, text that is
    // not XML, and a folder.
    const std::string paths[] = {folder.file("missing.st1"), wrongRoot, notXml, folder.path()};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        ReferenceList list;
        list.AddReferenceForField("Stream Width", "Smith 1990", "", "");
        ErrorLogCapture log;
        EXPECT_FALSE(list.ReadReferences(path, false));
        EXPECT_FALSE(list.WriteReferences(path));
        // Both reading and writing fail without logging anything and without changing the list.
        EXPECT_TRUE(log.Messages.empty());
        EXPECT_EQ(list.References.size(), 1u);
        EXPECT_EQ(list.ReferenceFields.size(), 1u);
    }
    // The failed write leaves the file with the wrong root byte for byte as it was.
    EXPECT_EQ(ReadTextFile(wrongRoot), "<Project><References/></Project>");
}

// A disk that fills up while the references are added leaves the project just written intact.
TEST(ReferencesFile, AFailedWriteIsReportedAndKeepsTheProject)
{
    TempDir folder;
    const std::string path = WriteProject(folder);
    const std::string project = ReadTextFile(path);
    ReferenceList list;
    list.AddReferenceForField("Stream Width", "Smith 1990", "Smith, J. (1990) Rivers.", "");
    ErrorLogCapture log;
    bool written;
    {
        // The limit is held only inside this block, so reading the file back afterwards is not
        // limited.
        const FileSizeLimit limit(100);
        written = list.WriteReferences(path);
    }
    EXPECT_FALSE(written);
    // Exactly one error is logged: a fixed message, then the path and the system's reason on a
    // second line.
    EXPECT_EQ(log.Messages, std::vector<wxString>{"An error occurred while storing the references.\n" +
                                                  wxString::FromUTF8(path) + ": File too large"});
    // The project written before must be unchanged byte for byte, so the failed write left no
    // partial sections behind.
    EXPECT_EQ(ReadTextFile(path), project);
}

namespace {

// One write of project and references gives the bytes that writing the project and then adding
// its references to the file gave, for every example project with references of its own.
TEST(ProjectWithReferences, OneWriteGivesTheBytesOfTwo)
{
    for (const char* example : {"creek-sorbing-organic.st1", "river-volatile-solvent.st1",
                                "stream-metal-loading.st1"}) {
        SCOPED_TRACE(example);
        const wxString source = wxString::FromUTF8(SourcePath(std::string("examples/") + example));
        ModelData project(kEditorDataVersion);
        ASSERT_TRUE(project.ReadProjectFile(source, false));
        ReferenceList references;
        // This read does not import, so the example's own reference IDs are kept.
        references.ReadReferences(source, false);
        // Two blanks in a row and a tab check that both ways of writing keep whitespace the same.
        AddReference(references, 900, "Two  blanks", "A long citation,\twith a tab.");
        references.AddReferenceField(900, "Time Step", "");
        TempDir folder;
        const wxString twice = wxString::FromUTF8(folder.file("twice.st1"));
        const wxString once = wxString::FromUTF8(folder.file("once.st1"));
        ASSERT_TRUE(project.WriteProjectFile(twice));
        ASSERT_TRUE(references.WriteReferences(twice));
        // Passing the references writes project and references in one go; these bytes must equal
        // those of the two separate writes.
        ASSERT_TRUE(project.WriteProjectFile(once, &references));
        EXPECT_EQ(ReadTextFile(once.utf8_string()), ReadTextFile(twice.utf8_string()));
    }
}

}  // namespace
