/*
 * Builds the hydraulic-parameters page in a grid-bag layout: a usage-location chooser with add,
 * edit and delete actions and the selected location's distance, then the stream geometry chosen by
 * two groups of radio buttons, then the flow rate. Most fields are FieldRows bound to ModelData
 * members; the distance field instead is retargeted to whichever location is selected.
 * SelectLocation is the central refresh: it settles the selection, retargets the distance, reloads
 * the fields under a loading scope and sets the radio buttons and enabled fields from the
 * project's two area flags. Radio clicks and location edits change the project, then call it.
 */
#include "editor/wxWaterParamPanel.h"

#include <wx/gbsizer.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "data/ReferenceLabels.h"
#include "editor/EditorState.h"
#include "editor/EntryNames.h"
#include "editor/LongChoice.h"
#include "editor/RecordFieldRow.h"

namespace {

// Window ids of this page's own controls; the action ids are handed to ActionButtons, which offers
// add, edit and delete under one button.
enum {
    ID_LOCATIONS = 10060,
    ID_ACTION = 10061,
    ID_ACTION_MENU = 10062,
    ID_WIDTH_AND_DEPTH = 10066,
    ID_BY_AREA = 10067,
    ID_CONSTANT_AREA = 10074,
    ID_AREA_FUNCTION = 10075,
    ID_ADD = 10086,
    ID_EDIT = 10087,
    ID_DELETE = 10088,
};

using R = ValueRule;

const FieldSpec kDistance{
    ReferenceLabel::LocationDistance, 10063, 10064, 10065, R::Positive,
    "Specifies the distance to the currently selected usage location from the upstream "
    "boundary.\n\nMust be greater than zero.",
    true};
// Used both for the distance field's unit choices and to retarget the field to the selected
// location's DownstreamDistance, which lives in each UsageLocation rather than in ModelData.
constexpr double UsageLocation::*kDistanceValue = &UsageLocation::DownstreamDistance;
const FieldSpec kWidth{ReferenceLabel::StreamWidth, 10071, 10072, 10073, R::Positive,
                       "Specifies the width of the stream."};
const FieldSpec kDepth{ReferenceLabel::StreamDepth, 10068, 10069, 10070, R::Positive,
                       "Specifies the depth of the stream."};
const FieldSpec kArea{ReferenceLabel::CrossSectionalArea, 10076, 10077, 10078, R::Positive,
                      "Specifies the cross-sectional area of the stream."};
const FieldSpec kFlow{ReferenceLabel::StreamFlow, 10083, 10084, 10085, R::Positive,
                      "Specifies the stream flow rate."};

// One power-law coefficient: its label, its field spec and the ModelData member it edits;
// coefficients_ keeps the same order as kCoefficients.
struct CoefficientRow {
    const char* label;
    FieldSpec spec;
    double ModelData::*value;
};

// Per the radio button's text, a and b give the area from the reach flow (A = a(Qs)^b), c and d
// the depth from the area (H = c(A)^d).
const CoefficientRow kCoefficients[] = {
    {"a:",
     {ReferenceLabel::CoefficientA, 10079, -1, 10080, R::Positive,
      "Specifies the value of the variable 'a' in the equation used to calculate the "
      "cross-sectional area."},
     &ModelData::CoefficientA},
    {"b:",
     {ReferenceLabel::CoefficientB, 10081, -1, 10082, R::Positive,
      "Specifies the value of the variable 'b' in the equation used to calculate the "
      "cross-sectional area."},
     &ModelData::CoefficientB},
    {"c:",
     {ReferenceLabel::CoefficientC, 10089, -1, 10090, R::Positive,
      "Specifies the value of the variable 'c' in the equation used to calculate the stream "
      "depth."},
     &ModelData::CoefficientC},
    {"d:",
     {ReferenceLabel::CoefficientD, 10091, -1, 10092, R::Positive,
      "Specifies the value of the variable 'd' in the equation used to calculate the stream "
      "depth."},
     &ModelData::CoefficientD},
};

// Title and prompt pairs for the add, rename and delete dialogs that AddEntry, RenameEntry and
// DeleteEntry show.
const EntryQuestions kLocationQuestions{
    "New Usage Location",    "Enter a name for the new usage location.",
    "Edit Usage Location",   "Enter a new name for the usage location.",
    "Delete Usage Location", "Do you wish to delete the usage location \"%s\"?"};

// Sub-rows of the geometry choice are indented under their radio button.
constexpr int kIndent = 20;

}  // namespace

