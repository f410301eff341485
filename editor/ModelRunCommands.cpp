/*
 * Carries out the Model menu. A run first settles unsaved changes: it either saves through
 * FileCommands or points the project file at a temporary copy in the run folder for the length of
 * the run. It then starts the model program with the editor's windows disabled, and afterwards
 * restores the path and flags. EditorState records whether the shown results came from a temporary
 * run, which decides where the results are read from and how changed inputs are detected.
 */
#include "editor/ModelRunCommands.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <wx/choicdlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "data/RunFiles.h"
#include "editor/EditorState.h"
#include "editor/FieldTextCheck.h"
#include "editor/FileCommands.h"
#include "editor/Identifiers.h"
#include "editor/MainWindow.h"
#include "editor/ModelProgram.h"
#include "editor/RunFeedback.h"
#include "editor/ValidationProblemsDialog.h"
#include "editor/WindowGeometry.h"
#include "help/HelpTopics.h"
#include "results/wxResults.h"

namespace {

// Both questions about unsaved changes before a run are explained on one page of the help.
const char* const kUnsavedChangesTopic = "doc13.htm#execopt";

// The model program could not be started at all.
constexpr int kModelNotStarted = 1;

// The choices are few: show them all instead of a list that scrolls.
void ShowAllChoices(wxSingleChoiceDialog& dialog)
{
    // The dialog's list box gets a minimum height for every row. With two rows of character height
    // 16 that is 2 * (16 + 8) + 6 = 54 pixels, and SetSizeHints then refits the dialog.
    for (wxWindow* child : dialog.GetChildren()) {
        if (auto* list = dynamic_cast<wxListBox*>(child)) {
            const int rows = static_cast<int>(list->GetCount());
            list->SetMinSize(wxSize(list->GetBestSize().x, rows * (list->GetCharHeight() + 8) + 6));
        }
    }
    dialog.GetSizer()->SetSizeHints(&dialog);
}

// A model program that crashed says nothing itself; the user learns at least that it failed.
void ReportModelOutcome(int exitCode, const wxString& errorFile, wxWindow* parent)
{
    // Only a failed run reads the error file. A cancelled run gets its own notice, and any other
    // nonzero code is reported by number.
    if (exitCode == kModelFailed)
        wxLogError("%s", ModelErrorText(errorFile));
    else if (exitCode == kModelCancelled)
        ReportCancelledRun(parent);
    else if (exitCode != kModelSucceeded)
        wxLogError("The model program ended unexpectedly (exit code %i).", exitCode);
    // The error file is removed in every case, so a later run that fails without writing one
    // reports "Unknown error" instead of this run's text.
    if (wxFileName::FileExists(errorFile))
        wxRemoveFile(errorFile);
}

bool NewerThan(const wxString& path, const wxString& other)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path.fn_str().data(), error);
    if (error)
        return false;
    const auto otherTime = std::filesystem::last_write_time(other.fn_str().data(), error);
    return !error && time > otherTime;
}

}  // namespace

ModelRunCommands::ModelRunCommands(EditorState& state, MainWindow& window, FileCommands& files)
    : state_(state), window_(window), parent_(&window.Window()), files_(files)
{
}

ModelRunCommands::SaveChoice ModelRunCommands::ChooseHowToSave()
{
    const ExecutionOptions& options = state_.Options();
    // Automatic saving wins over the temporary file when both options are set. The user is asked
    // only when neither is set, with the temporary file chosen in advance.
    if (options.SaveOnRun)
        return SaveChoice::Save;
    if (options.TempOnRun)
        return SaveChoice::Temporary;
    const wxString choices[] = {"Save input data before running model",
                                "Use a temporary file to save the input data   "};
    wxSingleChoiceDialog dialog(parent_, "Select one of the options below:",
                                "Data has been Modified", WXSIZEOF(choices), choices);
    dialog.SetSelection(1);
    ShowAllChoices(dialog);
    BindHelpKey(&dialog, kUnsavedChangesTopic);
    if (dialog.ShowModal() != wxID_OK)
        return SaveChoice::Cancel;
    return dialog.GetSelection() == 0 ? SaveChoice::Save : SaveChoice::Temporary;
}

// Writes the project alone to the temporary run file, which becomes the project file for the
// length of the run.
bool ModelRunCommands::SaveTemporaryCopy(const wxString& rememberedPath)
{
    // The project file is switched before SaveProject so that the save writes the temporary path;
    // a failed save puts the remembered path back.
    state_.SetProjectFile(TemporaryProjectPath(state_.RunFolder()));
    if (files_.SaveProject(true))
        return true;
    state_.SetProjectFile(rememberedPath);
    return false;
}

bool ModelRunCommands::RunModel()
{
    // Pending field texts and the project's readiness are checked before anything is saved, so a
    // rejected run writes no file.
    if (!FieldTextsAccepted(window_.Book(), parent_))
        return false;
    if (!ProjectReadyToRun(parent_, state_.Project(), window_.Book()))
        return false;
    const wxString rememberedPath = state_.ProjectFile();
    const bool wasModified = state_.IsModified();
    const bool wasNeverSaved = state_.NeverSaved();
    bool savedForReal = false;
    if (wasModified || wasNeverSaved) {
        switch (ChooseHowToSave()) {
        case SaveChoice::Save:
            if (!files_.SaveProject(false))
                return false;
            savedForReal = true;
            break;
        case SaveChoice::Temporary:
            if (!SaveTemporaryCopy(rememberedPath))
                return false;
            break;
        case SaveChoice::Cancel:
            return false;
        }
    }
    const int exitCode = RunModelProgramHidden(RunProjectName(rememberedPath));
    // A temporary run is recognised by the changed project path. savedForReal keeps a real save,
    // even one that changed the path, from counting as temporary.
    const bool temporary = state_.ProjectFile() != rememberedPath && !savedForReal;
    if (temporary) {
        FinishTemporaryRun(exitCode);
        state_.SetProjectFile(rememberedPath);
        // The path and both flags go back to their values from before the copy, so the project
        // still counts as unsaved or modified as it did.
        state_.SetNeverSaved(wasNeverSaved);
        state_.SetModified(wasModified);
    }
    if (exitCode == kModelSucceeded)
        state_.SetTemporaryResults(temporary);
    return exitCode == kModelSucceeded;
}

