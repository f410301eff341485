// Running the real model program from the main window: the save choices, the temporary run
// file, exit codes, the error file and the Results command.

#include <filesystem>
#include <wx/textctrl.h>

#include "editor/Identifiers.h"
#include "tests/editor/EditorFixture.h"
#include "tests/results/ResultsFormExpectation.h"
#include "tests/support/Files.h"

namespace {

namespace fs = std::filesystem;

// The window id of the total-time box on the editor's pages, found through Find<wxWindow> and
// typed into.
constexpr int kTotalTimeBox = 10030;

// The editor and a copy of the model program in a program folder of the test's own, so that the
// run's files (temporary project, error file) land there.
class RunModelTest : public EditorFixture {
protected:
    // The fixture's model program is placed in `program_`, so the temporary project, temp results
    // and error file appear there, where InProgram can check them.
    void SetUp() override
    {
        EditorFixture::SetUp();
        OpenMainWindowWithModel(program_);
    }

    bool InProgram(const char* name) const { return FileExists(program_.file(name)); }
    // Paths are converted to UTF-8 for the file helpers.
    static std::string Read(const wxString& path) { return ReadTextFile(path.utf8_string()); }

    TempDir program_;
};

TEST_F(RunModelTest, SavedProjectRunsInPlaceAndEnablesResults)
{
    const wxString project = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(project, false, false));
    // Results stays disabled until a run has produced results.
    EXPECT_FALSE(MenuEnabled(ID_RESULTS));
    EXPECT_TRUE(frame_->ModelRun().RunModel());
    EXPECT_TRUE(FileExists(files_.file("creek.ac2")));
    EXPECT_TRUE(FileExists(files_.file("creek.balance.csv")));
    EXPECT_TRUE(MenuEnabled(ID_RESULTS));
    EXPECT_TRUE(frame_->IsShown());
    EXPECT_TRUE(frame_->IsEnabled());
    // A saved, unchanged project runs from its own file: no temporary copy and no error file are
    // left in the program folder.
    EXPECT_FALSE(InProgram("temp.st1"));
    EXPECT_FALSE(InProgram("model_error.ste"));
    EXPECT_TRUE(Errors().empty());
}

// A run on the temporary file belongs to inputs that were never saved: its results stay beside
// the temporary file and the saved project keeps its own, so that after exiting without saving
// the project's results still match the project's file.
TEST_F(RunModelTest, TemporaryRunLeavesTheProjectAndItsResultsAsTheyWere)
{
    const wxString project = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(project, false, false));
    ASSERT_TRUE(frame_->ModelRun().RunModel());
    const std::string before = Read(project);
    const std::string resultsBefore = ReadTextFile(files_.file("creek.ac2"));
    const std::string balanceBefore = ReadTextFile(files_.file("creek.balance.csv"));
    // Typing a new total time marks the project modified, so the next run asks how to proceed.
    Type(Find<wxWindow>(kTotalTimeBox), "4");
    ChoiceSeen seen;
    bool succeeded = false;
    // Entry 1 of the "Data has been Modified" choice, which is also the preselected one, runs
    // without saving, so the run goes through the temporary file.
    wxTEST_DIALOG(succeeded = frame_->ModelRun().RunModel(), ChooseEntry(1, &seen));
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(seen.Caption, "Data has been Modified");
    EXPECT_EQ(seen.Preselected, 1);
    EXPECT_EQ(Read(project), before);
    EXPECT_EQ(ReadTextFile(files_.file("creek.ac2")), resultsBefore);
    // The first line of the temporary results carries the total time 4.000000 that was typed, not
    // the saved 3.
    EXPECT_EQ(SplitLines(ReadTextFile(program_.file("temp.ac2")))[0],
              "120.000000,m,7,4.000000,day")
        << "the new total time was run";
    EXPECT_FALSE(InProgram("temp.st1"));
    // The run's mass balance stays with its results; the project keeps its own.
    EXPECT_TRUE(InProgram("temp.balance.csv"));
    EXPECT_EQ(ReadTextFile(files_.file("creek.balance.csv")), balanceBefore);
    // The trailing asterisk shows the project is still unsaved after a temporary run.
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + project + "*");
    EXPECT_TRUE(state_->IsModified());
    EXPECT_TRUE(MenuEnabled(ID_RESULTS));

    // The temporary results are those of the inputs on the pages: shown without a question.
    std::vector<std::string> offered;
    // No question comes before the results form, because the temporary results match the pages.
    wxTEST_DIALOG(Command(ID_RESULTS), OnResultsForm(&offered));
    EXPECT_EQ(state_->Project().Results.TotalTime, 4);

    // A change makes them out of date.
    Type(Find<wxWindow>(kTotalTimeBox), "5");
    MessageSeen question;
    wxTEST_DIALOG(Command(ID_RESULTS), AnswerMessage(wxCANCEL, &question));
    EXPECT_EQ(question.Caption, "Input Data has Changed");

    // Opened again without the changes, the project shows its own results.
    ASSERT_TRUE(frame_->Files().OpenProject(project, false, false));
    wxTEST_DIALOG(Command(ID_RESULTS), OnResultsForm(&offered));
    // After reopening, the saved project's own results (total time 3) are shown, not the temporary
    // run's 4.
    EXPECT_EQ(state_->Project().Results.TotalTime, 3);
}

