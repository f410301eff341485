/*
 * Edits one loading series at a time in a two-column unit grid of time and value, each column with
 * its own units. The series choice lists Water, Suspended Solids, then each constituent by name.
 * CurrentSeries maps the selection to pointers into the project's members, and the grid's
 * StoreValue and StoreUnit callbacks write edits straight back through those pointers. ShowSeries
 * fills the grid under a LoadingScope so that filling it does not mark the project modified.
 * Changing the loading type swaps each constituent's series with the set the editor state keeps
 * for the other type.
 */
#include "editor/wxFluxPanel.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "data/FluxPoint.h"
#include "data/UnitLists.h"
#include "editor/EditorState.h"
#include "editor/wxUnitGrid.h"

namespace {

enum {
    ID_PREVIOUS = 10150,
    ID_NEXT = 10151,
    ID_SERIES = 10152,
    ID_INSERT_ROWS = 10153,
    ID_LOADING_TYPE = 10154,
};

// Row count the grid is created with.
constexpr int kDataRows = 100;
constexpr int kTimeColumn = 0;
// These are positions in the series choice: water first, solids second, constituents from position
// 2. So constituent i of the project is entry i + 2.
constexpr int kWaterSeries = 0;
constexpr int kSolidsSeries = 1;
constexpr int kFirstConstituent = 2;
// These strings are both the loading-type choice labels and the values stored in
// ConstituentLoadingType, so they must match what the project holds.
const char* const kFluxes = "Constituent Fluxes";
const char* const kConcentrations = "Constituent Concentrations";

}  // namespace

