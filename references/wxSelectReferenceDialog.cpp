/*
 * Lists the references without their links, in three columns, so the user can pick one. OK takes
 * the ID of the selected row, or shows a message and keeps the dialog open when no row is
 * selected. Its sort state is its own, apart from the references dialog's, and each opening starts
 * on the ID column.
 */
#include "references/wxSelectReferenceDialog.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "data/TextForms.h"
#include "help/HelpTopics.h"
#include "references/DialogLayout.h"
#include "references/ReferenceListView.h"

wxSelectReferenceDialog::wxSelectReferenceDialog(wxWindow* parent, const ReferenceList& references)
    : wxDialog(parent, wxID_ANY, "ZUD References", wxDefaultPosition, wxDefaultSize, kResizableDialog)
{
    list_ = new ReferenceListView(this, wxSize(350, 250), kFieldColumn, SortState());
    list_->ShowRows(ReferenceRowsOnly(references));
    SortState().Column = kIdColumn;
    list_->SortRows();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(list_, wxSizerFlags(1).Expand().Border());
    sizer->Add(new wxStaticLine(this), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    sizer->Add(CreateButtonSizer(wxOK | wxCANCEL), wxSizerFlags().Expand().Border());
    SetSizer(sizer);
    SizeAtLeast(this, wxSize(300, 300));
    CentreOnParent();

    // Bound to wxID_OK, so the dialog stays open when nothing is selected.
    Bind(wxEVT_BUTTON, &wxSelectReferenceDialog::OnOk, this, wxID_OK);
    BindHelpKey(this, "doc21.htm#editref");
}

ReferenceSortState& wxSelectReferenceDialog::SortState()
{
    static ReferenceSortState state;
    return state;
}

// The selected row's ID, read from its "ID" text.
void wxSelectReferenceDialog::OnOk(wxCommandEvent&)
{
    const ReferenceRow* row = list_->SelectedRow();
    selectedId_ = row ? ReadInteger(ReferenceRowText(*row, kIdColumn)) : -1;
    // A row whose ID text reads as -1 takes the same path as no selected row.
    if (selectedId_ == -1) {
        wxMessageBox("No reference has been selected.", "No Item Selected",
                     wxOK | wxICON_INFORMATION, this);
        return;
    }
    SetReturnCode(wxID_OK);  // also when shown without a modal loop
    EndDialog(wxID_OK);
}
