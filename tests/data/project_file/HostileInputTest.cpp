// Project and references files built to break their readers: nesting deep enough to exhaust the
// stack, names that are not valid UTF-8.

#include <gtest/gtest.h>

#include "data/ReferenceList.h"
#include "data/XmlNesting.h"
#include "tests/data/project_file/ErrorLogCapture.h"
#include "tests/data/project_file/ProjectText.h"

namespace {

const char* const kLoadingMessage = "An error occurred while loading the data file.";
const char* const kReferencesMessage = "An error occurred while reading the references.";

// A project whose usage location sits `depth` elements down (the root counted).
std::string NestedProject(int depth)
{
    std::string text = "<Rivo><UsageLocations><UsageLocation><LocationName>Intake</LocationName>";
    for (int level = 4; level <= depth; ++level)
        text += "<x>";
    for (int level = 4; level <= depth; ++level)
        text += "</x>";
    return text + "</UsageLocation></UsageLocations></Rivo>\n";
}

TEST(HostileProjectFile, NestingDeeperThanAnyProjectIsRefusedByEveryReader)
{
    // The size that killed the model program: 262 KB, 37,421 levels.
    const std::string deep = NestedProject(37421);
    TempDir folder;
    const std::string path = folder.file("deep.st1");
    WriteTextFile(path, deep);

    for (const bool importing : {false, true}) {
        SCOPED_TRACE(importing ? "importing" : "opening");
        ModelData data(kEditorDataVersion);
        ReferenceList references;
        ErrorLogCapture log;
        EXPECT_FALSE(data.ReadProjectFile(path, importing));
        EXPECT_FALSE(references.ReadReferences(path, importing));
        EXPECT_EQ(log.Messages, (std::vector<wxString>{kLoadingMessage, kReferencesMessage}));
        EXPECT_TRUE(data.UsageLocations.empty());
    }
}

TEST(HostileProjectFile, NestingUpToTheBoundStillReads)
{
    for (const int depth : {kMaxXmlNesting, kMaxXmlNesting + 1}) {
        SCOPED_TRACE(depth);
        ModelData data(kEditorDataVersion);
        ErrorLogCapture log;
        const bool read = ReadProjectText(data, NestedProject(depth));
        EXPECT_EQ(read, depth <= kMaxXmlNesting);
        EXPECT_EQ(data.UsageLocations.size(), read ? 1u : 0u);
        EXPECT_EQ(log.Messages.size(), read ? 0u : 1u);
    }
}

// Forty thousand constituents and references, as a framework file may bring: every one finds its
// match, and the first match in list order wins where a name and an ID point to different ones.
TEST(HostileProjectFile, ALargeImportMatchesLikeTheListOrder)
{
    const int count = 40000;
    ModelData open(kEditorDataVersion);
    ReferenceList references;
    for (int i = 0; i < count; ++i) {
        auto constituent = std::make_unique<Constituent>();
        constituent->ConstituentName = wxString::Format("C%d", i);
        constituent->ConstituentID = wxString::Format("ID%d", i);
        open.Constituents.push_back(std::move(constituent));
        references.References.push_back(std::make_unique<Reference>());
        references.References.back()->ID = i + 1;
        references.AddReferenceField(i + 1, wxString::Format("Field %d", i), "");
    }
    open.Constituents.push_back(std::make_unique<Constituent>());
    open.Constituents.back()->ConstituentName = "C5";  // a second C5: never the one matched

    std::string constituents;
    std::string fileReferences;
    std::string links;
    for (int i = count - 1; i >= 0; --i) {
        const std::string n = std::to_string(i);
        constituents += "<Constituent><ConstituentName>C" + n + "</ConstituentName><HenrysLawConstant>" + n +
                        ".5</HenrysLawConstant></Constituent>";
        fileReferences += "<Reference><ID>" + n + "</ID><Short>s" + n + "</Short></Reference>";
        links += "<Field><ID>" + n + "</ID><FieldName>Kow</FieldName></Field>";
    }
    // Named like the 9th, identified like the 3rd: the 3rd comes first in the list.
    constituents += "<Constituent><ConstituentName>C9</ConstituentName><ConstituentID>ID3</ConstituentID>"
                    "<MolecularWeight>77</MolecularWeight></Constituent>";
    const std::string text = ProjectDocument("<Constituents>" + constituents + "</Constituents><References>" +
                                             fileReferences + "</References><ReferenceFields>" + links +
                                             "</ReferenceFields><FluxData><SolidsFlux/></FluxData>");
    TempDir folder;
    const std::string path = folder.file("import.st1");
    WriteTextFile(path, text);

    ASSERT_TRUE(open.ReadProjectFile(path, true));
    ASSERT_TRUE(references.ReadReferences(path, true));

    for (int i = 0; i < count; ++i)
        ASSERT_EQ(open.Constituents[i]->HenrysLawConstant, i + 0.5) << i;
    EXPECT_EQ(open.Constituents[count]->HenrysLawConstant, Constituent().HenrysLawConstant);
    EXPECT_EQ(open.Constituents[3]->MolecularWeight, 77);
    EXPECT_NE(open.Constituents[9]->MolecularWeight, 77);
    ASSERT_EQ(references.References.size(), 2u * count);
    ASSERT_EQ(references.ReferenceFields.size(), 2u * count);
    // The file's reference i, listed at position count - 1 - i, became ID 2 * count - i, and so did
    // the link to it.
    for (int i = 0; i < count; ++i) {
        const int position = count + (count - 1 - i);
        ASSERT_EQ(references.References[position]->ID, 2 * count - i) << i;
        ASSERT_EQ(references.References[position]->Short, wxString::Format("s%d", i));
        ASSERT_EQ(references.ReferenceFields[position]->ID, 2 * count - i) << i;
    }
}

struct NameBytes {
    const char* label;
    std::string bytes;
    const char* expected;  // the name as read, in UTF-8
};

const NameBytes kNames[] = {
    {"above_U_10FFFF", "A\xF4\x90\x80\x80", "A\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},
    {"surrogate", "B\xED\xA0\x80", "B\xC3\xAD\xC2\xA0\xC2\x80"},
    {"overlong_slash", "C\xC0\xAF", "C\xC3\x80\xC2\xAF"},
    {"five_byte_form", "D\xF8\x88\x80\x80\x80", "D\xC3\xB8\xC2\x88\xC2\x80\xC2\x80\xC2\x80"},
    {"latin_1_from_an_old_file", "Benz\xE8ne", "Benz\xC3\xA8ne"},
    {"valid_utf_8", "Benz\xC3\xA8ne \xF0\x9F\x90\x9F", "Benz\xC3\xA8ne \xF0\x9F\x90\x9F"},
};

class InvalidUtf8Name : public ::testing::TestWithParam<NameBytes> {};

// Every name read can be written back and reads back the same.
TEST_P(InvalidUtf8Name, IsReadAsLatin1AndWrittenBackUnchanged)
{
    const NameBytes& c = GetParam();
    const std::string body = "<Constituents><Constituent><ConstituentName>" + c.bytes +
                             "</ConstituentName><ConstituentFlux/></Constituent></Constituents>";
    ModelData data(kEditorDataVersion);
    ASSERT_TRUE(ReadProjectText(data, ProjectDocument(body)));
    ASSERT_EQ(data.Constituents.size(), 1u);
    const wxString name = data.Constituents[0]->ConstituentName;
    EXPECT_EQ(name, wxString::FromUTF8(c.expected));

    TempDir folder;
    ErrorLogCapture log;
    ASSERT_TRUE(data.WriteProjectFile(folder.file("again.st1")));
    ModelData again(kEditorDataVersion);
    ASSERT_TRUE(again.ReadProjectFile(folder.file("again.st1"), false));
    ASSERT_EQ(again.Constituents.size(), 1u);
    EXPECT_EQ(again.Constituents[0]->ConstituentName, name);
    EXPECT_TRUE(log.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, InvalidUtf8Name, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
