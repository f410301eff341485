// New, Open, Save, Save As and closing, through the real files and the questions that guard
// unsaved changes.

#include <wx/choice.h>
#include <wx/textctrl.h>

#include "editor/Identifiers.h"
#include "editor/RecentFileList.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/Files.h"

namespace {

constexpr int kTimeStepBox = 10025;
constexpr int kTimeStepUnits = 10026;

class FileCommandsTest : public EditorFixture {
protected:
    wxString TimeStepText() { return Find<wxTextCtrl>(kTimeStepBox)->GetValue(); }
    static std::string Read(const wxString& path) { return ReadTextFile(path.utf8_string()); }
};

TEST_F(FileCommandsTest, SaveAsThenOpenGivesBackTheValues)
{
    OpenMainWindow();
    Type(Find<wxWindow>(kTimeStepBox), "0.5");
    Type(Find<wxWindow>(kTimeStepUnits), "day");
    const wxString path = files_.file("saved.st1");
    chooser_->Answer(path);
    Command(ID_SAVE_AS);
    EXPECT_EQ(chooser_->Messages().back(), "Select a file to save the model input:");
    const std::string text = Read(path);
    EXPECT_NE(text.find("<TimeStep>0.5</TimeStep>"), std::string::npos);
    EXPECT_NE(text.find("<TimeStepUnits>day</TimeStepUnits>"), std::string::npos);
    EXPECT_NE(text.find("<References"), std::string::npos) << "the references section follows";
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + path);
    EXPECT_FALSE(state_->NeverSaved());

    Command(ID_NEW);
    EXPECT_EQ(TimeStepText(), "1");
    EXPECT_EQ(frame_->GetTitle(), "Rivo - New Project");
    EXPECT_TRUE(state_->NeverSaved());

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
    ASSERT_TRUE(frame_->OpenProject(path, false, false));
    Type(Find<wxWindow>(kTimeStepBox), "0.125");
    Command(ID_SAVE);
    EXPECT_NE(Read(path).find("<TimeStep>0.125</TimeStep>"), std::string::npos);
    EXPECT_FALSE(state_->IsModified());
    EXPECT_TRUE(chooser_->Messages().empty()) << "a titled project is saved without asking";
}

TEST_F(FileCommandsTest, SaveOfNeverSavedProjectAsksForAFileAndCancelKeepsChanges)
{
    OpenMainWindow();
    Type(Find<wxWindow>(kTimeStepBox), "3");
    chooser_->Cancel();
    Command(ID_SAVE);
    EXPECT_EQ(chooser_->Messages().size(), 1u);
    EXPECT_TRUE(state_->IsModified());
    EXPECT_EQ(frame_->GetTitle(), "Rivo - New Project*");
}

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
    ASSERT_TRUE(frame_->OpenProject(path, false, false));
    Type(Find<wxWindow>(kTimeStepBox), "0.75");
    MessageSeen seen;
    wxTEST_DIALOG(Command(ID_NEW), AnswerMessage(c.answer, &seen));
    EXPECT_EQ(seen.Caption, "Save Changes");
    EXPECT_EQ(seen.Message, "Do you wish to save the changes to the current file?");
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
    ASSERT_TRUE(frame_->OpenProject(path, false, false));
    Type(Find<wxWindow>(kTimeStepBox), "0.75");
    if (c.projectReplaced)
        chooser_->Answer(other);
    wxTEST_DIALOG(Command(ID_OPEN), AnswerMessage(c.answer));
    EXPECT_EQ(Read(path).find("<TimeStep>0.75</TimeStep>") != std::string::npos, c.fileWritten);
    EXPECT_EQ(frame_->GetTitle(), c.projectReplaced ? "Rivo - " + other : "Rivo - " + path + "*");
}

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
    WriteTextFile(files_.file("run.ac2"), "0.000000,m,6,3.000000,day\r\n");
    chooser_->Answer(files_.file("run.ac2"), 1);
    MessageSeen seen;
    wxTEST_DIALOG(Command(ID_OPEN), AnswerMessage(wxOK, &seen));
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + project);
    EXPECT_TRUE(MenuEnabled(ID_RESULTS));
    EXPECT_EQ(seen.Message, "Viewing results is not available in this version of Rivo.");
    ASSERT_EQ(frame_->RecentFiles()->Files().size(), 1u);
    EXPECT_EQ(frame_->RecentFiles()->Files()[0], project);
}

TEST_F(FileCommandsTest, MissingFileIsReportedAndTheProjectStays)
{
    OpenMainWindow();
    Type(Find<wxWindow>(kTimeStepBox), "4");
    EXPECT_FALSE(frame_->OpenProject(files_.file("gone.st1"), false, false));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "The input file does not exist in the same directory. This file must "
                           "exist in order to view the results properly.");
    EXPECT_EQ(TimeStepText(), "4");
}

TEST_F(FileCommandsTest, FileThatIsNoProjectLeavesTheOpenProjectAlone)
{
    OpenMainWindow();
    const wxString path = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->OpenProject(path, false, false));
    const std::string notes = files_.file("notes.st1");
    WriteTextFile(notes, "shopping list: bread, milk\n");
    EXPECT_FALSE(frame_->OpenProject(notes, false, false));
    EXPECT_FALSE(Errors().empty());
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + path);
    EXPECT_EQ(TimeStepText(), "0.5");
}

TEST_F(FileCommandsTest, ClosingWithCancelKeepsTheWindow)
{
    OpenMainWindow();
    Type(Find<wxWindow>(kTimeStepBox), "4");
    MessageSeen seen;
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
    ASSERT_TRUE(frame_->OpenProject(path, false, false));
    Type(Find<wxWindow>(kTimeStepBox), "0.2");
    const std::string before = Read(path);
    bool closed = false;
    wxTEST_DIALOG(closed = CloseMainWindow(), AnswerMessage(wxNO));
    EXPECT_TRUE(closed);
    EXPECT_EQ(Read(path), before);

    OpenMainWindow();
    ASSERT_TRUE(frame_->OpenProject(path, false, false));
    Type(Find<wxWindow>(kTimeStepBox), "0.2");
    wxTEST_DIALOG(closed = CloseMainWindow(), AnswerMessage(wxYES));
    EXPECT_TRUE(closed);
    EXPECT_NE(Read(path).find("<TimeStep>0.2</TimeStep>"), std::string::npos);
}

TEST_F(FileCommandsTest, ClosingAnUntitledProjectWithYesOffersToExitAnyway)
{
    OpenMainWindow();
    Type(Find<wxWindow>(kTimeStepBox), "4");
    MessageSeen failure;
    bool closed = true;
    wxTEST_DIALOG(closed = CloseMainWindow(), AnswerMessage(wxYES), AnswerMessage(wxNO, &failure));
    EXPECT_FALSE(closed);
    EXPECT_EQ(failure.Caption, "Error Saving Data");
    EXPECT_EQ(failure.Message,
              "An error occurred while saving the data file. Would you like to exit anyway?");
}

}  // namespace
