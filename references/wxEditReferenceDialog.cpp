/*
 * Edits the reference of one input field, named by its label and constituent. The dialog opens
 * with the next reference ID and empty texts, or with the ID and texts of the reference the field
 * already has. Select fills the boxes from a reference chosen in wxSelectReferenceDialog; Unlink
 * asks, removes the field's link and closes. On OK, three flags decide the change made to the
 * reference list: whether the field was linked, whether a reference was selected and whether a
 * text changed. changed_ records that some change was made.
 */
#include "references/wxEditReferenceDialog.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/textctrl.h>

#include "data/ReferenceList.h"
#include "data/TextForms.h"
#include "help/HelpTopics.h"
#include "references/DialogLayout.h"
#include "references/wxSelectReferenceDialog.h"

wxEditReferenceDialog::wxEditReferenceDialog(wxWindow* parent, ReferenceList& references,
                                             const wxString& fieldName,
                                             const wxString& constituentName)
    : wxDialog(parent, 10020, "ZUD Reference", wxDefaultPosition, wxDefaultSize, kResizableDialog),
      references_(references),
      fieldName_(fieldName),
      constituentName_(constituentName)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(sizer, "Parameter", 0);
    wxTextCtrl* parameter = AddBox(group, new wxTextCtrl(group->GetStaticBox(), wxID_ANY, fieldName,
                                                         wxDefaultPosition, wxDefaultSize, wxTE_READONLY),
                                   "Specifies the parameter for which the reference is being edited.");
    // Wide enough for the longest field names ("Suspended Solids Concentration at Point of Entry").
    parameter->SetMinSize(wxSize(parameter->GetTextExtent(fieldName + "MM").x, -1));
    group = AddGroup(sizer, "Constituent/Usage Location", 0);
    AddBox(group, new wxTextCtrl(group->GetStaticBox(), wxID_ANY, constituentName,
                                 wxDefaultPosition, wxDefaultSize, wxTE_READONLY),
           "Specifies the constituent/usage location to which the current parameter applies.");
    group = AddGroup(sizer, "Reference Number", 0);
    // Set before Fill, so a field without a reference shows the ID NextReferenceId gives; the box
    // is read-only, so only Fill and Select change it.
    number_ = new wxTextCtrl(group->GetStaticBox(), wxID_ANY,
                             wxString::Format("%i", references.NextReferenceId()),
                             wxDefaultPosition, wxSize(35, 22), wxTE_READONLY | wxTE_RIGHT);
    number_->SetToolTip("Specifies the ID number of the current reference.\n\nA reference ID may "
                        "be linked to more than one parameter.");
    auto* select = new wxButton(group->GetStaticBox(), wxID_ANY, "Select");
    group->Add(number_, wxSizerFlags().CenterVertical());
    group->Add(select, wxSizerFlags().CenterVertical().Border(wxLEFT));
    group = AddGroup(sizer, "Short Name", 0);
    short_ = AddBox(group, new wxTextCtrl(group->GetStaticBox(), wxID_ANY),
                    "Specifies the short name for the current reference.");
    // The only group with proportion 1, so the description box takes the height the dialog gains
    // when resized.
    group = AddGroup(sizer, "Detailed Description", 1);
    long_ = AddBox(group,
                   new wxTextCtrl(group->GetStaticBox(), wxID_ANY, wxEmptyString,
                                  wxDefaultPosition, wxSize(300, 150), wxTE_MULTILINE),
                   "Specifies the full text of the current reference.");
    sizer->Add(new wxStaticLine(this), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    sizer->Add(CreateButtonRow(), wxSizerFlags().Expand().Border());
    SetSizer(sizer);
    // Called after SetSizer because it reads the sizer's minimum size.
    SizeAtLeast(this, wxSize(300, 300));
    CentreOnParent();

    // Fill sets the boxes with ChangeValue, which raises no text events, and the handler below is
    // bound only after it, so the dialog starts unmodified.
    Fill();
    // Text events are command events and travel up from the boxes to the dialog, so this one
    // handler sees changes in every box.
    Bind(wxEVT_TEXT, [this](wxCommandEvent&) { modified_ = true; });
    select->Bind(wxEVT_BUTTON, &wxEditReferenceDialog::OnSelect, this);
    // This handler does not skip the event, so the default OK handling does not run; OnOk ends the
    // dialog itself.
    Bind(wxEVT_BUTTON, &wxEditReferenceDialog::OnOk, this, wxID_OK);
    BindHelpKey(this, "doc21.htm#editref");
}