// Runs the model program on the project file while every window of the editor is disabled
// (the main window stays in view under the progress window), then reports how the run ended.
int ModelRunCommands::RunModelProgramHidden(const wxString& projectName)
{
    const wxString program = ModelProgramPath(state_.ProgramFolderPath());
    // A missing program is reported here, and the function returns before any window is disabled
    // or any status is shown.
    if (!wxFileName::IsFileExecutable(program)) {
        wxLogError("The model program %s could not be found.", program);
        return kModelNotStarted;
    }
    int exitCode = kModelNotStarted;
    // The disabler keeps the editor's windows disabled until this function returns. Events still
    // arrive through the nested wait loop, and runInProgress_ tells their handlers that a run is
    // under way.
    wxWindowDisabler disabler;
    window_.EnableResults(false);
    window_.SetStatus(wxString::Format("Running %s...", projectName));
    runInProgress_ = true;
    const auto started = std::chrono::steady_clock::now();
    // If the run throws, exitCode stays kModelNotStarted, yet the window is still raised and the
    // Results item updated.
    try {
        exitCode = RunModelProgram(state_.ProgramFolderPath(), state_.RunFolder(), state_.ProjectFile(),
                                   projectName);
    } catch (...) {
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    runInProgress_ = false;
    window_.Window().Raise();
    window_.EnableResults(exitCode == kModelSucceeded);
    try {
        ReportModelOutcome(exitCode, ErrorFileOf(state_.ProjectFile()), parent_);
        AnnounceRunEnd(window_, projectName, exitCode, took.count());
    } catch (...) {
    }
    return exitCode;
}

// After a run on the temporary file its results stay in the run folder: they belong to inputs
// that were never saved, so the saved project's own results file is left alone.
void ModelRunCommands::FinishTemporaryRun(int exitCode)
{
    // Only a successful run removes the temporary project file; after a failed one it stays in the
    // run folder.
    if (exitCode == kModelSucceeded)
        std::remove(state_.ProjectFile().fn_str());
}

// The project file whose results are shown: empty for the temporary run's, which the results
// reader then takes from the run folder.
wxString ModelRunCommands::ResultsProject() const
{
    return state_.HasTemporaryResults() ? wxString() : state_.ProjectFile();
}

bool ModelRunCommands::InputChangedSinceResults() const
{
    // Results from a temporary run are judged by the state's own change record, since their input
    // file was removed after that successful run.
    if (state_.HasTemporaryResults())
        return state_.ChangedSinceTemporaryRun();
    const wxString project = ResultsProject();
    const wxString results =
        ResultsFileOf(project.empty() ? TemporaryProjectPath(state_.RunFolder()) : project);
    // Otherwise the inputs count as changed when there are unsaved edits or the project file is
    // newer than its results file, e.g. saved at 10:05 with results from 10:00.
    return state_.IsModified() || NewerThan(project, results);
}

void ModelRunCommands::ViewResults()
{
    if (InputChangedSinceResults()) {
        const int answer = wxMessageBox(
            "The input data has changed since the model was last run. Do you wish to run the "
            "model before viewing the results?",
            "Input Data has Changed", wxYES_NO | wxCANCEL | wxICON_QUESTION, parent_);
        // Yes runs the model first and shows nothing if that run fails; No shows the existing
        // results.
        if (answer == wxCANCEL || (answer == wxYES && !RunModel()))
            return;
    }
    window_.SetStatus("Creating results form...");
    ResultsViewHooks hooks;
    hooks.ShowHelp = [](const wxString& anchor) { ShowHelpTopic(anchor); };
    hooks.SetStatus = [this](const wxString& text) { window_.SetStatus(text); };
    hooks.ProjectPath = state_.ProjectFile();
    hooks.RememberedSize = KeptWindowSize;
    hooks.KeepSize = KeepWindowSize;
    ShowResultsForm(parent_, state_.Project(), ResultsProject(), state_.RunFolder(), hooks);
    window_.SetStatus(wxString());
}

void ModelRunCommands::OnExecutionOptions(wxCommandEvent&)
{
    ExecutionOptions& options = state_.Options();
    const wxString choices[] = {"1.  Automatically save on run",
                                "2.  Save to temporary file on run   ",
                                "3.  Prompt user for action"};
    wxSingleChoiceDialog dialog(parent_,
                                "How should the application handle changes before execution?",
                                "Execution Options", WXSIZEOF(choices), choices, nullptr,
                                wxCHOICEDLG_STYLE | wxRESIZE_BORDER);
    // The flags map to positions 0, 1 and 2 in that order of precedence; confirming sets exactly
    // one of the three flags.
    dialog.SetSelection(options.SaveOnRun ? 0 : options.TempOnRun ? 1 : 2);
    ShowAllChoices(dialog);
    BindHelpKey(&dialog, kUnsavedChangesTopic);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const int choice = dialog.GetSelection();
    options.SaveOnRun = choice == 0;
    options.TempOnRun = choice == 1;
    options.PromptOnRun = choice == 2;
}
