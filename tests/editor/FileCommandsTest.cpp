// New, Open, Save, Save As and closing, through the real files and the questions that guard
// unsaved changes.

#include <csignal>
#include <sys/resource.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "editor/Identifiers.h"
#include "editor/RecentFileList.h"
#include "results/SavePathChooser.h"
#include "tests/editor/EditorFixture.h"
#include "tests/results/ResultsFormExpectation.h"
#include "tests/support/Files.h"

namespace {

// Control identifiers of the time step text box and its units choice on the main window.
constexpr int kTimeStepBox = 10025;
constexpr int kTimeStepUnits = 10026;

class FileCommandsTest : public EditorFixture {
protected:
    wxString TimeStepText() { return Find<wxTextCtrl>(kTimeStepBox)->GetValue(); }
    // Reads the whole file through its UTF-8 path, so the assertions below search the text exactly
    // as it was written.
    static std::string Read(const wxString& path) { return ReadTextFile(path.utf8_string()); }
};

TEST_F(FileCommandsTest, SaveAsThenOpenGivesBackTheValues)
{
    OpenMainWindow();
    // Find<wxWindow> lets Type serve both the text box and the units choice.
    Type(Find<wxWindow>(kTimeStepBox), "0.5");
    Type(Find<wxWindow>(kTimeStepUnits), "day");
    const wxString path = files_.file("saved.st1");
    chooser_->Answer(path);
    Command(ID_SAVE_AS);
    // The chooser records the prompt of each question it answers, so the last message shows which
    // dialog was used.
    EXPECT_EQ(chooser_->Messages().back(), "Select a file to save the model input:");
    const std::string text = Read(path);
    EXPECT_NE(text.find("<TimeStep>0.5</TimeStep>"), std::string::npos);
    EXPECT_NE(text.find("<TimeStepUnits>day</TimeStepUnits>"), std::string::npos);
    EXPECT_NE(text.find("<References"), std::string::npos) << "the references section follows";
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + path);
    EXPECT_FALSE(state_->NeverSaved());

    // New asks nothing here, because the project was just saved. It brings back the default time
    // step of 1 and the untitled title.
    Command(ID_NEW);
    EXPECT_EQ(TimeStepText(), "1");
    EXPECT_EQ(frame_->GetTitle(), "Rivo - New Project");
    EXPECT_TRUE(state_->NeverSaved());

    // The chooser answers Open with the file that Save As wrote, so every value shown afterwards
    // comes from that file.
    chooser_->Answer(path);
    Command(ID_OPEN);
    EXPECT_EQ(chooser_->Messages().back(), "Select a model input file:");
    EXPECT_EQ(TimeStepText(), "0.5");
    EXPECT_EQ(Find<wxChoice>(kTimeStepUnits)->GetStringSelection(), "day");
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + path);
    EXPECT_FALSE(state_->IsModified());
}

TEST_F(FileCommandsTest, SaveWritesToTheOpenFile)
{
    OpenMainWindow();
    const wxString path = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(path, false, false));
    Type(Find<wxWindow>(kTimeStepBox), "0.125");
    Command(ID_SAVE);
    EXPECT_NE(Read(path).find("<TimeStep>0.125</TimeStep>"), std::string::npos);
    EXPECT_FALSE(state_->IsModified());
    // The chooser recorded no prompt, so Save wrote straight to the file the project was opened
    // from.
    EXPECT_TRUE(chooser_->Messages().empty()) << "a titled project is saved without asking";
}

TEST_F(FileCommandsTest, SaveOfNeverSavedProjectAsksForAFileAndCancelKeepsChanges)
{
    OpenMainWindow();
    Type(Find<wxWindow>(kTimeStepBox), "3");
    // The chooser refuses its next question, so Save stops. The project stays modified, which the
    // trailing * in the title shows.
    chooser_->Cancel();
    Command(ID_SAVE);
    EXPECT_EQ(chooser_->Messages().size(), 1u);
    EXPECT_TRUE(state_->IsModified());
    EXPECT_EQ(frame_->GetTitle(), "Rivo - New Project*");
}

// One answer to the Save Changes question. The flags say whether the typed 0.75 reaches the file
// and whether the window's project is replaced.
struct QuestionCase {
    const char* name;
    int answer;
    bool fileWritten;
    bool projectReplaced;
};

