#include "editor/DialogCommands.h"

#include <wx/stattext.h>

#include "data/ProgramFolder.h"
#include "data/ProgramVersion.h"
#include "editor/EditorState.h"
#include "editor/FieldRow.h"
#include "editor/wxInputPage.h"
#include "editor/wxMainFrame.h"
#include "editor/wxModelBook.h"
#include "help/wxAboutDlg.h"
#include "references/wxEditReferenceDialog.h"
#include "references/wxReferencesDialog.h"
#include "settings/wxSchemesDialog.h"

namespace {

void RefreshReferenceLabels(EditorState& state, wxMainFrame& frame)
{
    const CurrentField& field = state.Field();
    if (field.ReferenceLabel)
        field.ReferenceLabel->SetLabel(ReferenceLabelText(
            state.References().ReferenceIdForField(field.Label, field.ConstituentName)));
    wxModelBook* book = frame.Book();
    if (!book)
        return;
    for (size_t index = 0; index < book->GetPageCount(); ++index)
        if (auto* page = dynamic_cast<wxInputPage*>(book->GetPage(index)))
            page->RefreshReferenceLabels();
}

}  // namespace

void ViewReferences(EditorState& state, wxMainFrame& frame)
{
    wxReferencesDialog dialog(&frame, state.References(), state.IsFramework());
    dialog.ShowModal();
    if (dialog.DeletedAny())
        state.SetModified(true);
}

void EditReference(EditorState& state, wxMainFrame& frame)
{
    const CurrentField field = state.Field();
    if (field.Label.empty())
        return;
    wxEditReferenceDialog dialog(&frame, state.References(), field.Label, field.ConstituentName);
    if (dialog.ShowModal() != wxID_OK)
        return;
    if (dialog.ChangedReferences())
        state.SetModified(true);
    RefreshReferenceLabels(state, frame);
}

void EditNumericalSettings(EditorState& state, wxMainFrame& frame, bool projectMode)
{
    const int defaultBefore = state.DefaultSolidsBalanceType();
    const int projectBefore = state.Project().SolidsBalanceType;
    const auto store = OpenSettings();
    wxSchemesDialog dialog(&frame,
                           projectMode ? wxSchemesDialog::Mode::Project
                                       : wxSchemesDialog::Mode::Defaults,
                           state.Project(), *store, state.IsFramework());
    if (dialog.ShowModal() != wxID_OK)
        return;
    bool changed = false;
    if (projectMode) {
        state.SetModified(true);
        changed = state.Project().SolidsBalanceType != projectBefore;
    } else {
        state.SetDefaultSolidsBalanceType(dialog.ShownSolidsBalanceType());
        changed = state.DefaultSolidsBalanceType() != defaultBefore;
    }
    if (!changed || !frame.Book())
        return;
    const int page = frame.Book()->GetSelection();
    frame.RebuildBook();
    if (page != wxNOT_FOUND)
        frame.Book()->SetSelection(static_cast<size_t>(page));
}

void ShowAbout(EditorState& state, wxMainFrame& frame)
{
    wxAboutDlg dialog(&frame, kProgramVersion,
                      DataFolderOf(state.ProgramFolderPath()));
    dialog.ShowModal();
}
