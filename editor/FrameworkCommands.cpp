// The File commands of framework editing mode: the project is saved to the framework's files
// instead of a project file, and a project file can be imported into it.

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>

#include "data/UnitsException.h"
#include "editor/EditorState.h"
#include "editor/wxMainFrame.h"
#include "framework/FrameworkLink.h"

namespace {

const char* const kImportWildcard = "Rivo Input (*.st1)|*.st1|Rivo Results (*.ac2)|*.ac2";

}  // namespace

bool wxMainFrame::SaveToFramework(bool reportFailure)
{
    const FrameworkArguments& framework = state_.Framework();
    FrameworkLink link(framework.BasePath, framework.OutputBase, framework.ScenarioTag);
    if (link.WriteFrameworkInput(state_.Project(), state_.References()))
        return true;
    if (reportFailure)
        wxLogError("The framework's files could not be written: %s", link.Problem());
    return false;
}

// The imported inputs replace those of the open project, which keeps its framework files; they
// still have to be saved there.
void wxMainFrame::OnImport(wxCommandEvent&)
{
    const FileChoice choice =
        chooser_->ChooseFileToOpen(this, "Select a model input file:", kImportWildcard);
    if (choice.Path.empty())
        return;
    if (!wxFileName::FileExists(choice.Path)) {
        wxLogError("The input file does not exist in this directory.");
        if (!book_)
            NewProject();
        return;
    }
    // The pages point into the project that the import changes.
    RemovePages();
    try {
        state_.Project().ReadProjectFile(choice.Path, true);
        state_.References().ReadReferences(choice.Path, true);
    } catch (const wxUnitsException&) {
        RebuildBook();
        throw;
    } catch (...) {
        wxLogError("An error occurred while importing the project file.");
    }
    RebuildBook();
    state_.SetModified(true);
    EnableReferenceEditing(false);
}

void wxMainFrame::OnSaveAndExit(wxCommandEvent&)
{
    if (SaveToFramework(false)) {
        state_.SetModified(false);
        state_.SetNeverSaved(false);
        Close();
        return;
    }
    if (wxMessageBox("The data was not saved correctly. Do you still wish to exit?",
                     "Application Error", wxYES_NO | wxICON_ERROR, this) == wxYES)
        Close(true);
}
