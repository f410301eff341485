// The Model menu of the main window: running the model program on the project, its execution
// options, and the way to the results.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <wx/choicdlg.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "data/AtomicFile.h"
#include "data/FileProblem.h"
#include "data/RunFiles.h"
#include "editor/EditorState.h"
#include "editor/FieldTextCheck.h"
#include "editor/Identifiers.h"
#include "editor/ModelProgram.h"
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
void ReportModelOutcome(int exitCode, const wxString& errorFile)
{
    if (exitCode == kModelFailed)
        wxLogError("%s", ModelErrorText(errorFile));
    else if (exitCode == kModelCancelled)
        wxLogError("Model execution cancelled by the user.");
    else if (exitCode != kModelSucceeded)
        wxLogError("The model program ended unexpectedly (exit code %i).", exitCode);
    if (wxFileName::FileExists(errorFile))
        wxRemoveFile(errorFile);
}

// Moves a finished run's results over the project's results file: a rename where both lie on one
// file system, otherwise a copy that replaces the target only once it is whole. The source is
// gone afterwards either way; false, with the target and the system's reason, when the target
// could not be written.
bool MoveResults(const wxString& from, const wxString& to, wxString* problem)
{
    if (std::rename(from.fn_str(), to.fn_str()) == 0)
        return true;
    bool moved = false;
    if (errno == EXDEV) {
        std::ifstream source(from.fn_str().data(), std::ios::binary);
        AtomicFile target(to);
        if (target.Stream()) {
            char buffer[1 << 16];
            while (source.read(buffer, sizeof buffer) || source.gcount() > 0)
                std::fwrite(buffer, 1, static_cast<size_t>(source.gcount()), target.Stream());
        }
        moved = source.is_open() && !source.bad() && target.Commit();
        *problem = source.is_open() ? target.Error() : from + ": " + FileOpenProblem(from);
    } else {
        *problem = to + ": " + wxString::FromUTF8(std::strerror(errno));
    }
    std::remove(from.fn_str());
    return moved;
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
    if (!state_.Project().ValidateInput(true, false))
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
    const int exitCode = RunModelProgramHidden();
    if (state_.ProjectFile() != rememberedPath && !savedForReal) {
        FinishTemporaryRun(exitCode, rememberedPath);
        state_.SetProjectFile(rememberedPath);
        state_.SetNeverSaved(wasNeverSaved);
        state_.SetModified(wasModified);
    }
    return exitCode == kModelSucceeded;
}

// Runs the model program on the project file while every window of the editor is disabled and
// the main window hidden, then reports how the run ended.
int wxMainFrame::RunModelProgramHidden()
{
    const wxString program = ModelProgramPath(state_.ProgramFolderPath());
    if (!wxFileName::IsFileExecutable(program)) {
        wxLogError("The model program %s could not be found.", program);
        return kModelNotStarted;
    }
    int exitCode = kModelNotStarted;
    wxWindowDisabler disabler;
    EnableResults(false);
    Hide();
    runInProgress_ = true;
    try {
        exitCode = RunModelProgram(state_.ProgramFolderPath(), state_.RunFolder(), state_.ProjectFile());
    } catch (...) {
    }
    runInProgress_ = false;
    Show();
    Raise();
    EnableResults(exitCode == kModelSucceeded);
    try {
        ReportModelOutcome(exitCode, ErrorFileOf(state_.ProjectFile()));
    } catch (...) {
    }
    return exitCode;
}

// After a run on the temporary file: successful results move beside the project they belong
// to; an untitled project keeps them in the run folder, where Results finds them.
void wxMainFrame::FinishTemporaryRun(int exitCode, const wxString& rememberedPath)
{
    if (exitCode != kModelSucceeded)
        return;
    const wxString temporaryProject = state_.ProjectFile();
    const wxString temporaryResults = ResultsFileOf(temporaryProject);
    wxString problem;
    if (!rememberedPath.empty() &&
        !MoveResults(temporaryResults, ResultsFileOf(rememberedPath), &problem)) {
        wxLogError("The results of the run could not be stored beside the project.\n%s", problem);
        EnableResults(wxFileName::FileExists(ResultsFileOf(rememberedPath)));
    }
    // The run's mass balance goes with its results.
    for (const char* suffix : {".balance.csv", ".balance-intervals.csv"}) {
        wxFileName from(temporaryProject), to(rememberedPath);
        from.ClearExt();
        to.ClearExt();
        if (!rememberedPath.empty() && wxFileName::FileExists(from.GetFullPath() + suffix) &&
            !MoveResults(from.GetFullPath() + suffix, to.GetFullPath() + suffix, &problem))
            wxLogError("The mass balance of the run could not be stored beside the project.\n%s", problem);
    }
    std::remove(temporaryProject.fn_str());
}

void wxMainFrame::ViewResults()
{
    const wxString project = state_.ProjectFile();
    const wxString results = ResultsFileOf(
        project.empty() ? TemporaryProjectPath(state_.RunFolder()) : project);
    if (state_.IsModified() || NewerThan(project, results)) {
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
    ShowResultsForm(this, state_.Project(), project, state_.RunFolder(), hooks);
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