class SaveChangesQuestionTest : public FileCommandsTest,
                                public testing::WithParamInterface<QuestionCase> {};

TEST_P(SaveChangesQuestionTest, NewAsksFirst)
{
    const QuestionCase& c = GetParam();
    OpenMainWindow();
    const wxString path = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(path, false, false));
    Type(Find<wxWindow>(kTimeStepBox), "0.75");
    MessageSeen seen;
    wxTEST_DIALOG(Command(ID_NEW), AnswerMessage(c.answer, &seen));
    EXPECT_EQ(seen.Caption, "Save Changes");
    EXPECT_EQ(seen.Message, "Do you wish to save the changes to the current file?");
    // Checks whether the typed value reached the copied file. With No or Cancel, the file keeps
    // its original time step.
    EXPECT_EQ(Read(path).find("<TimeStep>0.75</TimeStep>") != std::string::npos, c.fileWritten);
    EXPECT_EQ(frame_->GetTitle(), c.projectReplaced ? wxString("Rivo - New Project")
                                                    : "Rivo - " + path + "*");
}

TEST_P(SaveChangesQuestionTest, OpenAsksFirst)
{
    const QuestionCase& c = GetParam();
    OpenMainWindow();
    const wxString path = CopyProject("creek.st1");
    const wxString other = CopyProject("other.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(path, false, false));
    Type(Find<wxWindow>(kTimeStepBox), "0.75");
    // An answer is queued only when the open dialog will be reached. With Cancel no file question
    // is asked, and the chooser must not hold an unused answer.
    if (c.projectReplaced)
        chooser_->Answer(other);
    wxTEST_DIALOG(Command(ID_OPEN), AnswerMessage(c.answer));
    EXPECT_EQ(Read(path).find("<TimeStep>0.75</TimeStep>") != std::string::npos, c.fileWritten);
    EXPECT_EQ(frame_->GetTitle(), c.projectReplaced ? "Rivo - " + other : "Rivo - " + path + "*");
}

// Yes saves and then goes on, No goes on without saving, and Cancel does neither. The name becomes
// the test's suffix.
INSTANTIATE_TEST_SUITE_P(SaveAnswers, SaveChangesQuestionTest,
                         testing::Values(QuestionCase{"Yes", wxYES, true, true},
                                         QuestionCase{"No", wxNO, false, true},
                                         QuestionCase{"Cancel", wxCANCEL, false, false}),
                         [](const testing::TestParamInfo<QuestionCase>& info) {
                             return info.param.name;
                         });

TEST_F(FileCommandsTest, OpeningAResultsFileOpensItsProjectAndOffersResults)
{
    OpenMainWindow();
    const wxString project = CopyProject("run.st1");
    WriteTextFile(files_.file("run.ac2"), kDyeResultsText);
    // The chooser returns the results file run.ac2 rather than a project. Open then loads run.st1
    // from the same folder, enables Results, and offers the kinds listed in kDyeResultsText.
    chooser_->Answer(files_.file("run.ac2"), 1);
    std::vector<std::string> offered;
    wxTEST_DIALOG(Command(ID_OPEN), OnResultsForm(&offered));
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + project);
    EXPECT_TRUE(MenuEnabled(ID_RESULTS));
    EXPECT_EQ(offered, (std::vector<std::string>{"Dye", "Suspended Solids"}));
    ASSERT_EQ(frame_->RecentFiles()->Files().size(), 1u);
    // The recent list records the project and not the results file that was chosen.
    EXPECT_EQ(frame_->RecentFiles()->Files()[0], project);
}

