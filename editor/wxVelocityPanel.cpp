/*
 * Builds the velocity page: a wxUnitGrid with one column per kColumns entry, wired through a
 * UnitGridPage whose callbacks write each committed cell or unit straight into the project's
 * lists, plus three labels that show the calculator's result. The grid's starting rows, its Insert
 * Row(s) command, its height and the result labels all depend on SteadyState, read from the
 * project. LoadFromProject fills the grid column by column. The constructor runs Recalculate once
 * after loading, and its declaration says it runs again after every project change.
 */
#include "editor/wxVelocityPanel.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "data/TableGaps.h"
#include "data/TextForms.h"
#include "data/UnitLists.h"
#include "editor/EditorState.h"
#include "editor/VelocityCalculator.h"
#include "editor/wxUnitGrid.h"

namespace {

// Command id of the grid's Insert Row(s) menu entry, handed to the grid through the page.
constexpr int kInsertRowsId = 10300;
// Data rows the grid starts with: one for a steady-state balance, a hundred otherwise; ShowColumn
// adds rows when a stored list is longer.
constexpr int kSteadyRows = 1;
constexpr int kTransportedRows = 100;

// One grid column: its title, its least width in pixels, and the project's value list, unit and
// unit choices reached through member pointers, so one loop serves all columns.
struct VelocityColumn {
    const char* title;
    int width;
    std::vector<double> ModelData::*values;
    wxString ModelData::*units;
    wxArrayString (*unitList)();
};

// The order here is the column index used by the grid, StoreValue and StoreUnit; column 0 must
// stay the distance, since StoreValue and page.Refuses treat it so.
const VelocityColumn kColumns[] = {
    {"Distance", 103, &ModelData::VelocityDistances, &ModelData::VelocityDistanceUnits,
     LengthUnitList},
    {"Settling", 97, &ModelData::SettlingVelocities, &ModelData::SettlingVelocityUnits,
     SedimentationVelocityUnitList},
    {"Burial", 95, &ModelData::BurialVelocities, &ModelData::BurialVelocityUnits,
     SedimentationVelocityUnitList},
    {"Resuspension", 103, &ModelData::ResuspensionVelocities,
     &ModelData::ResuspensionVelocityUnits, SedimentationVelocityUnitList},
};

const char* const kExplanation =
    "The user must enter values for 2 of the 3 velocities.\n"
    "The third value should be set to zero and will be calculated below.\n"
    "The downstream distance should always be set to zero for a steady-state solids balance.\n"
    "Negative resuspension velocities are not allowed. The model will not execute.";

}  // namespace

