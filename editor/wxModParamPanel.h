#pragma once

#include "editor/wxInputPage.h"

class wxRadioButton;

// Page 0 of the model book: the segments and time stepping of the run, dispersion, the solids
// entering the reach, the active sediment layer, organic carbon, temperature and wind.
class wxModParamPanel : public wxInputPage {
public:
    wxModParamPanel(wxWindow* parent, wxWindowID id, EditorState& state);

    void LoadFromProject() override;

private:
    void BuildFields(wxFlexGridSizer* grid);
    void OnSegmentChoice(wxCommandEvent& event);

    wxRadioButton* numberChoice_ = nullptr;
    wxRadioButton* lengthChoice_ = nullptr;
    FieldRow* numberField_ = nullptr;
    FieldRow* lengthField_ = nullptr;
};
