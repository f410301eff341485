// Malformed, hostile and huge project files, and files that cannot be written.

#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/data/project_file/ErrorLogCapture.h"
#include "tests/data/project_file/FileSizeLimit.h"
#include "tests/data/project_file/ProjectText.h"

namespace {

// Each failing read must log exactly this one message; a failed save adds a line with the path and
// the system's reason.
const char* const kLoadingMessage = "An error occurred while loading the data file.";
const char* const kSavingMessage = "An error occurred while saving the data file.";

using PathMaker = std::function<std::string(const TempDir&)>;

// Content is captured by value because the lambdas live in the static case table and run long
// after this call.
PathMaker FileWith(const std::string& content)
{
    return [content](const TempDir& folder) {
        const std::string path = folder.file("project.st1");
        WriteTextFile(path, content);
        return path;
    };
}

PathMaker Project(const std::string& body)
{
    return FileWith(ProjectDocument(body));
}

// The name is never created, so opening it fails.
std::string MissingFile(const TempDir& folder)
{
    return folder.file("missing.st1");
}

std::string FolderItself(const TempDir& folder)
{
    // A path that exists but is a directory.
    return folder.path();
}

void ExpectUnchanged(const ModelData& data)
{
    // The values the test expects of a fresh ModelData(kEditorDataVersion); a load that fails
    // before reading anything must leave all of them.
    EXPECT_EQ(data.TimeStep, 1.0);
    EXPECT_EQ(data.Version, kEditorDataVersion);
    EXPECT_TRUE(data.ResultsPath.empty());
    EXPECT_TRUE(data.Constituents.empty());
}

struct BadInputCase {
    const char* name;
    PathMaker makePath;
    // Passed as the second argument of ReadProjectFile; with it set, a missing water loading is
    // accepted.
    bool importing;
    bool result;
    const char* message;  // null: nothing reported
    // Runs on the data after every case, whether reading succeeded or not.
    std::function<void(const ModelData&)> check;
};

// An empty element such as <SolidsFlux/> is accepted, but an element missing altogether fails the
// load with kLoadingMessage and keeps what was read before it.
const BadInputCase kCases[] = {
    {"missing file", MissingFile, false, false, nullptr, ExpectUnchanged},
    {"a folder", FolderItself, false, false, nullptr, ExpectUnchanged},
    {"empty file", FileWith(""), false, false, nullptr, ExpectUnchanged},
    {"not XML", FileWith("TimeStep = 5\n"), false, false, nullptr, ExpectUnchanged},
    {"truncated XML", FileWith("<Rivo>\n<ModelParameters>\n<TimeStep>5</TimeStep>\n"), false, false, nullptr,
     ExpectUnchanged},
    {"wrong root", FileWith("<Project><ModelParameters><TimeStep>5</TimeStep></ModelParameters></Project>"),
     false, false, nullptr, ExpectUnchanged},
    {"non-numeric values read as 0",
     Project("<ModelParameters><TimeStep>abc</TimeStep><NumberOfSegments>x12</NumberOfSegments>"
             "<TotalTime>NaN</TotalTime><SegmentLength>inf</SegmentLength></ModelParameters>"),
     false, true, nullptr,
     [](const ModelData& data) {
         // Text that is not a finite number, NaN and inf included, reads as 0 and the load still
         // succeeds.
         EXPECT_EQ(data.TimeStep, 0.0);
         EXPECT_EQ(data.NumberOfSegments, 0);
         EXPECT_EQ(data.TotalTime, 0.0);
         EXPECT_EQ(data.SegmentLength, 0.0);
     }},
    {"extreme numbers", Project("<ModelParameters><TimeStep>1e308</TimeStep><TotalTime>-0</TotalTime>"
                                "<NumberOfSegments>99999999999</NumberOfSegments></ModelParameters>"),
     false, true, nullptr,
     [](const ModelData& data) {
         EXPECT_EQ(data.TimeStep, 1e308);
         EXPECT_EQ(data.TotalTime, 0.0);
         // -0 compares equal to 0.0, so signbit shows that the sign was kept.
         EXPECT_TRUE(std::signbit(data.TotalTime));
         // 99999999999 lies above the int range and is clamped to its maximum, 2147483647.
         EXPECT_EQ(data.NumberOfSegments, 2147483647);
     }},
    {"a velocity list missing",
     Project("<ModelParameters><TimeStep>5</TimeStep></ModelParameters>"
             "<VelocityData><VelocityDistanceUnits>ft</VelocityDistanceUnits>"
             "<VelocityDistances><Distance>1</Distance></VelocityDistances>"
             "<SettlingVelocities><Velocity>2</Velocity></SettlingVelocities>"
             "<ResuspensionVelocities/></VelocityData>"),
     false, false, kLoadingMessage,
     [](const ModelData& data) {
         // What was read before the failure stays.
         EXPECT_EQ(data.TimeStep, 5.0);
         EXPECT_EQ(data.VelocityDistanceUnits, "ft");
         EXPECT_EQ(data.VelocityDistances, std::vector<double>{1});
         EXPECT_EQ(data.SettlingVelocities, std::vector<double>{2});
         EXPECT_TRUE(data.ResultsPath.empty());
     }},
    {"water loading missing", Project("<FluxData><SolidsFlux/></FluxData>"), false, false, kLoadingMessage,
     [](const ModelData&) {}},
    {"water loading missing on import", Project("<FluxData><SolidsFlux><Flux>1, 2</Flux></SolidsFlux></FluxData>"),
     true, true, nullptr, [](const ModelData& data) { EXPECT_EQ(data.SolidsFlux.size(), 1u); }},
    {"solids loading missing on import", Project("<FluxData><WaterFlux/></FluxData>"), true, false,
     kLoadingMessage, [](const ModelData&) {}},
    {"a constituent's loading missing",
     Project("<Constituents><Constituent><ConstituentName>A</ConstituentName><ConstituentFlux/></Constituent>"
             "<Constituent><ConstituentName>B</ConstituentName></Constituent></Constituents>"),
     false, false, kLoadingMessage,
     [](const ModelData& data) {
         // A was read with its empty loading; B, which has none, stopped the load before it was
         // added.
         ASSERT_EQ(data.Constituents.size(), 1u);
         EXPECT_EQ(data.Constituents[0]->ConstituentName, "A");
     }},
};

}  // namespace

