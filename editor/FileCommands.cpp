/*
 * Carries out the File menu on the shared EditorState and MainWindow. Writes to a project file
 * first pass TablesWritable, which refuses tables with empty cells, and the saves then clear the
 * modified and never-saved flags. SaveProjectTo also makes the new path the project's file and
 * adds it to the recent list. Opening reads into a fresh project and swaps it in only after a full
 * read, then enables or shows results depending on whether a results file exists beside it. The
 * menu handlers first offer to save unsaved changes, and a cancel there stops the command.
 */
#include "editor/FileCommands.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "data/FileProblem.h"
#include "data/TableGaps.h"
#include "data/UnitsException.h"
#include "editor/EditorState.h"
#include "editor/ErrorReports.h"
#include "editor/FieldTextCheck.h"
#include "editor/FileChooser.h"
#include "editor/FrameworkCommands.h"
#include "editor/Identifiers.h"
#include "editor/MainWindow.h"
#include "editor/ModelProgram.h"
#include "editor/RecentFileList.h"
#include "results/SavePathChooser.h"

namespace {

const char* const kProjectWildcard = "Rivo Input (*.st1)|*.st1";
const char* const kOpenWildcard = "Rivo Input (*.st1)|*.st1|Rivo Results (*.ac2)|*.ac2";
// Index of the results filter in kOpenWildcard, its second pair.
constexpr int kResultsFilter = 1;

int AskSaveChanges(wxWindow* parent, const wxString& question)
{
    return wxMessageBox(question, "Save Changes", wxYES_NO | wxCANCEL | wxICON_QUESTION, parent);
}

// Recognised by the chosen filter or by the extension with case ignored, so "RUN.AC2" picked under
// the project filter still counts.
bool IsResultsFile(const FileChoice& choice)
{
    return choice.FilterIndex == kResultsFilter ||
           wxFileName(choice.Path).GetExt().Lower() == "ac2";
}

// Example: "dir/run.ac2" maps to "dir/run.st1", the project beside its results.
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

FileCommands::FileCommands(EditorState& state, MainWindow& window,
                           std::function<void()> viewResults)
    : state_(state),
      window_(window),
      parent_(&window.Window()),
      viewResults_(std::move(viewResults)),
      recent_(window.RecentFiles())
{
}

// Offers to save a modified project; false when the user cancels or the save fails.
bool FileCommands::AskToSaveChanges()
{
    // An unmodified project needs no question.
    if (!state_.IsModified())
        return true;
    switch (AskSaveChanges(parent_, "Do you wish to save the changes to the current file?")) {
    case wxYES:
        // Yes saves in full, so a project without a file asks for one, and a cancel there cancels
        // the whole command.
        return SaveProject(false);
    case wxNO:
        return true;
    default:
        // Cancel, or closing the box, stops the command.
        return false;
    }
}

// A table row with an empty cell cannot be written in place: the file would shift its list or
// drop the row without a word. Refused, naming the row and the cell.
bool FileCommands::TablesWritable() const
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

bool FileCommands::WriteProjectAndReferences(const wxString& path)
{
    return TablesWritable() && state_.Project().WriteProjectFile(path, &state_.References());
}

bool FileCommands::SaveProject(bool toTemp)
{
    const wxString path = state_.ProjectFile();
    // A project without a file goes to Save As even for a temporary write, and that path then sets
    // the flags as well.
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
wxString FileCommands::ChooseProjectFileToSave()
{
    const FileChoice choice = window_.Chooser().ChooseFileToSave(
        parent_, "Select a file to save the model input:", kProjectWildcard, state_.ProjectFile());
    // The path is completed only when the user chose one; a cancel gives an empty path.
    return choice.Path.empty() ? wxString() : CompletedProjectPath(parent_, choice.Path);
}

bool FileCommands::SaveProjectAs()
{
    // Checked before the dialog, so the user is not asked for a name that could not then be
    // written.
    if (!TablesWritable())
        return false;
    const wxString path = ChooseProjectFileToSave();
    return !path.empty() && SaveProjectTo(path);
}

// Writes the project and its references to `path`, which becomes the project's file.
bool FileCommands::SaveProjectTo(const wxString& path)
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

void FileCommands::NewProject()
{
    // An empty project and reference list replace the old ones, and results are disabled because
    // no file holds any yet.
    state_.ReplaceProject(EditorState::EmptyProject(), std::make_unique<ReferenceList>());
    state_.SetNeverSaved(true);
    state_.SetProjectFile(wxString());
    state_.SetModified(false);
    window_.EnableResults(false);
}

bool FileCommands::OpenProject(const wxString& path, bool askSave, bool showResults)
{
    if (askSave && !AskToSaveChanges())
        return false;
    // Checked before anything is read. When the window has no book, an empty project is made so
    // there is one to show.
    if (const wxString problem = FileOpenProblem(path); !problem.empty()) {
        wxLogError("The project file %s cannot be opened: %s.", ShortenedForMessage(path),
                   problem);
        if (!window_.Book())
            NewProject();
        return false;
    }
    try {
        // Reads into a new project, so a failure leaves the open one untouched.
        auto project = EditorState::EmptyProject();
        if (!project->ReadProjectFile(path, false)) {
            // The open project stays: replacing it by a half-read one would invite saving
            // that over the user's file.
            wxLogError("The file %s could not be read as a Rivo project.",
                       ShortenedForMessage(path));
            if (!window_.Book())
                NewProject();
            return false;
        }
        auto references = std::make_unique<ReferenceList>();
        references->ReadReferences(path, false);
        // Only after a full read are the project and its references swapped in, then marked as
        // saved under this path.
        state_.ReplaceProject(std::move(project), std::move(references));
        state_.SetNeverSaved(false);
        state_.SetProjectFile(path);
        state_.SetModified(false);
        // Results follow the project now open, whatever the last run was.
        const bool hasResults = wxFileName::FileExists(ResultsFileOf(path));
        window_.EnableResults(hasResults);
        if (hasResults && showResults)
            viewResults_();
        return true;
    } catch (const wxUnitsException&) {
        throw;
    } catch (...) {
        return false;
    }
}

void FileCommands::OnNew(wxCommandEvent&)
{
    if (state_.IsModified()) {
        switch (AskSaveChanges(parent_, "Do you wish to save the changes to the current file?")) {
        case wxYES:
            // Yes writes to the project's file or asks for one, and a failed or cancelled save
            // keeps the current project. The flags are left as they are because NewProject resets
            // them right after.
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

void FileCommands::OnOpen(wxCommandEvent&)
{
    // The save question comes before the file dialog, so a cancel there shows no dialog.
    if (!AskToSaveChanges())
        return;
    const FileChoice choice =
        window_.Chooser().ChooseFileToOpen(parent_, "Select a model input file:", kOpenWildcard);
    if (choice.Path.empty())
        return;
    const bool results = IsResultsFile(choice);
    // Choosing a results file opens the project of the same name beside it and shows its results.
    const wxString project = results ? ProjectOfResults(choice.Path) : choice.Path;
    // Added to the recent list only when the open succeeded.
    if (OpenProject(project, false, results) && recent_)
        recent_->Add(project);
}

void FileCommands::OnSave(wxCommandEvent&)
{
    // Fields whose text the project does not hold as shown are named first, and the user may stop
    // the save there.
    if (!FieldTextsAccepted(window_.Book(), parent_))
        return;
    // A framework project is written to the framework's files, and only a success there clears the
    // flags; SaveProject sets them itself.
    if (!state_.IsFramework()) {
        SaveProject(false);
    } else if (SaveToFramework(state_, true)) {
        state_.SetModified(false);
        state_.SetNeverSaved(false);
    }
}

void FileCommands::OnRecentFile(wxCommandEvent& event)
{
    if (!recent_ || !AskToSaveChanges())
        return;
    // Recent-file menu ids run on from ID_RECENT_FIRST, so the offset is the list index. An id
    // past the list's end is ignored, and so is a negative offset, which wraps to a large index.
    const size_t index = static_cast<size_t>(event.GetId() - ID_RECENT_FIRST);
    if (index >= recent_->Files().size())
        return;
    const wxString path = recent_->Files()[index];
    if (OpenProject(path, false, false))
        recent_->Add(path);
}

// The closing dialogue's save: to the project's own file, or to the file the user names for a
// project that has none; cancelling that question keeps the window open.
bool FileCommands::SaveBeforeClosing()
{
    switch (AskSaveChanges(parent_, "Do you wish to save the changes before exiting?")) {
    case wxYES: {
        // The framework save logs its own failure, and closing goes on either way.
        if (state_.IsFramework()) {
            SaveToFramework(state_, true);
            return true;
        }
        const wxString path =
            state_.ProjectFile().empty() ? ChooseProjectFileToSave() : state_.ProjectFile();
        if (path.empty())
            return false;
        if (WriteProjectAndReferences(path))
            return true;
        // When the write fails, the user chooses between exiting without the save and staying.
        return wxMessageBox("An error occurred while saving the data file. Would you like to exit "
                            "anyway?",
                            "Error Saving Data", wxYES_NO | wxICON_ERROR, parent_) == wxYES;
    }
    case wxNO:
        return true;
    default:
        return false;
    }
}
