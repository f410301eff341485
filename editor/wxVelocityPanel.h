#pragma once

#include "editor/wxInputPage.h"

class wxStaticText;
class wxUnitGrid;

// Page 3 of the model book: settling, burial and resuspension velocities by distance
// downstream. With a steady-state solids balance it also shows the velocity the bed's solids
// balance asks for when the user left one of the three at zero.
class wxVelocityPanel : public wxInputPage {
public:
    wxVelocityPanel(wxWindow* parent, wxWindowID id, EditorState& state);

    void LoadFromProject() override;
    wxArrayString FieldsNotStoredAsShown() const override;
    // The velocity calculator; runs after every change of the project.
    void Recalculate();

    wxUnitGrid* Grid() const { return grid_; }

private:
    bool SteadyState() const;
    void StoreValue(size_t entry, int column, double value);
    void StoreUnit(int column, const wxString& unit);

    wxUnitGrid* grid_ = nullptr;
    wxStaticText* explanation_ = nullptr;
    wxStaticText* caption_ = nullptr;
    wxStaticText* value_ = nullptr;
};
