/*
 * Builds the Model Parameters page: a bold title with a line, a prompt, and a four-column grid of
 * field rows. The first two rows are labelled by radio buttons that choose whether the reach is
 * divided by number of segments or by segment length. The project's EnterNumberOfSegments flag
 * decides which button is checked and which of the two fields is enabled. The remaining rows come
 * from the kRealRows table, each bound to a double member of ModelData. Choosing a radio button
 * writes the flag, reloads the page and then marks the project modified.
 */
#include "editor/wxModParamPanel.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "data/ReferenceLabels.h"
#include "editor/EditorState.h"
#include "editor/RecordFieldRow.h"

namespace {

// The constructor binds these two IDs as a range, so they must stay consecutive, with the number
// choice first.
enum {
    ID_NUMBER_CHOICE = 10020,
    ID_LENGTH_CHOICE = 10021,
};

using R = ValueRule;

// The segment count is bound directly to the project's member through a plain FieldRow, not
// through the table below.
const FieldSpec kNumberOfSegments{
    ReferenceLabel::NumberOfSegments, 10022, -1, 10027, R::Positive,
    "Specifies the number of sections into which the stream reach will be divided for the "
    "numerical calculations."};

const FieldSpec kSegmentLength{
    ReferenceLabel::SegmentLength, 10023, 10024, 10028, R::Positive,
    "Specifies the length of the segments for the numerical calculations."};

// A field of a real project member; its units, where it has them, come from UnitFields.
struct RealRow {
    // A "\n" in the label splits it over two lines of the grid.
    const char* label;
    FieldSpec spec;
    // Pointer to member: each row reads and writes that member of whatever ModelData it is given.
    double ModelData::*value;
};

// Rows appear on the page in this order, after the two segment rows.
const RealRow kRealRows[] = {
    {"Time step:",
     {ReferenceLabel::TimeStep, 10025, 10026, 10029, R::Positive,
      "Specifies the time step used for the numerical calculations."},
     &ModelData::TimeStep},
    {"Total simulation time:",
     {ReferenceLabel::TotalTime, 10030, 10031, 10036, R::Positive,
      "Specifies the total simulation time for the numerical calculations.\n\n"
      "Must be greater than zero and greater than the time step."},
     &ModelData::TotalTime},
    {"Longitudinal Dispersion Coefficient:",
     {ReferenceLabel::Dispersion, 10032, 10033, 10037, R::NonNegative,
      "Specifies the longitudinal dispersion coefficient used in the numerical calculations."},
     &ModelData::DispersionCoefficient},
    {"Total suspended solids concentration\nat point of entry:",
     {ReferenceLabel::SuspendedSolids, 10034, 10035, 10038, R::NonNegative,
      "Specifies the total suspended solids concentration of the water entering the stream "
      "reach.\n\nWith a steady-state solids balance it is also the suspended solids "
      "concentration along the whole reach."},
     &ModelData::SuspendedSolidsConcentration},
    {"Depth of Active Sediment Layer:",
     {ReferenceLabel::SedimentBedDepth, 10039, 10040, 10041, R::Positive,
      "Specifies the depth of the active sediment layer.\n\nMust be greater than zero."},
     &ModelData::SedimentBedDepth},
    {"Dry Sediment Density:",
     {ReferenceLabel::DrySedimentDensity, 10042, 10043, 10044, R::Positive,
      "Specifies the bulk density of the active sediment layer.\n\nMust be greater than zero."},
     &ModelData::DrySedimentDensity},
    {"Sediment Porosity:",
     {ReferenceLabel::SedimentPorosity, 10045, -1, 10046, R::PositiveFraction,
      "Specifies the porosity of the active sediment layer.\n\nMust be between 0 and 1."},
     &ModelData::SedimentPorosity},
    {"Fraction Organic Carbon in Solids\n(Water Column):",
     {ReferenceLabel::OrganicCarbonWater, 10047, -1, 10048, R::Fraction,
      "Specifies the fraction of organic carbon in the solids in the water column."},
     &ModelData::FractionOrganicCarbonWater},
    {"Fraction Organic Carbon in Solids\n(Sediment):",
     {ReferenceLabel::OrganicCarbonSediment, 10049, -1, 10050, R::Fraction,
      "Specifies the fraction of organic carbon in the solids in the sediment bed."},
     &ModelData::FractionOrganicCarbonSediment},
    {"Temperature (deg C):",
     {ReferenceLabel::Temperature, 10051, -1, 10052, R::NonNegative,
      "Specifies the temperature in degrees Celcius."},
     &ModelData::AirTemperature},
    {"Wind Speed at 10m above Surface:",
     {ReferenceLabel::WindSpeed, 10053, 10054, 10054, R::NonNegative,
      "Specifies the wind speed at a height of 10m above the surface of the water."},
     &ModelData::WindSpeed},
};

}  // namespace

