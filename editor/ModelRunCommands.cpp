// The Model menu of the main window: running the model program on the project, its execution
// options, and the way to the results.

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
#include "editor/Identifiers.h"
#include "editor/ModelProgram.h"
#include "editor/RunFeedback.h"
#include "editor/ValidationProblemsDialog.h"
#include "editor/WindowGeometry.h"
#include "editor/wxMainFrame.h"
#include "help/HelpTopics.h"
#include "results/wxResults.h"

namespace {

// The model program could not be started at all.
constexpr int kModelNotStarted = 1;

// The choices are few: show them all instead of a list that scrolls.
void ShowAllChoices(wxSingleChoiceDialog& dialog)
{
    for (wxWindow* child : dialog.GetChildren()) {
        if (auto* list = dynamic_cast<wxListBox*>(child)) {
            const int rows = static_cast<int>(list->GetCount());
            list->SetMinSize(wxSize(list->GetBestSize().x, rows * (list->GetCharHeight() + 8) + 6));
        }
    }
    dialog.GetSizer()->SetSizeHints(&dialog);
}

// A model program that crashed says nothing itself; the user learns at least that it failed.
void ReportModelOutcome(int exitCode, const wxString& errorFile, wxFrame* frame)
{
    if (exitCode == kModelFailed)
        wxLogError("%s", ModelErrorText(errorFile));
    else if (exitCode == kModelCancelled)
        ReportCancelledRun(frame);
    else if (exitCode != kModelSucceeded)
        wxLogError("The model program ended unexpectedly (exit code %i).", exitCode);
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

wxMainFrame::SaveChoice wxMainFrame::ChooseHowToSave()
{
    const ExecutionOptions& options = state_.Options();
    if (options.SaveOnRun)
        return SaveChoice::Save;
    if (options.TempOnRun)
        return SaveChoice::Temporary;
    const wxString choices[] = {"Save input data before running model",
                                "Use a temporary file to save the input data   "};
    wxSingleChoiceDialog dialog(this, "Select one of the options below:", "Data has been Modified",
                                WXSIZEOF(choices), choices);
    dialog.SetSelection(1);
    ShowAllChoices(dialog);
    if (dialog.ShowModal() != wxID_OK)
        return SaveChoice::Cancel;
    return dialog.GetSelection() == 0 ? SaveChoice::Save : SaveChoice::Temporary;
}

// Writes the project alone to the temporary run file, which becomes the project file for the
// length of the run.
bool wxMainFrame::SaveTemporaryCopy(const wxString& rememberedPath)
{
    state_.SetProjectFile(TemporaryProjectPath(state_.RunFolder()));
    if (SaveProject(true))
        return true;
    state_.SetProjectFile(rememberedPath);
    return false;
}

bool wxMainFrame::RunModel()
{
    if (!FieldTextsAccepted(book_, this))
        return false;
    if (!ProjectReadyToRun(this, state_.Project(), book_))
        return false;
    const wxString rememberedPath = state_.ProjectFile();
    const bool wasModified = state_.IsModified();
    const bool wasNeverSaved = state_.NeverSaved();
    bool savedForReal = false;
    if (wasModified || wasNeverSaved) {
        switch (ChooseHowToSave()) {
        case SaveChoice::Save:
            if (!SaveProject(false))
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
    const bool temporary = state_.ProjectFile() != rememberedPath && !savedForReal;
    if (temporary) {
        FinishTemporaryRun(exitCode);
        state_.SetProjectFile(rememberedPath);
        state_.SetNeverSaved(wasNeverSaved);
        state_.SetModified(wasModified);
    }
    if (exitCode == kModelSucceeded)
        state_.SetTemporaryResults(temporary);
    return exitCode == kModelSucceeded;
}

// Runs the model program on the project file while every window of the editor is disabled
// (the main window stays in view under the progress window), then reports how the run ended.
int wxMainFrame::RunModelProgramHidden(const wxString& projectName)
{
    const wxString program = ModelProgramPath(state_.ProgramFolderPath());
    if (!wxFileName::IsFileExecutable(program)) {
        wxLogError("The model program %s could not be found.", program);
        return kModelNotStarted;
    }
    int exitCode = kModelNotStarted;
    wxWindowDisabler disabler;
    EnableResults(false);
    SetStatus(wxString::Format("Running %s...", projectName));
    runInProgress_ = true;
    const auto started = std::chrono::steady_clock::now();
    try {
        exitCode = RunModelProgram(state_.ProgramFolderPath(), state_.RunFolder(), state_.ProjectFile(),
                                   projectName);
    } catch (...) {
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    runInProgress_ = false;
    Raise();
    EnableResults(exitCode == kModelSucceeded);
    try {
        ReportModelOutcome(exitCode, ErrorFileOf(state_.ProjectFile()), this);
        AnnounceRunEnd(*this, projectName, exitCode, took.count());
    } catch (...) {
    }
    return exitCode;
}

// After a run on the temporary file its results stay in the run folder: they belong to inputs
// that were never saved, so the saved project's own results file is left alone.
void wxMainFrame::FinishTemporaryRun(int exitCode)
{
    if (exitCode == kModelSucceeded)
        std::remove(state_.ProjectFile().fn_str());
}

// The project file whose results are shown: empty for the temporary run's, which the results
// reader then takes from the run folder.
wxString wxMainFrame::ResultsProject() const
{
    return state_.HasTemporaryResults() ? wxString() : state_.ProjectFile();
}

bool wxMainFrame::InputChangedSinceResults() const
{
    if (state_.HasTemporaryResults())
        return state_.ChangedSinceTemporaryRun();
    const wxString project = ResultsProject();
    const wxString results =
        ResultsFileOf(project.empty() ? TemporaryProjectPath(state_.RunFolder()) : project);
    return state_.IsModified() || NewerThan(project, results);
}

void wxMainFrame::ViewResults()
{
    if (InputChangedSinceResults()) {
        const int answer = wxMessageBox(
            "The input data has changed since the model was last run. Do you wish to run the "
            "model before viewing the results?",
            "Input Data has Changed", wxYES_NO | wxCANCEL | wxICON_QUESTION, this);
        if (answer == wxCANCEL || (answer == wxYES && !RunModel()))
            return;
    }
    SetStatus("Creating results form...");
    ResultsViewHooks hooks;
    hooks.ShowHelp = [](const wxString& anchor) { ShowHelpTopic(anchor); };
    hooks.SetStatus = [this](const wxString& text) { SetStatus(text); };
    hooks.Chooser = resultsChooser_;
    hooks.ProjectPath = state_.ProjectFile();
    hooks.RememberedSize = KeptWindowSize;
    hooks.KeepSize = KeepWindowSize;
    ShowResultsForm(this, state_.Project(), ResultsProject(), state_.RunFolder(), hooks);
    SetStatus(wxString());
}

void wxMainFrame::OnExecutionOptions(wxCommandEvent&)
{
    ExecutionOptions& options = state_.Options();
    const wxString choices[] = {"1.  Automatically save on run",
                                "2.  Save to temporary file on run   ",
                                "3.  Prompt user for action"};
    wxSingleChoiceDialog dialog(this, "How should the application handle changes before execution?",
                                "Execution Options", WXSIZEOF(choices), choices, nullptr,
                                wxCHOICEDLG_STYLE | wxRESIZE_BORDER);
    dialog.SetSelection(options.SaveOnRun ? 0 : options.TempOnRun ? 1 : 2);
    ShowAllChoices(dialog);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const int choice = dialog.GetSelection();
    options.SaveOnRun = choice == 0;
    options.TempOnRun = choice == 1;
    options.PromptOnRun = choice == 2;
}
