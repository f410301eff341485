#pragma once

#include <vector>

#include "editor/wxInputPage.h"

class wxButton;
class wxChoice;
class wxUnitGrid;
struct FluxPoint;

// Page 4 of the model book: the series entering the reach at the point of entry, one at a
// time: water flow, suspended solids, and the loading of each constituent, as fluxes or as
// concentrations (one choice for all constituents).
class wxFluxPanel : public wxInputPage {
public:
    wxFluxPanel(wxWindow* parent, wxWindowID id, EditorState& state);

    void LoadFromProject() override;
    wxArrayString FieldsNotStoredAsShown() const override;
    // Shows entry `index` of the series list in the grid.
    void ShowSeries(int index);

    wxUnitGrid* Grid() const { return grid_; }

private:
    // The members one series is kept in.
    struct Series {
        std::vector<FluxPoint>* Points;
        wxString* TimeUnits;
        wxString* ValueUnits;
        wxString Title;
        wxArrayString ValueChoices;
    };

    Series CurrentSeries() const;
    void SwitchLoadingType(const wxString& type);
    void StoreValue(size_t entry, int column, double value);
    void StoreUnit(int column, const wxString& unit);
    void OnSeriesChosen(wxCommandEvent& event);
    void OnStep(wxCommandEvent& event);
    void OnLoadingType(wxCommandEvent& event);

    wxChoice* series_ = nullptr;
    wxButton* previous_ = nullptr;
    wxButton* next_ = nullptr;
    wxChoice* loadingType_ = nullptr;
    wxUnitGrid* grid_ = nullptr;
};