TEST_F(FileCommandsTest, MissingFileOrFolderIsReportedByNameAndTheProjectStays)
{
    OpenMainWindow();
    Type(Find<wxWindow>(kTimeStepBox), "4");
    // Each case pairs a path with the system's reason for refusing it. The expected message quotes
    // both and ends with a full stop.
    const struct {
        wxString path;
        const char* reason;
    } cases[] = {
        {files_.file("gone.st1"), "No such file or directory"},
        {files_.path(), "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Counting the errors before each case proves that each failed open reports exactly one
        // error.
        const size_t before = Errors().size();
        EXPECT_FALSE(frame_->Files().OpenProject(c.path, false, false));
        ASSERT_EQ(Errors().size(), before + 1);
        EXPECT_EQ(Errors().back(),
                  "The project file " + c.path.utf8_string() + " cannot be opened: " + c.reason + ".");
        // The typed 4 still shows, so the failed open left the current project in the window.
        EXPECT_EQ(TimeStepText(), "4");
    }
}

TEST_F(FileCommandsTest, FileThatIsNoProjectLeavesTheOpenProjectAlone)
{
    OpenMainWindow();
    const wxString path = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(path, false, false));
    const std::string notes = files_.file("notes.st1");
    // The file has the project extension but holds other text. Opening it fails and keeps
    // creek.st1 with its time step of 0.5.
    WriteTextFile(notes, "shopping list: bread, milk\n");
    EXPECT_FALSE(frame_->Files().OpenProject(notes, false, false));
    EXPECT_FALSE(Errors().empty());
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + path);
    EXPECT_EQ(TimeStepText(), "0.5");
}

TEST_F(FileCommandsTest, ClosingWithCancelKeepsTheWindow)
{
    OpenMainWindow();
    Type(Find<wxWindow>(kTimeStepBox), "4");
    MessageSeen seen;
    // Starting at true ensures that the false result really comes from CloseMainWindow after
    // Cancel.
    bool closed = true;
    wxTEST_DIALOG(closed = CloseMainWindow(), AnswerMessage(wxCANCEL, &seen));
    EXPECT_FALSE(closed);
    EXPECT_EQ(seen.Caption, "Save Changes");
    EXPECT_EQ(seen.Message, "Do you wish to save the changes before exiting?");
}

TEST_F(FileCommandsTest, ClosingWithNoLeavesTheFileAndYesWritesIt)
{
    OpenMainWindow();
    const wxString path = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(path, false, false));
    Type(Find<wxWindow>(kTimeStepBox), "0.2");
    const std::string before = Read(path);
    bool closed = false;
    wxTEST_DIALOG(closed = CloseMainWindow(), AnswerMessage(wxNO));
    EXPECT_TRUE(closed);
    // No closes without writing, so the file matches the text read before closing byte for byte.
    EXPECT_EQ(Read(path), before);

    // The window is opened again to check the other answer: Yes writes 0.2 into the same file.
    OpenMainWindow();
    ASSERT_TRUE(frame_->Files().OpenProject(path, false, false));
    Type(Find<wxWindow>(kTimeStepBox), "0.2");
    wxTEST_DIALOG(closed = CloseMainWindow(), AnswerMessage(wxYES));
    EXPECT_TRUE(closed);
    EXPECT_NE(Read(path).find("<TimeStep>0.2</TimeStep>"), std::string::npos);
}

// "Yes, save" for a project without a file asks for one, as Save does; cancelling that question
// cancels the command, and a name given saves there before the command goes on.
struct UntitledCase {
    const char* name;
    bool closing;  // else New
    // Whether the chooser gives a path or is cancelled when asked where to save.
    bool fileGiven;
};

class UntitledSaveTest : public FileCommandsTest,
                         public testing::WithParamInterface<UntitledCase> {};