wxWaterParamPanel::wxWaterParamPanel(wxWindow* parent, wxWindowID id, EditorState& state)
    : wxInputPage(parent, id, state)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    AddTitle(column, "Hydraulic Parameters");
    auto* grid = new wxGridBagSizer(4, 6);
    BuildLocationRow(grid);
    // Rows 0 and 1 are taken by BuildLocationRow, so the geometry starts at row 2; BuildGeometry
    // advances `row` past its last row, where the flow rate goes.
    int row = 2;
    grid->Add(new wxStaticText(this, wxID_ANY, "Select one of the following:"),
              wxGBPosition(row++, 0), wxGBSpan(1, 4), wxTOP, 6);
    BuildGeometry(grid, row);
    ModelData& p = state_.Project();
    grid->Add(new wxStaticText(this, wxID_ANY, "Stream flow rate at point of entry:"),
              wxGBPosition(row, 0), wxDefaultSpan, wxALIGN_CENTER_VERTICAL | wxTOP, 6);
    AddField(grid, row, 0, RecordFieldRow(this, kFlow, p, &ModelData::FlowRate));
    column->Add(grid, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    SetSizer(column);

    // Radio events are bound without an id, so every radio button on the page reaches OnRadio,
    // which sorts them by id.
    Bind(wxEVT_COMBOBOX, &wxWaterParamPanel::OnLocationChosen, this, ID_LOCATIONS);
    Bind(wxEVT_RADIOBUTTON, &wxWaterParamPanel::OnRadio, this);
    Bind(wxEVT_BUTTON, &wxWaterParamPanel::OnAction, this, ID_ACTION);
    // The list is filled first; SelectLocation(-1) then falls back to the first location, as
    // nothing is selected yet.
    FillLocations();
    SelectLocation(-1);
}

void wxWaterParamPanel::BuildLocationRow(wxGridBagSizer* grid)
{
    const auto middle = wxALIGN_CENTER_VERTICAL;
    grid->Add(new wxStaticText(this, wxID_ANY, "Usage Location:"), wxGBPosition(0, 0),
              wxDefaultSpan, middle);
    locations_ = new LongChoice(this, ID_LOCATIONS);
    locations_->SetToolTip("Used to select a usage location.");
    grid->Add(locations_, wxGBPosition(0, 1), wxGBSpan(1, 2), wxEXPAND);
    actions_ = std::make_unique<ActionButtons>(
        this, ActionIds{ID_ACTION, ID_ACTION_MENU, ID_ADD, ID_EDIT, ID_DELETE,
                        "Used to add/edit/delete usage locations."});
    grid->Add(actions_->Row(), wxGBPosition(0, 3), wxDefaultSpan, middle);

    grid->Add(new wxStaticText(this, wxID_ANY, "Distance to usage location from point of entry:"),
              wxGBPosition(1, 0), wxDefaultSpan, middle);
    // Created with no target; SelectLocation points it at the selected location's distance, or
    // back at nothing when there is none.
    distance_ = &AddField(grid, 1, 0,
                          std::make_unique<FieldRow>(this, kDistance, static_cast<double*>(nullptr),
                                                     nullptr, UnitChoicesOf(kDistanceValue)));
}