wxStaticBoxSizer* wxEditReferenceDialog::AddGroup(wxSizer* sizer, const wxString& label,
                                                  int proportion)
{
    auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, label);
    sizer->Add(group, wxSizerFlags(proportion).Expand().Border(wxLEFT | wxRIGHT | wxTOP));
    return group;
}

wxTextCtrl* wxEditReferenceDialog::AddBox(wxStaticBoxSizer* group, wxTextCtrl* box,
                                          const wxString& toolTip)
{
    box->SetToolTip(toolTip);
    group->Add(box, wxSizerFlags(1).Expand());
    return box;
}

wxSizer* wxEditReferenceDialog::CreateButtonRow()
{
    auto* unlink = new wxButton(this, wxID_ANY, "Unlink Field");
    unlink->SetToolTip("Used to remove the link between the current reference and the current "
                       "parameter.");
    unlink->Bind(wxEVT_BUTTON, &wxEditReferenceDialog::OnUnlink, this);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(unlink, wxSizerFlags().CenterVertical());
    row->AddStretchSpacer();
    row->Add(CreateButtonSizer(wxOK | wxCANCEL), wxSizerFlags().CenterVertical());
    return row;
}

void wxEditReferenceDialog::Fill()
{
    // Looked up by both names; when the field has no reference, the boxes keep their starting
    // values and linked_ stays false.
    if (const Reference* reference = references_.FindReferenceForField(fieldName_, constituentName_)) {
        number_->ChangeValue(wxString::Format("%i", reference->ID));
        short_->ChangeValue(reference->Short);
        long_->ChangeValue(reference->Long);
        linked_ = true;
    }
    modified_ = false;
}

void wxEditReferenceDialog::OnSelect(wxCommandEvent&)
{
    wxSelectReferenceDialog select(this, references_);
    if (select.ShowModal() != wxID_OK)
        return;
    if (const Reference* reference = references_.FindReference(select.SelectedId())) {
        // SetValue, unlike ChangeValue in Fill, raises text events, so a selection also sets
        // modified_. On Cancel, or when the chosen ID is not found, the boxes stay as they were.
        number_->SetValue(wxString::Format("%i", reference->ID));
        short_->SetValue(reference->Short);
        long_->SetValue(reference->Long);
        selected_ = true;
    }
}

void wxEditReferenceDialog::OnUnlink(wxCommandEvent&)
{
    const wxString question =
        wxString("This will unlink the current field from the reference. However, it will\n") +
        "not remove the reference entry so that it may still be used by other fields.\n\n" +
        "Do you wish to continue?";
    if (wxMessageBox(question, "Rivo - Unlink Reference", wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    references_.RemoveReferenceField(fieldName_, constituentName_);
    changed_ = true;
    SetReturnCode(wxID_OK);  // also when shown without a modal loop
    EndDialog(wxID_OK);
}

void wxEditReferenceDialog::OnOk(wxCommandEvent&)
{
    // A field without a reference gets a link to the selected ID, with the texts left out, or,
    // when nothing was selected, a new reference made from the texts. For a linked field, a text
    // change, typed or made by Select, updates the reference whose number is shown; with no
    // change, the list stays as it is.
    if (selected_ && !linked_) {
        references_.AddReferenceField(ReadInteger(number_->GetValue()), fieldName_,
                                      constituentName_);
        changed_ = true;
    } else if (!selected_ && !linked_) {
        references_.AddReferenceForField(fieldName_, short_->GetValue(), long_->GetValue(),
                                         constituentName_);
        changed_ = true;
    } else if (modified_) {
        references_.UpdateReference(ReadInteger(number_->GetValue()), short_->GetValue(),
                                    long_->GetValue());
        changed_ = true;
    }
    SetReturnCode(wxID_OK);  // also when shown without a modal loop
    EndDialog(wxID_OK);
}