TEST_F(RunModelTest, SaveChoiceWritesTheProjectFirst)
{
    const wxString project = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(project, false, false));
    Type(Find<wxWindow>(kTotalTimeBox), "4");
    bool succeeded = false;
    // Entry 0 saves the project before the run, so the file holds the new total time and the
    // modified flag is cleared.
    wxTEST_DIALOG(succeeded = frame_->ModelRun().RunModel(), ChooseEntry(0));
    EXPECT_TRUE(succeeded);
    EXPECT_NE(Read(project).find("<TotalTime>4</TotalTime>"), std::string::npos);
    EXPECT_FALSE(state_->IsModified());
    EXPECT_TRUE(FileExists(files_.file("creek.ac2")));
}

TEST_F(RunModelTest, SaveOnRunOptionSavesWithoutAsking)
{
    state_->Options() = ExecutionOptions{true, false, false};
    const wxString project = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(project, false, false));
    Type(Find<wxWindow>(kTotalTimeBox), "4");
    EXPECT_TRUE(frame_->ModelRun().RunModel());
    EXPECT_NE(Read(project).find("<TotalTime>4</TotalTime>"), std::string::npos);
    // The title has no asterisk, so the project was saved before the run.
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + project);
}

TEST_F(RunModelTest, UntitledProjectKeepsItsResultsInTheRunFolder)
{
    state_->Options() = ExecutionOptions{false, true, false};
    // An empty project filled from the fixture file but never given a path, so the run can only
    // use the temporary file.
    auto project = EditorState::EmptyProject();
    ASSERT_TRUE(project->ReadProjectFile(CopyProject("creek.st1"), false));
    state_->ReplaceProject(std::move(project), std::make_unique<ReferenceList>());
    // The pages are rebuilt to show the replaced project before the run reads them.
    frame_->RebuildBook();
    EXPECT_TRUE(frame_->ModelRun().RunModel());
    EXPECT_TRUE(InProgram("temp.ac2"));
    EXPECT_FALSE(InProgram("temp.st1"));
    // Running does not give the untitled project a file name or mark it saved.
    EXPECT_TRUE(state_->ProjectFile().empty());
    EXPECT_TRUE(state_->NeverSaved());
    EXPECT_TRUE(MenuEnabled(ID_RESULTS));
}

TEST_F(RunModelTest, InvalidProjectIsNotRun)
{
    MessageSeen seen;
    bool succeeded = true;
    // The fixture's initial project has no burial velocity, so validation stops the run before any
    // temporary file is written.
    wxTEST_DIALOG(succeeded = frame_->ModelRun().RunModel(), CloseProblems(&seen));
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(seen.Caption, "Invalid Input Parameter");
    EXPECT_EQ(seen.Message,
              "At least one value must be specified for the burial velocity, even if it is zero.");
    EXPECT_FALSE(InProgram("temp.st1"));
    EXPECT_TRUE(frame_->IsShown());
}

