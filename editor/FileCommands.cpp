// The File menu of the main window: new, open, save, save as and the recent files, and the
// questions that protect unsaved changes.

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "data/FileProblem.h"
#include "data/TableGaps.h"
#include "data/UnitsException.h"
#include "editor/EditorState.h"
#include "editor/ErrorReports.h"
#include "editor/FieldTextCheck.h"
#include "editor/Identifiers.h"
#include "editor/ModelProgram.h"
#include "editor/RecentFileList.h"
#include "editor/wxMainFrame.h"
#include "results/SavePathChooser.h"

namespace {

const char* const kProjectWildcard = "Rivo Input (*.st1)|*.st1";
const char* const kOpenWildcard = "Rivo Input (*.st1)|*.st1|Rivo Results (*.ac2)|*.ac2";
constexpr int kResultsFilter = 1;

int AskSaveChanges(wxWindow* parent, const wxString& question)
{
    return wxMessageBox(question, "Save Changes", wxYES_NO | wxCANCEL | wxICON_QUESTION, parent);
}

bool IsResultsFile(const FileChoice& choice)
{
    return choice.FilterIndex == kResultsFilter ||
           wxFileName(choice.Path).GetExt().Lower() == "ac2";
}

wxString ProjectOfResults(const wxString& resultsPath)
{
    const wxFileName results(resultsPath);
    return results.GetPathWithSep() + results.GetName() + ".st1";
}

// A bare name typed into the save dialog gets the project extension, so that Open lists the file.
wxString CompletedProjectPath(wxWindow* parent, const wxString& typed)
{
    return CompletedSavePath(parent, typed, ".st1", "Rivo - Save As");
}

}  // namespace

// Offers to save a modified project; false when the user cancels or the save fails.
bool wxMainFrame::AskToSaveChanges()
{
    if (!state_.IsModified())
        return true;
    switch (AskSaveChanges(this, "Do you wish to save the changes to the current file?")) {
    case wxYES:
        return SaveProject(false);
    case wxNO:
        return true;
    default:
        return false;
    }
}

// A table row with an empty cell cannot be written in place: the file would shift its list or
// drop the row without a word. Refused, naming the row and the cell.
bool wxMainFrame::TablesWritable() const
{
    const ModelData& project = state_.Project();
    if (const auto gap = FirstVelocityTableGap(project)) {
        wxLogError("%s", VelocityTableGapMessage(*gap));
        return false;
    }
    if (const auto gap = FirstLoadingTableGap(project)) {
        wxLogError("%s", LoadingTableGapMessage(*gap));
        return false;
    }
    return true;
}

bool wxMainFrame::WriteProjectAndReferences(const wxString& path)
{
    return TablesWritable() && state_.Project().WriteProjectFile(path, &state_.References());
}

bool wxMainFrame::SaveProject(bool toTemp)
{
    const wxString path = state_.ProjectFile();
    if (path.empty())
        return SaveProjectAs();
    if (toTemp)
        return TablesWritable() && state_.Project().WriteProjectFile(path);
    if (!WriteProjectAndReferences(path))
        return false;
    state_.SetModified(false);
    state_.SetNeverSaved(false);
    return true;
}

// The file a never-saved project is to be written to; empty when the user cancels.
wxString wxMainFrame::ChooseProjectFileToSave()
{
    const FileChoice choice = chooser_->ChooseFileToSave(
        this, "Select a file to save the model input:", kProjectWildcard, state_.ProjectFile());
    return choice.Path.empty() ? wxString() : CompletedProjectPath(this, choice.Path);
}

bool wxMainFrame::SaveProjectAs()
{
    if (!TablesWritable())
        return false;
    const wxString path = ChooseProjectFileToSave();
    return !path.empty() && SaveProjectTo(path);
}

// Writes the project and its references to `path`, which becomes the project's file.
bool wxMainFrame::SaveProjectTo(const wxString& path)
{
    if (!WriteProjectAndReferences(path))
        return false;
    state_.SetProjectFile(path);
    state_.SetModified(false);
    state_.SetNeverSaved(false);
    if (recent_)
        recent_->Add(path);
    return true;
}