wxModParamPanel::wxModParamPanel(wxWindow* parent, wxWindowID id, EditorState& state)
    : wxInputPage(parent, id, state)
{
    auto* title = new wxStaticText(this, wxID_ANY, "Model Parameters");
    title->SetFont(title->GetFont().Bold());
    // Four columns, to match what AddField fills: label, value, units and reference.
    auto* grid = new wxFlexGridSizer(4, wxSize(6, 4));
    BuildFields(grid);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(title, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, 8));
    column->Add(new wxStaticLine(this),
                wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    column->Add(new wxStaticText(this, wxID_ANY, "Specify one of the following:"),
                wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    column->Add(grid, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    SetSizer(column);

    // A single handler serves both radio buttons through the ID range.
    Bind(wxEVT_RADIOBUTTON, &wxModParamPanel::OnSegmentChoice, this, ID_NUMBER_CHOICE,
         ID_LENGTH_CHOICE);
    // Called last, once both radio buttons and all field rows exist, because LoadFromProject uses
    // all of them.
    LoadFromProject();
}

void wxModParamPanel::BuildFields(wxFlexGridSizer* grid)
{
    ModelData& p = state_.Project();
    // wxRB_GROUP starts the group and the length button joins it, so checking either button
    // unchecks the other.
    numberChoice_ = new wxRadioButton(this, ID_NUMBER_CHOICE, "Number of Computational Segments:",
                                      wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    // AddField returns the row that the page now owns; the pointer kept here is valid for the
    // page's lifetime.
    numberField_ = &AddField(
        grid, numberChoice_,
        std::make_unique<FieldRow>(this, kNumberOfSegments, &p.NumberOfSegments));
    lengthChoice_ =
        new wxRadioButton(this, ID_LENGTH_CHOICE, "Length of Each Computational Segment:");
    lengthField_ = &AddField(grid, lengthChoice_,
                             RecordFieldRow(this, kSegmentLength, p, &ModelData::SegmentLength));
    for (const RealRow& row : kRealRows) {
        // Each label is a plain static text; only the two segment rows are labelled by radio
        // buttons.
        AddField(grid, new wxStaticText(this, wxID_ANY, row.label),
                 RecordFieldRow(this, row.spec, p, row.value));
    }
}

void wxModParamPanel::LoadFromProject()
{
    // The base class fills every field box first; the scope that follows then covers the radio
    // buttons.
    wxInputPage::LoadFromProject();
    // While the scope lives, OnSegmentChoice ignores events, so setting the buttons here is not
    // taken as a choice by the user.
    LoadingScope loading(*this);
    const bool byNumber = state_.Project().EnterNumberOfSegments;
    numberChoice_->SetValue(byNumber);
    lengthChoice_->SetValue(!byNumber);
    // Only the chosen way of dividing the reach can be edited; the other field stays visible but
    // disabled.
    numberField_->Enable(byNumber);
    lengthField_->Enable(!byNumber);
}

void wxModParamPanel::OnSegmentChoice(wxCommandEvent& event)
{
    // Events raised while the page is loading are not user choices.
    if (Loading())
        return;
    const bool checked = event.IsChecked();
    // The length button's event stores the inverse. For example, checking Length gives
    // ID_LENGTH_CHOICE with checked true, so the flag becomes false.
    state_.Project().EnterNumberOfSegments = event.GetId() == ID_NUMBER_CHOICE ? checked : !checked;
    // Reloading swaps which field is enabled before the project is marked modified.
    LoadFromProject();
    state_.SetModified(true);
}