wxVelocityPanel::wxVelocityPanel(wxWindow* parent, wxWindowID id, EditorState& state)
    : wxInputPage(parent, id, state)
{
    UnitGridPage page;
    page.Caption = "Sedimentation Parameters Data Grid";
    page.ErrorMessage = "An error occurred while modifying the sedimentation data.";
    page.InsertRowsId = kInsertRowsId;
    page.StoreUnit = [this](int column, const wxString& unit) { StoreUnit(column, unit); };
    page.StoreValue = [this](size_t entry, int column, double value) {
        StoreValue(entry, column, value);
    };
    // Loading is set while LoadFromProject writes the grid, so cells written by the program do not
    // mark the project modified.
    page.MarkModified = [this] {
        if (!Loading())
            state_.SetModified(true);
    };
    // The distance of the first entry is the point of entry.
    page.Refuses = [](int row, int column) { return row == 1 && column == 0; };
    // A steady-state page keeps its single data row, so Insert Row(s) is not offered there.
    page.InsertRowsOffered = [this] { return !SteadyState(); };

    auto* column = new wxBoxSizer(wxVERTICAL);
    AddTitle(column, "Sedimentation Parameters");
    grid_ = new wxUnitGrid(this, SteadyState() ? kSteadyRows : kTransportedRows,
                           static_cast<int>(std::size(kColumns)), page);
    grid_->SetToolTip("Used to specify sedimenation parameters.\n\nThe units for the distance and "
                      "velocities can be changed by double-clicking on the units.");
    for (size_t c = 0; c < std::size(kColumns); ++c) {
        const int index = static_cast<int>(c);
        grid_->SetColLabelValue(index, kColumns[c].title);
        // No narrower than its title in the grid's label font.
        wxClientDC dc(grid_);
        dc.SetFont(grid_->GetLabelFont());
        // The measured title plus 16 pixels of padding; e.g. a title measuring 90 px gives 106,
        // which wins over a set width of 103.
        const int titleWidth = dc.GetTextExtent(kColumns[c].title).x + 16;
        grid_->SetColSize(index, std::max(kColumns[c].width, titleWidth));
        grid_->SetUnitChoices(index, kColumns[c].unitList());
    }
    constexpr int kRowsShown = 12;
    // Room for two data rows in steady state (the larger of 1 and 2), twelve otherwise; longer
    // grids scroll.
    grid_->AskForRows(SteadyState() ? std::max<int>(kSteadyRows, 2) : kRowsShown);
    // Proportion 0 keeps the steady-state grid at its asked height; otherwise it stretches with
    // the page.
    column->Add(grid_, wxSizerFlags(SteadyState() ? 0 : 1).Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));

    explanation_ = new wxStaticText(this, wxID_ANY, kExplanation);
    caption_ = new wxStaticText(this, wxID_ANY, wxString());
    value_ = new wxStaticText(this, wxID_ANY, wxString());
    value_->SetFont(value_->GetFont().Bold());
    column->Add(explanation_, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    auto* result = new wxBoxSizer(wxHORIZONTAL);
    result->Add(caption_, wxSizerFlags().CenterVertical());
    result->Add(value_, wxSizerFlags().CenterVertical());
    column->Add(result, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    SetSizer(column);

    LoadFromProject();
    Recalculate();
}

bool wxVelocityPanel::SteadyState() const
{
    const int type = state_.Project().SolidsBalanceType;
    // A type of -1 defers to the state's default balance type; 0 in either place means steady
    // state.
    return type == 0 || (type == -1 && state_.DefaultSolidsBalanceType() == 0);
}

wxArrayString wxVelocityPanel::FieldsNotStoredAsShown() const
{
    return grid_->CellsNotStoredAsShown();
}

void wxVelocityPanel::LoadFromProject()
{
    LoadingScope loading(*this);
    ModelData& p = state_.Project();
    for (size_t c = 0; c < std::size(kColumns); ++c)
        grid_->ShowColumn(static_cast<int>(c), p.*kColumns[c].units, p.*kColumns[c].values);
}

// The first entry's distance cannot be edited: it is the point of entry, distance 0, and is
// entered with the first value of the table so that a new project gets it too. Rows skipped on
// the way stay empty cells, as the grid shows them.
void wxVelocityPanel::StoreValue(size_t entry, int column, double value)
{
    std::vector<double>& distances = state_.Project().VelocityDistances;
    std::vector<double>& values = state_.Project().*kColumns[column].values;
    // Entries missing up to `entry` are padded with -1.0, the grid's mark for an empty cell; e.g.
    // entry 3 on an empty list gives {-1, -1, -1, value}.
    if (values.size() <= entry)
        values.resize(entry + 1, -1.0);
    values[entry] = value;
    // Whatever column was edited, a missing or empty first distance is set to 0 and written into
    // cell (1, 0), which the grid refuses to edit, so the point of entry is filled in without user
    // input.
    if (distances.empty() || IsEmptyEntry(distances[0])) {
        if (distances.empty())
            distances.push_back(0.0);
        distances[0] = 0.0;
        grid_->SetCellValue(1, 0, FormatReal(distances[0]));
    }
}

void wxVelocityPanel::StoreUnit(int column, const wxString& unit)
{
    state_.Project().*kColumns[column].units = unit;
}

void wxVelocityPanel::Recalculate()
{
    // The explanation and result appear only for a steady-state balance; other balances return
    // below with them hidden.
    const bool shown = SteadyState();
    explanation_->Show(shown);
    caption_->Show(shown);
    value_->Show(shown);
    if (!shown)
        return;
    const CalculatedVelocity result = CalculateVelocity(state_.Project());
    caption_->SetLabel(result.Caption);
    value_->SetLabel(result.MetresPerDay ? FormatReal(*result.MetresPerDay) + " m/day"
                                         : wxString());
    // A negative velocity is shown in red; wxNullColour returns the label to its default colour.
    value_->SetForegroundColour(result.MetresPerDay && *result.MetresPerDay < 0 ? *wxRED
                                                                                : wxNullColour);
    // Showing or hiding the labels and changing their text changes their sizes, so the sizer must
    // lay them out again.
    Layout();
    caption_->Refresh();
    value_->Refresh();
}