void wxMainFrame::NewProject()
{
    state_.ReplaceProject(EditorState::EmptyProject(), std::make_unique<ReferenceList>());
    state_.SetNeverSaved(true);
    state_.SetProjectFile(wxString());
    state_.SetModified(false);
    EnableReferenceEditing(false);
    EnableResults(false);
}

bool wxMainFrame::OpenProject(const wxString& path, bool askSave, bool showResults)
{
    if (askSave && !AskToSaveChanges())
        return false;
    if (const wxString problem = FileOpenProblem(path); !problem.empty()) {
        wxLogError("The project file %s cannot be opened: %s.", ShortenedForMessage(path),
                   problem);
        if (!book_)
            NewProject();
        return false;
    }
    try {
        auto project = EditorState::EmptyProject();
        if (!project->ReadProjectFile(path, false)) {
            // The open project stays: replacing it by a half-read one would invite saving
            // that over the user's file.
            wxLogError("The file %s could not be read as a Rivo project.",
                       ShortenedForMessage(path));
            if (!book_)
                NewProject();
            return false;
        }
        auto references = std::make_unique<ReferenceList>();
        references->ReadReferences(path, false);
        state_.ReplaceProject(std::move(project), std::move(references));
        state_.SetNeverSaved(false);
        state_.SetProjectFile(path);
        state_.SetModified(false);
        EnableReferenceEditing(false);
        // Results follow the project now open, whatever the last run was.
        const bool hasResults = wxFileName::FileExists(ResultsFileOf(path));
        EnableResults(hasResults);
        if (hasResults && showResults)
            ViewResults();
        return true;
    } catch (const wxUnitsException&) {
        throw;
    } catch (...) {
        return false;
    }
}

void wxMainFrame::OnNew(wxCommandEvent&)
{
    if (state_.IsModified()) {
        switch (AskSaveChanges(this, "Do you wish to save the changes to the current file?")) {
        case wxYES:
            if (state_.ProjectFile().empty() ? !SaveProjectAs()
                                             : !WriteProjectAndReferences(state_.ProjectFile()))
                return;
            break;
        case wxNO:
            break;
        default:
            return;
        }
    }
    NewProject();
}

void wxMainFrame::OnOpen(wxCommandEvent&)
{
    if (!AskToSaveChanges())
        return;
    const FileChoice choice =
        chooser_->ChooseFileToOpen(this, "Select a model input file:", kOpenWildcard);
    if (choice.Path.empty())
        return;
    const bool results = IsResultsFile(choice);
    const wxString project = results ? ProjectOfResults(choice.Path) : choice.Path;
    if (OpenProject(project, false, results) && recent_)
        recent_->Add(project);
}

void wxMainFrame::OnSave(wxCommandEvent&)
{
    if (!FieldTextsAccepted(book_, this))
        return;
    if (!state_.IsFramework()) {
        SaveProject(false);
    } else if (SaveToFramework(true)) {
        state_.SetModified(false);
        state_.SetNeverSaved(false);
    }
}

void wxMainFrame::OnRecentFile(wxCommandEvent& event)
{
    if (!recent_ || !AskToSaveChanges())
        return;
    const size_t index = static_cast<size_t>(event.GetId() - ID_RECENT_FIRST);
    if (index >= recent_->Files().size())
        return;
    const wxString path = recent_->Files()[index];
    if (OpenProject(path, false, false))
        recent_->Add(path);
}

// The closing dialogue's save: to the project's own file, or to the file the user names for a
// project that has none; cancelling that question keeps the window open.
bool wxMainFrame::SaveBeforeClosing()
{
    switch (AskSaveChanges(this, "Do you wish to save the changes before exiting?")) {
    case wxYES: {
        if (state_.IsFramework()) {
            SaveToFramework(true);
            return true;
        }
        const wxString path =
            state_.ProjectFile().empty() ? ChooseProjectFileToSave() : state_.ProjectFile();
        if (path.empty())
            return false;
        if (WriteProjectAndReferences(path))
            return true;
        return wxMessageBox("An error occurred while saving the data file. Would you like to exit "
                            "anyway?",
                            "Error Saving Data", wxYES_NO | wxICON_ERROR, this) == wxYES;
    }
    case wxNO:
        return true;
    default:
        return false;
    }
}