TEST_F(RunModelTest, FailedRunShowsTheErrorFileAndRemovesIt)
{
    const wxString project = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(project, false, false));
    // A time-step unit the model program cannot convert; it is saved so the run uses the project
    // file and fails inside the model program.
    state_->Project().TimeStepUnits = "fortnight";
    ASSERT_TRUE(frame_->Files().SaveProject(false));
    EXPECT_FALSE(frame_->ModelRun().RunModel());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(
        Errors()[0].find("A unit conversion error occurred while converting fortnight to day."),
        std::string::npos)
        << Errors()[0];
    // The error file's text reaches Errors() and the file itself is removed afterwards; no results
    // appear and Results stays disabled.
    EXPECT_FALSE(InProgram("model_error.ste"));
    EXPECT_FALSE(MenuEnabled(ID_RESULTS));
    EXPECT_FALSE(FileExists(files_.file("creek.ac2")));
}

TEST_F(RunModelTest, FailedTemporaryRunKeepsItsFilesAndTheFlags)
{
    // With these options a modified project runs through temp.st1 without a question, as the run
    // is called here with no dialog handler.
    state_->Options() = ExecutionOptions{false, true, false};
    const wxString project = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(project, false, false));
    state_->Project().TimeStepUnits = "fortnight";
    state_->SetModified(true);
    EXPECT_FALSE(frame_->ModelRun().RunModel());
    // After a failed temporary run, temp.st1 stays in the program folder, and the project's path
    // and modified flag are unchanged.
    EXPECT_TRUE(InProgram("temp.st1"));
    EXPECT_EQ(state_->ProjectFile(), project);
    EXPECT_TRUE(state_->IsModified());
    EXPECT_FALSE(Errors().empty());
}

TEST_F(RunModelTest, MissingModelProgramIsReported)
{
    // Deleting the model program copy makes the run fail with a message that names the full
    // expected path.
    fs::remove(program_.file("rivomdl"));
    ASSERT_TRUE(frame_->Files().OpenProject(CopyProject("creek.st1"), false, false));
    EXPECT_FALSE(frame_->ModelRun().RunModel());
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0],
              "The model program " + program_.file("rivomdl") + " could not be found.");
    EXPECT_TRUE(frame_->IsShown());
    EXPECT_FALSE(MenuEnabled(ID_RESULTS));
}

TEST_F(RunModelTest, ModelProgramPathWithBlanksAndQuotesIsOneArgument)
{
    // An apostrophe, double quotes, blanks and a leading dash in the folder, and a file name
    // starting with a dash, must all reach the model program as one argument; the results then
    // appear beside the project.
    const std::string folder = files_.file("it's a \"test\" -folder");
    fs::create_directory(folder);
    const std::string path = folder + "/-creek.st1";
    WriteTextFile(path, ReadTextFile(SourcePath("tests/editor/fixtures/creek.st1")));
    ASSERT_TRUE(frame_->Files().OpenProject(wxString::FromUTF8(path), false, false));
    EXPECT_TRUE(frame_->ModelRun().RunModel());
    EXPECT_TRUE(FileExists(folder + "/-creek.ac2"));
}

TEST_F(RunModelTest, ResultsOfAChangedProjectOfferARunFirst)
{
    const wxString project = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(project, false, false));
    ASSERT_TRUE(frame_->ModelRun().RunModel());
    Type(Find<wxWindow>(kTotalTimeBox), "4");
    MessageSeen question;
    wxTEST_DIALOG(Command(ID_RESULTS), AnswerMessage(wxCANCEL, &question));
    EXPECT_EQ(question.Caption, "Input Data has Changed");
    EXPECT_EQ(question.Message, "The input data has changed since the model was last run. Do you "
                                "wish to run the model before viewing the results?");

    std::vector<std::string> offered;
    // The dialogs are answered in order: Yes to run first, entry 1 to run the changed inputs
    // without saving, then the results form.
    wxTEST_DIALOG(Command(ID_RESULTS), AnswerMessage(wxYES), ChooseEntry(1),
                  OnResultsForm(&offered));
    EXPECT_FALSE(offered.empty()) << "the results form shows the new results";
    EXPECT_EQ(state_->Project().Results.TotalTime, 4) << "the model ran again";
}

}  // namespace
