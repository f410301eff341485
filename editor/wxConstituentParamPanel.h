#pragma once

#include <memory>

#include "editor/ActionButtons.h"
#include "editor/wxInputPage.h"

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
struct Constituent;

// Page 2 of the model book: the list of constituents and the properties of the selected one:
// identification, concentrations, decay rates, partitioning, volatilization, mass transfer
// with the bed, and the physical-chemical data the computed rates need.
class wxConstituentParamPanel : public wxInputPage {
public:
    wxConstituentParamPanel(wxWindow* parent, wxWindowID id, EditorState& state);

    void LoadFromProject() override;
    void RefreshReferenceLabels() override;
    wxStaticText* ReferenceLabelOf(const wxString& fieldName) const override;
    // Shows constituent `index` (-1: the list's selection, or the first constituent).
    void SelectConstituent(int index);
    // Shows the computed volatilization and mass transfer rates of the selected constituent
    // where it asks for them; runs after every change of the project.
    void RefreshCalculatedRates();

protected:
    wxString ConstituentName() const override;
    bool SetCurrentOtherField(const wxWindow* focused) override;

private:
    void BuildListRow(wxFlexGridSizer* grid);
    void BuildFields(wxFlexGridSizer* grid);
    wxSizer* RateLabel(const wxString& text, wxCheckBox* calculate);
    void Retarget(Constituent* constituent);
    void ShowEnableStates();
    Constituent* Selected() const;
    void OnConstituentChosen(wxCommandEvent& event);
    void OnCasId(wxCommandEvent& event);
    void OnRadio(wxCommandEvent& event);
    void OnCalculate(wxCommandEvent& event);
    void OnAction(wxCommandEvent& event);
    void AddConstituent();
    void RenameConstituent();
    void DeleteConstituent();
    bool RefuseName(const wxString& name, int self);
    void ListChanged(int selection);

    wxChoice* constituents_ = nullptr;
    std::unique_ptr<ActionButtons> actions_;
    wxTextCtrl* casId_ = nullptr;
    wxStaticText* casIdReference_ = nullptr;
    wxRadioButton* kowChoice_ = nullptr;
    wxRadioButton* partitionChoice_ = nullptr;
    wxCheckBox* calculateKv_ = nullptr;
    wxCheckBox* calculateVd_ = nullptr;
    FieldRow* kow_ = nullptr;
    FieldRow* volatilization_ = nullptr;
    FieldRow* massTransfer_ = nullptr;
    std::vector<FieldRow*> rows_;  // in the order of the table of constituent fields
};