wxFluxPanel::wxFluxPanel(wxWindow* parent, wxWindowID id, EditorState& state)
    : wxInputPage(parent, id, state)
{
    const auto middle = wxSizerFlags().CenterVertical();
    auto* column = new wxBoxSizer(wxVERTICAL);
    AddTitle(column, "Loading Data");

    auto* choices = new wxFlexGridSizer(2, wxSize(6, 4));
    choices->Add(new wxStaticText(this, wxID_ANY, "Choose a constituent:"), middle);
    auto* seriesRow = new wxBoxSizer(wxHORIZONTAL);
    series_ = new wxChoice(this, ID_SERIES);
    series_->SetToolTip("Used to select a constituent (including water and solids) for which "
                        "loading data will be specified.");
    previous_ = new wxButton(this, ID_PREVIOUS, "<<", wxDefaultPosition, wxDefaultSize,
                             wxBU_EXACTFIT);
    previous_->SetToolTip("Used to select the previous constituent in the list.");
    next_ = new wxButton(this, ID_NEXT, ">>", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    next_->SetToolTip("Used to select the next constituent in the list.");
    seriesRow->Add(series_, wxSizerFlags(1).CenterVertical());
    seriesRow->Add(previous_, wxSizerFlags(middle).Border(wxLEFT, 4));
    seriesRow->Add(next_, wxSizerFlags(middle).Border(wxLEFT, 2));
    choices->Add(seriesRow, wxSizerFlags().Expand());

    choices->Add(new wxStaticText(this, wxID_ANY, "Constituent loading type:"), middle);
    const wxString types[] = {kConcentrations, kFluxes};
    loadingType_ = new wxChoice(this, ID_LOADING_TYPE, wxDefaultPosition, wxDefaultSize, 2, types);
    loadingType_->SetToolTip("Used to select the loading type for entering constituent loads "
                             "(excluding water and solids).");
    // In framework mode the loading type is fixed, and ShowSeries also makes the grid read-only.
    loadingType_->Enable(!state_.IsFramework());
    choices->Add(loadingType_, middle);
    column->Add(choices, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));

    UnitGridPage page;
    page.Caption = "Loading Data Grid";
    page.ErrorMessage = "An error occurred while modifying the loading data.";
    page.InsertRowsId = ID_INSERT_ROWS;
    page.StoreUnit = [this](int c, const wxString& unit) { StoreUnit(c, unit); };
    page.StoreValue = [this](size_t entry, int c, double value) { StoreValue(entry, c, value); };
    // Cell changes made while ShowSeries fills the grid happen under LoadingScope, so only user
    // edits mark the project modified.
    page.MarkModified = [this] {
        if (!Loading())
            state_.SetModified(true);
    };
    // The grid's menu is withheld in framework mode.
    page.MenuOffered = [this] { return !state_.IsFramework(); };
    grid_ = new wxUnitGrid(this, kDataRows, 2, page);
    grid_->SetToolTip("Used to specify loading values.\n\nThe units for the time and "
                      "flux/concentration can be changed by double-clicking on the units.");
    grid_->SetColLabelValue(0, "Time");
    grid_->SetColLabelValue(1, "Flux");
    grid_->SetColSize(0, 180);
    grid_->SetColSize(1, 200);
    constexpr int kRowsShown = 14;
    grid_->AskForRows(kRowsShown);
    column->Add(grid_, wxSizerFlags(1).Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    SetSizer(column);

    Bind(wxEVT_CHOICE, &wxFluxPanel::OnSeriesChosen, this, ID_SERIES);
    Bind(wxEVT_CHOICE, &wxFluxPanel::OnLoadingType, this, ID_LOADING_TYPE);
    // One handler serves both arrow buttons; the id range works because ID_PREVIOUS and ID_NEXT
    // are consecutive.
    Bind(wxEVT_BUTTON, &wxFluxPanel::OnStep, this, ID_PREVIOUS, ID_NEXT);
    // Fills the choices and grid at once, so the page is never shown empty.
    LoadFromProject();
}

wxArrayString wxFluxPanel::FieldsNotStoredAsShown() const
{
    return grid_->CellsNotStoredAsShown();
}

void wxFluxPanel::LoadFromProject()
{
    LoadingScope loading(*this);
    series_->Clear();
    series_->Append("Water");
    series_->Append("Suspended Solids");
    for (const auto& constituent : state_.Project().Constituents)
        series_->Append(constituent->ConstituentName);
    // A reload always starts on the water series, because the constituent list may have changed.
    series_->SetSelection(kWaterSeries);
    loadingType_->SetStringSelection(state_.Project().ConstituentLoadingType);
    ShowSeries(kWaterSeries);
}

wxFluxPanel::Series wxFluxPanel::CurrentSeries() const
{
    ModelData& p = state_.Project();
    const int index = series_->GetSelection();
    if (index == kWaterSeries)
        return {&p.WaterFlux, &p.WaterFluxTimeUnits, &p.WaterFluxUnits, "Water Flow",
                LoadingFlowUnitList()};
    if (index == kSolidsSeries)
        return {&p.SolidsFlux, &p.SolidsFluxTimeUnits, &p.SolidsFluxUnits, "Concentration",
                DensityUnitList()};
    // Entries from position 2 on map to constituents. For example, selection 3 gives
    // Constituents[1].
    Constituent& c = *p.Constituents[index - kFirstConstituent];
    // Only the exact flux string gives the flux title; any other stored type is titled as a
    // concentration.
    const bool fluxes = p.ConstituentLoadingType == kFluxes;
    return {&c.ConstituentFlux, &c.ConstituentFluxTimeUnits, &c.ConstituentFluxUnits,
            fluxes ? "Constituent Flux" : "Constituent Concentration",
            ConstituentLoadingUnitList(p.ConstituentLoadingType)};
}

// A series longer than the grid gets the rows it needs, in any mode, so that no entry is hidden.
void wxFluxPanel::ShowSeries(int index)
{
    // While the scope lives, Loading() is true, so the grid fill below neither marks the project
    // modified nor triggers OnLoadingType.
    LoadingScope loading(*this);
    // The selection is set first because CurrentSeries reads it.
    series_->SetSelection(index);
    const Series series = CurrentSeries();
    std::vector<double> times, values;
    // Splits the points into two parallel columns for the grid.
    for (const FluxPoint& point : *series.Points) {
        times.push_back(point.Time);
        values.push_back(point.Value);
    }
    grid_->SetColLabelValue(1, series.Title);
    // The unit lists are reset for each series, because the value column's units depend on which
    // series is shown.
    grid_->SetUnitChoices(kTimeColumn, LoadingTimeUnitList());
    grid_->SetUnitChoices(1, series.ValueChoices);
    grid_->ShowColumn(kTimeColumn, *series.TimeUnits, times);
    grid_->ShowColumn(1, *series.ValueUnits, values);
    grid_->SetEditable(!state_.IsFramework());
}

void wxFluxPanel::StoreValue(size_t entry, int column, double value)
{
    std::vector<FluxPoint>& points = *CurrentSeries().Points;
    // Writing past the end grows the series and pads new points with -1 for both time and value.
    // For example, editing entry 3 of a one-point series adds points 1 to 3. Point 3 then gets
    // only the written column, and its other column stays -1.
    if (points.size() <= entry)
        points.resize(entry + 1, FluxPoint{-1.0, -1.0});
    if (column == kTimeColumn)
        points[entry].Time = value;
    else
        points[entry].Value = value;
}

void wxFluxPanel::StoreUnit(int column, const wxString& unit)
{
    const Series series = CurrentSeries();
    *(column == kTimeColumn ? series.TimeUnits : series.ValueUnits) = unit;
}

void wxFluxPanel::OnSeriesChosen(wxCommandEvent&)
{
    ShowSeries(series_->GetSelection());
}

void wxFluxPanel::OnStep(wxCommandEvent& event)
{
    const int count = static_cast<int>(series_->GetCount());
    const int step = event.GetId() == ID_NEXT ? 1 : -1;
    // Adding count before the modulo keeps the result non-negative, so stepping wraps around. With
    // 5 entries, back from 0 gives (0 - 1 + 5) % 5 = 4, and forward from 4 gives 0.
    ShowSeries((series_->GetSelection() + step + count) % count);
    // Focus goes back to the grid so typing can continue at once.
    grid_->SetFocus();
}

void wxFluxPanel::OnLoadingType(wxCommandEvent&)
{
    // Ignores the choice event raised while the page is being filled.
    if (Loading())
        return;
    // The switch comes before ShowSeries so the grid shows the title, unit list and series of the
    // new type.
    SwitchLoadingType(loadingType_->GetStringSelection());
    ShowSeries(series_->GetSelection());
    state_.SetModified(true);
}

// A flux cannot become a concentration without a flow, and a number under another unit would be
// another load: each type keeps its own series. Those of the type left are set aside and those
// last entered under the new type come back; a constituent without any starts empty.
void wxFluxPanel::SwitchLoadingType(const wxString& type)
{
    ModelData& p = state_.Project();
    if (p.ConstituentLoadingType == type)
        return;
    // operator[] creates the set for the type being left on first use. It is cleared so that
    // constituents deleted since then do not linger in it.
    SetAsideLoadings& left = state_.LoadingsSetAside()[p.ConstituentLoadingType];
    left.clear();
    for (const auto& c : p.Constituents)
        left[c.get()] = {c->ConstituentName, c->ConstituentFluxTimeUnits, c->ConstituentFluxUnits,
                         c->ConstituentFlux};
    p.ConstituentLoadingType = type;
    const SetAsideLoadings& back = state_.LoadingsSetAside()[type];
    for (const auto& c : p.Constituents) {
        const auto kept = back.find(c.get());
        // The name check means a constituent renamed since, or a new one at a reused address,
        // starts empty instead of receiving another's series.
        if (kept != back.end() && kept->second.Name == c->ConstituentName) {
            c->ConstituentFluxTimeUnits = kept->second.TimeUnits;
            c->ConstituentFluxUnits = kept->second.ValueUnits;
            c->ConstituentFlux = kept->second.Points;
        } else {
            // A fresh series gets the new type's default value units, while its time units are
            // left as they were.
            c->ConstituentFluxUnits = type == kFluxes ? "g/yr" : "mg/L";
            c->ConstituentFlux.clear();
        }
    }
}