TEST(ProjectFileBadInput, GivesTheDocumentedResultAndMessage)
{
    for (const BadInputCase& test : kCases) {
        SCOPED_TRACE(test.name);
        // Each case gets a new folder, data object and log capture, so no file or message carries
        // over.
        TempDir folder;
        const std::string path = test.makePath(folder);
        ModelData data(kEditorDataVersion);
        ErrorLogCapture log;
        EXPECT_EQ(data.ReadProjectFile(path, test.importing), test.result);
        if (test.message)
            EXPECT_EQ(log.Messages, std::vector<wxString>{test.message});
        else
            EXPECT_TRUE(log.Messages.empty()) << log.Messages.front();
        test.check(data);
    }
}

TEST(ProjectFileBadInput, AHundredThousandConstituentsRead)
{
    // Checks that size alone does not stop the reader; the last name, C99999, shows the list ends
    // where the text does.
    const int count = 100000;
    std::string text = "<Rivo>\n<Constituents>\n";
    for (int i = 0; i < count; ++i) {
        text += "<Constituent><ConstituentName>C" + std::to_string(i) +
                "</ConstituentName><ConstituentFlux><Flux>0,1</Flux></ConstituentFlux></Constituent>\n";
    }
    text += "</Constituents>\n</Rivo>\n";

    ModelData data(kEditorDataVersion);
    ASSERT_TRUE(ReadProjectText(data, text));
    ASSERT_EQ(data.Constituents.size(), static_cast<size_t>(count));
    EXPECT_EQ(data.Constituents.back()->ConstituentName, "C99999");
    // One Flux element gives one entry.
    EXPECT_EQ(data.Constituents.back()->ConstituentFlux.size(), 1u);
}

// A failed write names the file and the system's reason and leaves the file it would have
// replaced exactly as it was.
TEST(ProjectFileBadInput, WriteFailuresAreReportedAndKeepTheOldFile)
{
    TempDir folder;
    const ModelData data(kEditorDataVersion);
    // Larger than the 100-byte limit below, so a write that truncated the file in place would show
    // at the check after the loop.
    const std::string older = "<Rivo><Version>1.0</Version>" + std::string(5000, ' ') + "</Rivo>\n";
    const struct {
        const char* name;
        std::string path;
        rlim_t sizeLimit;
        const char* reason;
    } cases[] = {
        {"folder missing", folder.file("no/such/folder/project.st1"), RLIM_INFINITY,
         "No such file or directory"},
        {"a folder in the way", folder.path(), RLIM_INFINITY, "Is a directory"},
        {"disk full while writing", folder.file("full.st1"), 100, "File too large"},
    };
    WriteTextFile(folder.file("full.st1"), older);
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        ErrorLogCapture log;
        bool written;
        {
            // The limit is lifted at the block's end, before the log and the file are checked.
            const FileSizeLimit limit(test.sizeLimit);
            written = data.WriteProjectFile(test.path);
        }
        EXPECT_FALSE(written);
        ASSERT_EQ(log.Messages.size(), 1u);
        // Exact form: the saving message, a newline, the path, a colon and space, and the reason.
        EXPECT_EQ(log.Messages[0],
                  wxString(kSavingMessage) + "\n" + wxString::FromUTF8(test.path) + ": " + test.reason);
    }
    EXPECT_EQ(ReadTextFile(folder.file("full.st1")), older);
    // full.st1 is the only entry: the failing paths created nothing, and the size-limited write
    // left no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1) << "no temporary file is left behind";
}
