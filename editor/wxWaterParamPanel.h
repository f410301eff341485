#pragma once

#include <memory>

#include "editor/ActionButtons.h"
#include "editor/wxInputPage.h"

class LongChoice;
class wxRadioButton;
struct UsageLocation;

// Page 1 of the model book: the usage locations downstream with their distances, the stream's
// geometry (width and depth, a constant area, or area and depth as powers of the flow) and the
// flow rate at the point of entry.
class wxWaterParamPanel : public wxInputPage {
public:
    wxWaterParamPanel(wxWindow* parent, wxWindowID id, EditorState& state);

    void LoadFromProject() override;
    // Shows location `index` (-1: the list's selection, or the first location).
    void SelectLocation(int index);

protected:
    wxString ConstituentName() const override;

private:
    void BuildLocationRow(wxGridBagSizer* grid);
    void BuildGeometry(wxGridBagSizer* grid, int& row);
    // Refills the location list from the project, in one go; after the list of locations changed.
    void FillLocations();
    void ShowEnableStates();
    UsageLocation* SelectedLocation() const;
    void OnLocationChosen(wxCommandEvent& event);
    void OnRadio(wxCommandEvent& event);
    void OnAction(wxCommandEvent& event);
    void AddLocation();
    void RenameLocation();
    void DeleteLocation();

    LongChoice* locations_ = nullptr;
    std::unique_ptr<ActionButtons> actions_;
    FieldRow* distance_ = nullptr;
    FieldRow* width_ = nullptr;
    FieldRow* depth_ = nullptr;
    FieldRow* area_ = nullptr;
    FieldRow* coefficients_[4] = {};
    wxRadioButton* widthAndDepth_ = nullptr;
    wxRadioButton* byArea_ = nullptr;
    wxRadioButton* constantArea_ = nullptr;
    wxRadioButton* areaFunction_ = nullptr;
};