void wxWaterParamPanel::BuildGeometry(wxGridBagSizer* grid, int& row)
{
    ModelData& p = state_.Project();
    const auto middle = wxALIGN_CENTER_VERTICAL;
    // wxRB_GROUP starts the outer group: width and depth against cross-sectional area.
    widthAndDepth_ = new wxRadioButton(this, ID_WIDTH_AND_DEPTH, "Stream width and depth:",
                                       wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    grid->Add(widthAndDepth_, wxGBPosition(row++, 0), wxGBSpan(1, 4));
    // Captures `row` by reference, so the label lands on the row the next AddField uses before it
    // increments.
    auto label = [&](const char* text) {
        grid->Add(new wxStaticText(this, wxID_ANY, text), wxGBPosition(row, 0), wxDefaultSpan,
                  middle | wxLEFT, kIndent);
    };
    label("Stream width:");
    width_ = &AddField(grid, row++, 0,
                       RecordFieldRow(this, kWidth, p, &ModelData::WaterColumnWidth));
    label("Stream depth:");
    depth_ = &AddField(grid, row++, 0,
                       RecordFieldRow(this, kDepth, p, &ModelData::WaterColumnDepth));
    byArea_ = new wxRadioButton(this, ID_BY_AREA, "Cross-sectional area:");
    grid->Add(byArea_, wxGBPosition(row++, 0), wxGBSpan(1, 4));

    // The two ways of giving the area form their own group.
    constantArea_ = new wxRadioButton(this, ID_CONSTANT_AREA, "Constant value:", wxDefaultPosition,
                                      wxDefaultSize, wxRB_GROUP);
    grid->Add(constantArea_, wxGBPosition(row, 0), wxDefaultSpan, middle | wxLEFT, kIndent);
    area_ = &AddField(grid, row++, 0,
                      RecordFieldRow(this, kArea, p, &ModelData::CrossSectionalArea));
    areaFunction_ = new wxRadioButton(
        this, ID_AREA_FUNCTION, "Function of stream reach flow rate, A = a(Qs)^b and H = c(A)^d:");
    grid->Add(areaFunction_, wxGBPosition(row++, 0), wxGBSpan(1, 4), wxLEFT, kIndent);
    // coefficients_ has four slots, one per kCoefficients entry, filled in the same order.
    for (size_t i = 0; i < std::size(kCoefficients); ++i) {
        grid->Add(new wxStaticText(this, wxID_ANY, kCoefficients[i].label), wxGBPosition(row, 0),
                  wxDefaultSpan, middle | wxALIGN_RIGHT);
        coefficients_[i] = &AddField(
            grid, row++, 0,
            std::make_unique<FieldRow>(this, kCoefficients[i].spec, &(p.*kCoefficients[i].value)));
    }
}

wxString wxWaterParamPanel::ConstituentName() const
{
    const UsageLocation* location = SelectedLocation();
    return location ? location->LocationName : wxString();
}

// Null when nothing is selected (wxNOT_FOUND is -1) or the chooser's index lies past the project's
// list.
UsageLocation* wxWaterParamPanel::SelectedLocation() const
{
    const int index = locations_->GetSelection();
    auto& list = state_.Project().UsageLocations;
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return list[index].get();
}

// The refill keeps the current selection index if it is still in range.
void wxWaterParamPanel::LoadFromProject()
{
    FillLocations();
    SelectLocation(-1);
}

void wxWaterParamPanel::FillLocations()
{
    wxArrayString names;
    names.reserve(state_.Project().UsageLocations.size());
    for (const auto& location : state_.Project().UsageLocations)
        names.push_back(location->LocationName);
    locations_->SetNames(names);
}

void wxWaterParamPanel::SelectLocation(int index)
{
    // While the scope lives, Loading() is true, so OnRadio ignores the radio changes made by
    // ShowEnableStates below.
    LoadingScope loading(*this);
    if (index == -1)
        index = locations_->GetSelection();
    auto& list = state_.Project().UsageLocations;
    // An index out of range falls back to the first location, or to -1 when there are none; e.g.
    // with three locations a stale index of 5 becomes 0.
    if (index < 0 || index >= static_cast<int>(list.size()))
        index = list.empty() ? -1 : 0;
    locations_->SetSelection(index);

    UsageLocation* location = SelectedLocation();
    // The distance field points into the selected location, so it is retargeted on every
    // selection, together with that location's unit label.
    if (location)
        distance_->Retarget(&(location->*kDistanceValue), UnitLabelOf(*location, kDistanceValue));
    else
        distance_->Retarget(static_cast<double*>(nullptr), nullptr);
    // The base reload runs after the retarget, so the distance field shows the newly chosen
    // location.
    wxInputPage::LoadFromProject();
    ShowEnableStates();
}

// Two project flags decide every state: EnterCrossSectionalArea false enables width and depth;
// true enables the two area choices, and ConstantCrossSectionalArea then enables either the
// constant area or the four coefficients. Each radio pair is set to complementary values, so one
// button of each group is checked.
void wxWaterParamPanel::ShowEnableStates()
{
    const ModelData& p = state_.Project();
    const bool anyLocation = !p.UsageLocations.empty();
    // With no location the chooser and distance are disabled, as the distance field then has no
    // target.
    locations_->Enable(anyLocation);
    distance_->Enable(anyLocation);
    widthAndDepth_->SetValue(!p.EnterCrossSectionalArea);
    byArea_->SetValue(p.EnterCrossSectionalArea);
    constantArea_->SetValue(p.ConstantCrossSectionalArea);
    areaFunction_->SetValue(!p.ConstantCrossSectionalArea);
    width_->Enable(!p.EnterCrossSectionalArea);
    depth_->Enable(!p.EnterCrossSectionalArea);
    constantArea_->Enable(p.EnterCrossSectionalArea);
    areaFunction_->Enable(p.EnterCrossSectionalArea);
    area_->Enable(p.EnterCrossSectionalArea && p.ConstantCrossSectionalArea);
    for (FieldRow* coefficient : coefficients_)
        coefficient->Enable(p.EnterCrossSectionalArea && !p.ConstantCrossSectionalArea);
}

void wxWaterParamPanel::OnLocationChosen(wxCommandEvent&)
{
    SelectLocation(locations_->GetSelection());
}

void wxWaterParamPanel::OnRadio(wxCommandEvent& event)
{
    // Radio changes made while SelectLocation loads are not user choices and must not write the
    // project.
    if (Loading())
        return;
    ModelData& p = state_.Project();
    const bool checked = event.IsChecked();
    switch (event.GetId()) {
    case ID_WIDTH_AND_DEPTH: p.EnterCrossSectionalArea = !checked; break;
    case ID_BY_AREA: p.EnterCrossSectionalArea = checked; break;
    case ID_CONSTANT_AREA: p.ConstantCrossSectionalArea = checked; break;
    case ID_AREA_FUNCTION: p.ConstantCrossSectionalArea = !checked; break;
    // Any other radio id leaves the project untouched and does not mark it modified.
    default: return;
    }
    // Reapplies the radio and enable states for the changed flag.
    SelectLocation(-1);
    state_.SetModified(true);
}

void wxWaterParamPanel::OnAction(wxCommandEvent&)
{
    // Runs one of the three lambdas according to the action the button currently holds.
    RunEntryAction(actions_->Action(), [this] { AddLocation(); }, [this] { RenameLocation(); },
                   [this] { DeleteLocation(); });
}

void wxWaterParamPanel::AddLocation()
{
    auto& list = state_.Project().UsageLocations;
    // The new name is checked against the names in the chooser; when AddEntry returns false
    // nothing is refilled or marked modified.
    if (!AddEntry(this, kLocationQuestions, list, &UsageLocation::LocationName,
                  [this](const wxString& name) {
                      return RefuseDuplicateName(this, "usage location", name, locations_->GetStrings());
                  }))
        return;
    FillLocations();
    // Selects the last entry of the refilled list.
    SelectLocation(static_cast<int>(list.size()) - 1);
    state_.SetModified(true);
}

void wxWaterParamPanel::RenameLocation()
{
    UsageLocation* location = SelectedLocation();
    // Unlike adding, the duplicate check also gets the selected index, and RenameEntry gets the
    // state's references.
    if (!location || !RenameEntry(this, kLocationQuestions, *location, &UsageLocation::LocationName,
                                  state_.References(), [this](const wxString& name) {
                                      return RefuseDuplicateName(this, "usage location", name,
                                                                 locations_->GetStrings(),
                                                                 locations_->GetSelection());
                                  }))
        return;
    FillLocations();
    SelectLocation(-1);
    state_.SetModified(true);
}

void wxWaterParamPanel::DeleteLocation()
{
    // Read before the list is refilled, to choose a neighbour afterwards.
    const int index = locations_->GetSelection();
    // The callback given to DeleteEntry detaches the distance field from the location's distance.
    if (!DeleteEntry(this, kLocationQuestions, state_.Project().UsageLocations,
                     &UsageLocation::LocationName, index,
                     [this] { distance_->Retarget(static_cast<double*>(nullptr), nullptr); }))
        return;
    FillLocations();
    locations_->SetSelection(wxNOT_FOUND);
    // Selects the previous location: deleting index 2 selects 1, deleting index 0 selects the new
    // first; an emptied list ends at -1 through SelectLocation's range check.
    SelectLocation(index > 0 ? index - 1 : 0);
    state_.SetModified(true);
}
