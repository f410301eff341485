/*
 * Opens the main window's modal dialogs and carries their outcome back into EditorState. Deleted
 * or changed references and accepted project settings set the modified flag. Reference link
 * changes are announced to the listeners. A changed solids balance type rebuilds the model book
 * and keeps the same page selected.
 */
#include "editor/DialogCommands.h"

#include "data/ProgramFolder.h"
#include "editor/ContextHelp.h"
#include "data/ProgramVersion.h"
#include "editor/EditorState.h"
#include "editor/MainWindow.h"
#include "editor/wxModelBook.h"
#include "help/HelpTopics.h"
#include "help/wxAboutDlg.h"
#include "references/wxEditReferenceDialog.h"
#include "references/wxReferencesDialog.h"
#include "settings/wxSchemesDialog.h"

DialogCommands::DialogCommands(EditorState& state, MainWindow& window)
    : state_(state), window_(window), parent_(&window.Window())
{
}

void DialogCommands::ViewReferences()
{
    wxReferencesDialog dialog(parent_, state_.References(), state_.IsFramework());
    dialog.ShowModal();
    // Only a deletion marks the project modified; looking through the references leaves the flag
    // as it was.
    if (dialog.DeletedAny())
        state_.SetModified(true);
}

void DialogCommands::EditReference()
{
    const CurrentField field = state_.Field();
    // Without a focused, named field there is nothing to attach a reference to.
    if (field.Label.empty())
        return;
    wxEditReferenceDialog dialog(parent_, state_.References(), field.Label, field.ConstituentName);
    if (dialog.ShowModal() != wxID_OK)
        return;
    if (dialog.ChangedReferences())
        state_.SetModified(true);
    // Announced after every OK, changed or not, so the labels showing reference numbers refresh.
    state_.ReferenceLinksChanged();
}

void DialogCommands::EditNumericalSettings(bool projectMode)
{
    // Both types are read before the dialog, as it may change the project or the defaults.
    const int defaultBefore = state_.DefaultSolidsBalanceType();
    const int projectBefore = state_.Project().SolidsBalanceType;
    const auto store = OpenSettings();
    wxSchemesDialog dialog(parent_,
                           projectMode ? wxSchemesDialog::Mode::Project
                                       : wxSchemesDialog::Mode::Defaults,
                           state_.Project(), *store, state_.IsFramework());
    if (dialog.ShowModal() != wxID_OK)
        return;
    bool changed = false;
    if (projectMode) {
        // Project mode marks the project modified on every OK. The comparison below sees a change
        // only because the dialog was given the project itself.
        state_.SetModified(true);
        changed = state_.Project().SolidsBalanceType != projectBefore;
    } else {
        // Defaults mode stores the type the dialog showed; the project is not marked modified.
        state_.SetDefaultSolidsBalanceType(dialog.ShownSolidsBalanceType());
        changed = state_.DefaultSolidsBalanceType() != defaultBefore;
    }
    if (!changed || !window_.Book())
        return;
    // The selection is read before RebuildBook and set again after it; wxNOT_FOUND leaves the
    // rebuilt book's own selection.
    const int page = window_.Book()->GetSelection();
    window_.RebuildBook();
    if (page != wxNOT_FOUND)
        window_.Book()->SetSelection(static_cast<size_t>(page));
}

void DialogCommands::ShowAbout()
{
    wxAboutDlg dialog(parent_, kProgramVersion,
                      DataFolderOf(state_.ProgramFolderPath()));
    dialog.ShowModal();
}

void DialogCommands::ShowContextHelp()
{
    wxModelBook* book = window_.Book();
    const HelpTopic topic =
        ContextHelpTopic(state_.Field().Label, book ? book->GetSelection() : wxNOT_FOUND);
    if (topic.Show == HelpTopic::Kind::Anchor)
        ShowHelpTopic(topic.Anchor);
    else if (topic.Show == HelpTopic::Kind::Contents)
        ShowHelpContents();
}