TEST_P(UntitledSaveTest, YesAsksForAFile)
{
    const UntitledCase& c = GetParam();
    OpenMainWindow();
    Type(Find<wxWindow>(kTimeStepBox), "4");
    const wxString path = files_.file("kept.st1");
    if (c.fileGiven)
        chooser_->Answer(path);
    else
        chooser_->Cancel();
    bool closed = false;
    if (c.closing) {
        wxTEST_DIALOG(closed = CloseMainWindow(), AnswerMessage(wxYES));
    } else {
        wxTEST_DIALOG(Command(ID_NEW), AnswerMessage(wxYES));
    }
    // Each case asks exactly one file question, the one that follows "Yes, save" for the untitled
    // project.
    EXPECT_EQ(chooser_->Messages().size(), 1u);
    EXPECT_EQ(FileExists(path.utf8_string()), c.fileGiven);
    if (c.fileGiven) {
        EXPECT_NE(Read(path).find("<TimeStep>4</TimeStep>"), std::string::npos);
    }
    if (c.closing) {
        EXPECT_EQ(closed, c.fileGiven);
    } else {
        // After New, the default 1 shows only if the save went through. Otherwise the typed 4 and
        // the modified flag stay.
        EXPECT_EQ(TimeStepText(), c.fileGiven ? "1" : "4");
        EXPECT_EQ(state_->IsModified(), !c.fileGiven);
    }
    if (!c.fileGiven) {
        EXPECT_EQ(frame_->GetTitle(), "Rivo - New Project*");
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, UntitledSaveTest,
                         testing::Values(UntitledCase{"CloseWithFile", true, true},
                                         UntitledCase{"CloseCancelled", true, false},
                                         UntitledCase{"NewWithFile", false, true},
                                         UntitledCase{"NewCancelled", false, false}),
                         [](const testing::TestParamInfo<UntitledCase>& info) {
                             return info.param.name;
                         });

TEST_F(FileCommandsTest, ClosingWhenTheSaveFailsOffersToExitAnyway)
{
    OpenMainWindow();
    Type(Find<wxWindow>(kTimeStepBox), "4");
    // The parent folder does not exist, so the write fails. Two dialogs follow: Yes to saving,
    // then No to exiting anyway, which keeps the window open.
    chooser_->Answer(files_.file("no such folder/kept.st1"));
    MessageSeen failure;
    bool closed = true;
    wxTEST_DIALOG(closed = CloseMainWindow(), AnswerMessage(wxYES), AnswerMessage(wxNO, &failure));
    EXPECT_FALSE(closed);
    EXPECT_EQ(failure.Caption, "Error Saving Data");
    EXPECT_EQ(failure.Message,
              "An error occurred while saving the data file. Would you like to exit anyway?");
    ASSERT_EQ(Errors().size(), 1u);
    // The log entry joins the general message, the path and the system's reason on two lines.
    EXPECT_EQ(Errors()[0], "An error occurred while saving the data file.\n" +
                               files_.file("no such folder/kept.st1") + ": No such file or directory");
}

// Files this process writes may grow to `bytes` and no further while it lives; a write beyond
// fails as on a full disk.
class FileSizeLimit {
public:
    // Records the current limit and ignores SIGXFSZ, so a write past the new limit fails with an
    // error instead of ending the process. The hard limit stays as it was.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Puts back the earlier limit and signal handler, so later tests write without the cap.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

// The disk fills up after the project but before its references: the file Save As would replace
// keeps every byte it had.
TEST_F(FileCommandsTest, FailedSaveAsLeavesTheReplacedFileAsItWas)
{
    OpenMainWindow();
    // 102 long citations make the references far larger than the project part. The assertion below
    // requires at least 1000 extra bytes.
    for (int i = 0; i < 102; ++i)
        state_->References().AddReferenceForField(
            "Time Step", wxString::Format("Author %i", i),
            wxString::Format("Author %i, a long citation of a report on creek sediments.", i), "");
    Type(Find<wxWindow>(kTimeStepBox), "4");
    const wxString alone = files_.file("alone.st1"), whole = files_.file("whole.st1");
    // The two files measure the project alone and the project with its references.
    ASSERT_TRUE(state_->Project().WriteProjectFile(alone));
    ASSERT_TRUE(state_->Project().WriteProjectFile(whole, &state_->References()));
    const size_t projectBytes = Read(alone).size(), wholeBytes = Read(whole).size();
    ASSERT_LT(projectBytes + 1000, wholeBytes);

    const wxString target = CopyProject("creek.st1");
    const std::string before = Read(target);
    chooser_->Answer(target);
    {
        // The limit lies halfway between the two sizes. With 2000 and 12000 bytes, for example, it
        // is 7000: room for the project, but not for its references.
        FileSizeLimit limit((projectBytes + wholeBytes) / 2);
        Command(ID_SAVE_AS);
    }
    // Save As failed partway through writing, yet the file it would replace still has every byte
    // it had before.
    EXPECT_EQ(Read(target), before);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("An error occurred while saving the data file."), std::string::npos);
    // The failed save leaves the project modified and untitled.
    EXPECT_TRUE(state_->IsModified());
    EXPECT_EQ(frame_->GetTitle(), "Rivo - New Project*");

    // Without the limit, the same Save As produces exactly the bytes of the directly written whole
    // file.
    chooser_->Answer(target);
    Command(ID_SAVE_AS);
    EXPECT_EQ(Read(target), Read(whole)) << "one write holds the project and its references";
}

// Save dialogs start beside the project with its name filled in, never in the program's folder
// where the conversion table lies; an untitled project starts in the user's documents or home.
TEST_F(FileCommandsTest, SaveDialogsStartBesideTheProject)
{
    OpenMainWindow();
    const wxString project = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(project, false, false));
    chooser_->Cancel();
    Command(ID_SAVE_AS);
    // Save As suggests the open project's own path to the chooser.
    ASSERT_EQ(chooser_->SuggestedProjects().size(), 1u);
    EXPECT_EQ(chooser_->SuggestedProjects()[0], project);

    // StartOfSaveDialog takes a path and a wildcard filter. The folder is the project's folder,
    // and the name takes the filter's extension, so the .csv filter gives creek.csv.
    const SaveDialogStart beside = StartOfSaveDialog(project, "Rivo Input (*.st1)|*.st1");
    EXPECT_EQ(beside.Folder, wxString::FromUTF8(files_.path()));
    EXPECT_EQ(beside.Name, "creek.st1");
    const SaveDialogStart table =
        StartOfSaveDialog(project, "Comma Separated Values File (*.csv)|*.csv");
    EXPECT_EQ(table.Name, "creek.csv");
    const wxString gone = wxString::FromUTF8(files_.file("gone/creek.st1"));
    // An empty path and a path in a missing folder are both treated as untitled. They start in
    // documents or home, never the working directory, and fill in no name.
    for (const wxString& untitled : {wxString(), gone}) {
        const SaveDialogStart start = StartOfSaveDialog(untitled, "Rivo Input (*.st1)|*.st1");
        EXPECT_TRUE(start.Folder == wxStandardPaths::Get().GetDocumentsDir() ||
                    start.Folder == wxFileName::GetHomeDir())
            << start.Folder;
        EXPECT_NE(start.Folder, wxGetCwd());
        EXPECT_EQ(start.Name, "");
    }
}

