/*
 * Lists every reference with one row per link and, outside the framework's mode, deletes
 * references no field links to. A deletion moves the reference out of the project's list into
 * deleted_ together with its index, so the list shows the change at once and the change can still
 * be undone. ShowModal puts the references back unless the answer is OK. The sort state is kept
 * for this dialog kind and lasts from one opening to the next.
 */
#include "references/wxReferencesDialog.h"

#include <algorithm>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "data/ReferenceList.h"
#include "data/TextForms.h"
#include "help/HelpTopics.h"
#include "references/DialogLayout.h"
#include "references/ReferenceListView.h"

namespace {

const char* const kCaption = "Rivo - Delete Reference";

bool InUse(const ReferenceList& references, int id)
{
    return std::any_of(references.ReferenceFields.begin(), references.ReferenceFields.end(),
                       [id](const auto& link) { return link->ID == id; });
}

}  // namespace

wxReferencesDialog::wxReferencesDialog(wxWindow* parent, ReferenceList& references, bool framework)
    : wxDialog(parent, 10020, "ZUD References", wxDefaultPosition, wxDefaultSize, kResizableDialog),
      references_(references)
{
    // kConstituentColumn + 1 shows all five columns.
    list_ = new ReferenceListView(this, wxSize(550, 250), kConstituentColumn + 1, SortState());
    list_->SetToolTip("Lists all references for the current project.\n\nReferences can be sorted "
                      "by clicking on the column headers.");
    list_->ShowRows(ReferenceRowsWithLinks(references));
    // Set after the list is given the shared state, so each opening sorts by ID, in the direction
    // the state last had: after Short Name was sorted descending, the next opening shows IDs
    // descending.
    SortState().Column = kIdColumn;
    list_->SortRows();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    if (!framework) {
        delete_ = new wxButton(this, wxID_ANY, "Delete Reference");
        delete_->SetToolTip("Used to delete the selected reference from the current project.\n\n"
                            "In order for a reference to be deleted, all links to data fields "
                            "must be removed using the enter/edit reference dialog.");
        delete_->Bind(wxEVT_BUTTON, &wxReferencesDialog::OnDelete, this);
        buttons->Add(delete_, wxSizerFlags().CenterVertical());
    }
    buttons->AddStretchSpacer();
    buttons->Add(CreateButtonSizer(wxOK | wxCANCEL), wxSizerFlags().CenterVertical());

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list_, wxSizerFlags(1).Expand().Border());
    sizer->Add(new wxStaticLine(this), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    sizer->Add(buttons, wxSizerFlags().Expand().Border());
    SetSizer(sizer);
    SizeAtLeast(this, wxSize(300, 300));
    CentreOnParent();
    BindHelpKey(this, "doc20.htm#viewref");
}

ReferenceSortState& wxReferencesDialog::SortState()
{
    static ReferenceSortState state;
    return state;
}

void wxReferencesDialog::OnDelete(wxCommandEvent&)
{
    const ReferenceRow* row = list_->SelectedRow();
    if (!row)
        return;
    const int id = ReadInteger(ReferenceRowText(*row, kIdColumn));
    // A reference still linked to any field is refused, so no link is left with an ID that no
    // reference has.
    if (InUse(references_, id)) {
        wxMessageBox(wxString("The reference can't be deleted because it is currently being used.\n") +
                         "If you wish to delete the reference, first remove the reference\n" +
                         "from the fields that are using it.",
                     kCaption, wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    if (wxMessageBox("This will delete the selected reference. Do you wish to continue?", kCaption,
                     wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    auto& list = references_.References;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [id](const auto& reference) { return reference->ID == id; });
    if (found == list.end())
        return;
    // The record moves into deleted_ before the erase, so the erase removes only an empty pointer
    // and the reference lives on for RestoreDeleted.
    deleted_.push_back({static_cast<size_t>(found - list.begin()), std::move(*found)});
    list.erase(found);
    // The rebuilt rows show in list order; they are sorted again only by a header click.
    list_->ShowRows(ReferenceRowsWithLinks(references_));
}

int wxReferencesDialog::ShowModal()
{
    const int answer = wxDialog::ShowModal();
    // Cancel, Escape and the close box all end with a code other than wxID_OK, and every deletion
    // made during this opening is undone.
    if (answer != wxID_OK)
        RestoreDeleted();
    return answer;
}

// Back in the places they had, the last deleted first.
void wxReferencesDialog::RestoreDeleted()
{
    auto& list = references_.References;
    // Deleting B (index 1) from A B C D leaves A C D, and deleting D (index 2) then leaves A C;
    // restoring D at 2 and then B at 1 gives A B C D again. The min puts an index past the end at
    // the end.
    for (auto deleted = deleted_.rbegin(); deleted != deleted_.rend(); ++deleted)
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(deleted->Index, list.size())),
                    std::move(deleted->Record));
    deleted_.clear();
    list_->ShowRows(ReferenceRowsWithLinks(references_));
}
