#pragma once

#include <wx/dialog.h>

class ReferenceList;
class wxStaticBoxSizer;
class wxTextCtrl;

// The reference of one input field: shows the one linked to it, or offers a new one; links an
// existing reference chosen with "Select"; edits the texts; unlinks the field.
class wxEditReferenceDialog : public wxDialog {
public:
    // The field is named by its label and its constituent or usage location (empty for neither).
    wxEditReferenceDialog(wxWindow* parent, ReferenceList& references, const wxString& fieldName,
                          const wxString& constituentName);

    // After OK: whether the references changed, so that the project is now modified.
    bool ChangedReferences() const { return changed_; }

    wxTextCtrl* NumberBox() const { return number_; }
    wxTextCtrl* ShortBox() const { return short_; }
    wxTextCtrl* DescriptionBox() const { return long_; }

private:
    wxStaticBoxSizer* AddGroup(wxSizer* sizer, const wxString& label, int proportion);
    wxTextCtrl* AddBox(wxStaticBoxSizer* group, wxTextCtrl* box, const wxString& toolTip);
    wxSizer* CreateButtonRow();
    void Fill();
    void OnSelect(wxCommandEvent& event);
    void OnUnlink(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    ReferenceList& references_;
    wxString fieldName_;
    wxString constituentName_;
    wxTextCtrl* number_ = nullptr;
    wxTextCtrl* short_ = nullptr;
    wxTextCtrl* long_ = nullptr;
    bool linked_ = false;    // the field had a reference when the dialog opened
    bool selected_ = false;  // an existing reference was chosen with "Select"
    bool modified_ = false;  // a text changed since the dialog was filled
    bool changed_ = false;
};