TEST_F(FileCommandsTest, SaveAsCompletesABareNameWithTheProjectExtension)
{
    OpenMainWindow();
    Type(Find<wxWindow>(kTimeStepBox), "4");
    // A bare name gets .st1 appended, so only creek.st1 is written.
    chooser_->Answer(files_.file("creek"));
    Command(ID_SAVE_AS);
    const wxString saved = files_.file("creek.st1");
    EXPECT_TRUE(FileExists(saved.utf8_string()));
    EXPECT_FALSE(FileExists(files_.file("creek")));
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + saved);

    // The dialog asked about "creek" only; replacing "creek.st1" is asked here.
    Type(Find<wxWindow>(kTimeStepBox), "5");
    // The chooser again returns the bare name. Replacing the completed creek.st1 is asked about by
    // the editor itself, and No keeps the saved 4 and leaves the project modified.
    chooser_->Answer(files_.file("creek"));
    MessageSeen question;
    wxTEST_DIALOG(Command(ID_SAVE_AS), AnswerMessage(wxNO, &question));
    EXPECT_EQ(question.Message, saved + " already exists.\nDo you want to replace it?");
    EXPECT_NE(Read(saved).find("<TimeStep>4</TimeStep>"), std::string::npos);
    EXPECT_TRUE(state_->IsModified());
}

// Results is enabled only while the open project has a results file: run.st1 with run.ac2 enables
// it, plain.st1 disables it, and New disables it as well.
TEST_F(FileCommandsTest, ResultsFollowTheOpenProject)
{
    OpenMainWindow();
    const wxString withResults = CopyProject("run.st1");
    WriteTextFile(files_.file("run.ac2"), "0.000000,m,6,3.000000,day\r\n");
    const wxString without = CopyProject("plain.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(withResults, false, false));
    EXPECT_TRUE(MenuEnabled(ID_RESULTS));
    ASSERT_TRUE(frame_->Files().OpenProject(without, false, false));
    EXPECT_FALSE(MenuEnabled(ID_RESULTS));
    ASSERT_TRUE(frame_->Files().OpenProject(withResults, false, false));
    Command(ID_NEW);
    EXPECT_FALSE(MenuEnabled(ID_RESULTS));
}

}  // namespace
