/*
 * Writes the project to the framework's files and handles the framework-mode commands for
 * importing inputs and for saving before exit. SaveToFramework builds a FrameworkLink from the
 * stored framework arguments and reports a failure only when asked. The import removes the pages,
 * reads into the open project, and rebuilds the book on each way out, including when a unit error
 * is rethrown.
 */
#include "editor/FrameworkCommands.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/window.h>

#include "data/UnitsException.h"
#include "editor/EditorState.h"
#include "editor/FileChooser.h"
#include "editor/MainWindow.h"
#include "framework/FrameworkLink.h"

namespace {

const char* const kImportWildcard = "Rivo Input (*.st1)|*.st1|Rivo Results (*.ac2)|*.ac2";

}  // namespace

bool SaveToFramework(EditorState& state, bool reportFailure)
{
    const FrameworkArguments& framework = state.Framework();
    FrameworkLink link(framework.BasePath, framework.OutputBase, framework.ScenarioTag);
    if (link.WriteFrameworkInput(state.Project(), state.References()))
        return true;
    if (reportFailure)
        wxLogError("The framework's files could not be written: %s", link.Problem());
    return false;
}

FrameworkCommands::FrameworkCommands(EditorState& state, MainWindow& window)
    : state_(state), window_(window), parent_(&window.Window())
{
}

// The imported inputs replace those of the open project, which keeps its framework files; they
// still have to be saved there.
void FrameworkCommands::OnImport(wxCommandEvent&)
{
    const FileChoice choice =
        window_.Chooser().ChooseFileToOpen(parent_, "Select a model input file:", kImportWildcard);
    if (choice.Path.empty())
        return;
    // Checked before the pages are removed, so a missing file leaves the window as it was.
    if (!wxFileName::FileExists(choice.Path)) {
        wxLogError("The input file does not exist in this directory.");
        return;
    }
    // The pages point into the project that the import changes.
    window_.RemovePages();
    try {
        state_.Project().ReadProjectFile(choice.Path, true);
        state_.References().ReadReferences(choice.Path, true);
    } catch (const wxUnitsException&) {
        // The book is rebuilt before the unit error passes on, so the pages never stay removed.
        window_.RebuildBook();
        throw;
    } catch (...) {
        wxLogError("An error occurred while importing the project file.");
    }
    window_.RebuildBook();
    // Marked modified on each path that reaches here, including after a reported read failure.
    state_.SetModified(true);
}

void FrameworkCommands::OnSaveAndExit(wxCommandEvent&)
{
    if (SaveToFramework(state_, false)) {
        state_.SetModified(false);
        state_.SetNeverSaved(false);
        // The flags are cleared before Close, so the window no longer counts as modified while it
        // closes.
        window_.Window().Close();
        return;
    }
    if (wxMessageBox("The data was not saved correctly. Do you still wish to exit?",
                     "Application Error", wxYES_NO | wxICON_ERROR, parent_) == wxYES)
        window_.Window().Close(true);
}
