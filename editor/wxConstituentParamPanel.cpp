/*
 * Edits the numeric parameters of one constituent at a time, chosen from a list of the project's
 * constituents. The table kRows describes each field by a pointer to its Constituent member.
 * BuildFields makes one FieldRow per table entry in the same order, so rows_[i] always matches
 * kRows[i]. SelectConstituent points every row at the selected constituent before the base page
 * loads the values. The Kow/partition radio choice and the two Calculate boxes set flags on the
 * constituent that decide which rows are enabled; adding, renaming and deleting rebuild the list
 * and tell the parent through a queued event.
 */
#include "editor/wxConstituentParamPanel.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "data/ReferenceLabels.h"
#include "data/ReservedNames.h"
#include "data/UnitFields.h"
#include "editor/AppEvents.h"
#include "editor/CalculatedRates.h"
#include "editor/EditorState.h"
#include "editor/EntryNames.h"

namespace {

// The page's control ids; value boxes use the ids in kRows, and unit choices take consecutive ids
// from ID_FIRST_UNITS, 10420 to 10433 for the 14 rows.
enum {
    ID_CONSTITUENTS = 10100,
    ID_ACTION = 10101,
    ID_ACTION_MENU = 10102,
    ID_CAS_ID = 10103,
    ID_ADD = 10124,
    ID_EDIT = 10125,
    ID_DELETE = 10126,
    ID_CALCULATE_KV = 10141,
    ID_CALCULATE_VD = 10142,
    // Not fixed by anyone outside the page.
    ID_KOW_CHOICE = 10410,
    ID_PARTITION_CHOICE = 10411,
    ID_FIRST_UNITS = 10420,
};

using R = ValueRule;

// These are also the labels that RefreshCalculatedRates compares with the current field.
const char* const kVolatilizationField = ReferenceLabel::Volatilization;
const char* const kMassTransferField = ReferenceLabel::MassTransfer;

// A numeric field of the selected constituent.
struct ConstituentRow {
    // Empty for the four rows whose label is a radio button, or a rate label together with its
    // Calculate box.
    const char* label;  // empty: the page builds the label itself
    const char* refName;
    int valueId;
    R rule;
    const char* toolTip;
    double Constituent::*value;  // its units, where it has them, come from UnitFields
};

// The order matters: kKowRow, kPartitionRow, kVolatilizationRow and kMassTransferRow index both
// this table and rows_.
const ConstituentRow kRows[] = {
    {"Constituent background stream concentration at \npoint of entry:",
     ReferenceLabel::BackgroundConcentration, 10105, R::NonNegative,
     "Specifies the background concentration of the constituent in the stream.",
     &Constituent::InitialConcentrationInWater},
    {"Initial constituent concentration in sediment bed:", ReferenceLabel::InitialSedimentConcentration,
     10108, R::NonNegative, "Specifies the initial concentration in the sediment bed.",
     &Constituent::InitialConcentrationInSediment},
    {"Decay rate of dissolved phase in water column:", ReferenceLabel::DecayWaterDissolved,
     10111, R::NonNegative,
     "Specifies the decay rate for the dissolved constituent in the water column.",
     &Constituent::DecayRateInWaterDissolved},
    {"Decay rate of particulate phase in water column:", ReferenceLabel::DecayWaterParticulate,
     10132, R::NonNegative,
     "Specifies the decay rate for the particulate constituent in the water column.",
     &Constituent::DecayRateInWaterParticulate},
    {"Decay rate of dissolved phase in sediment bed:", ReferenceLabel::DecaySedimentDissolved,
     10114, R::NonNegative,
     "Specifies the decay rate for the dissolved constituent in the sediment bed.",
     &Constituent::DecayRateInSedimentDissolved},
    {"Decay rate of particulate phase in sediment bed:", ReferenceLabel::DecaySedimentParticulate,
     10135, R::NonNegative,
     "Specifies the decay rate for the particulate constituent in the sediment bed.",
     &Constituent::DecayRateInSedimentParticulate},
    {"", ReferenceLabel::OctanolWaterPartition, 10127, R::NonNegative,
     "Specifies the Octanol/Water partition coefficient.",
     &Constituent::OctanolWaterPartitionCoefficient},
    {"", ReferenceLabel::PartitionWater, 10117, R::NonNegative,
     "Specifies the partition coefficient in the water column.",
     &Constituent::PartitionCoefficientInWater},
    {"Partition coefficient in sediment bed (L/kg):", ReferenceLabel::PartitionSediment,
     10119, R::NonNegative, "Specifies the partition coefficient in the sediment bed.",
     &Constituent::PartitionCoefficientInSediment},
    {"", kVolatilizationField, 10121, R::NonNegative,
     "Specifies the volatilization rate for the dissoved constituent.",
     &Constituent::VolatilizationRate},
    {"", kMassTransferField, 10129, R::NonNegative,
     "Specifies the mass transfer rate between the water column and sediment bed for the "
     "dissolved constituent.",
     &Constituent::MassTransferVelocity},
    {"Molecular Weight (g/g-mole):", ReferenceLabel::MolecularWeight, 10134, R::Positive,
     "Specifies the molecular weight of the constituent.", &Constituent::MolecularWeight},
    {"Molecular Diffusivity:", ReferenceLabel::MolecularDiffusivity, 10138, R::Positive,
     "Specifies the molecular diffusivity of the constituent.",
     &Constituent::MolecularDiffusivity},
    // 0 for a constituent that does not volatilize, as the tool tip says.
    {"Henry's Law Constant (atm-m^3/g-mole):", ReferenceLabel::HenrysLawConstant, 10136,
     R::NonNegative,
     "Specifies the Henry's Law constant for the constituent.\n\nFor constituents such as "
     "metals that do not volatilize it should be set to zero.",
     &Constituent::HenrysLawConstant},
};

const EntryQuestions kConstituentQuestions{
    "New Constituent",    "Enter a name for the new constituent.",
    "Edit Constituent",   "Enter a new name for the constituent.",
    "Delete Constituent", "Do you wish to delete the constituent \"%s\"?"};

// Positions in kRows: 6 is the octanol-water coefficient, 7 the water partition coefficient, 9
// volatilization and 10 mass transfer.
constexpr size_t kKowRow = 6, kPartitionRow = 7, kVolatilizationRow = 9, kMassTransferRow = 10;

FieldSpec SpecOf(const ConstituentRow& row, int unitsId)
{
    // A row whose member has no unit field gets -1 instead of a units id, though BuildFields still
    // uses up that id.
    return FieldSpec{row.refName, row.valueId, UnitFieldOf(row.value) ? unitsId : -1, wxID_ANY,
                     row.rule,    row.toolTip, true};
}

}  // namespace

wxConstituentParamPanel::wxConstituentParamPanel(wxWindow* parent, wxWindowID id,
                                                 EditorState& state)
    : wxInputPage(parent, id, state)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    AddTitle(column, "Constituent Parameters");
    // Four columns; each row below fills all four, with spacers where a cell is empty.
    auto* grid = new wxFlexGridSizer(4, wxSize(6, 3));
    BuildListRow(grid);
    BuildFields(grid);
    column->Add(grid, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 8));
    SetSizer(column);

    Bind(wxEVT_CHOICE, &wxConstituentParamPanel::OnConstituentChosen, this, ID_CONSTITUENTS);
    Bind(wxEVT_TEXT, &wxConstituentParamPanel::OnCasId, this, ID_CAS_ID);
    Bind(wxEVT_RADIOBUTTON, &wxConstituentParamPanel::OnRadio, this);
    Bind(wxEVT_CHECKBOX, &wxConstituentParamPanel::OnCalculate, this);
    Bind(wxEVT_BUTTON, &wxConstituentParamPanel::OnAction, this, ID_ACTION);
    // -1 keeps the current selection, which on a new page means the first constituent, or none
    // when the list is empty.
    SelectConstituent(-1);
}

void wxConstituentParamPanel::BuildListRow(wxFlexGridSizer* grid)
{
    const auto middle = wxSizerFlags().CenterVertical();
    grid->Add(new wxStaticText(this, wxID_ANY, "Constituent:"), middle);
    constituents_ = new wxChoice(this, ID_CONSTITUENTS);
    constituents_->SetToolTip("Used to select a constituent.");
    actions_ = std::make_unique<ActionButtons>(
        this, ActionIds{ID_ACTION, ID_ACTION_MENU, ID_ADD, ID_EDIT, ID_DELETE,
                        "Used to add/edit/delete constituents."});
    grid->Add(constituents_, wxSizerFlags(middle).Expand());
    grid->Add(actions_->Row(), middle);
    grid->AddSpacer(0);

    grid->Add(new wxStaticText(this, wxID_ANY, "Constituent CAS ID:"), middle);
    casId_ = new wxTextCtrl(this, ID_CAS_ID);
    casId_->SetToolTip("Specifies the Chemical Abstract Services identification number.");
    grid->Add(casId_, wxSizerFlags(middle).Expand());
    grid->AddSpacer(0);
    // The CAS ID is not a FieldRow, so this page keeps its reference label itself; it starts at
    // reference 0.
    casIdReference_ = new wxStaticText(this, wxID_ANY, ReferenceLabelText(0));
    grid->Add(casIdReference_, middle);
}

wxSizer* wxConstituentParamPanel::RateLabel(const wxString& text, wxCheckBox* calculate)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, text), wxSizerFlags(1).CenterVertical());
    row->Add(calculate, wxSizerFlags().CenterVertical().Border(wxLEFT, 12));
    return row;
}

void wxConstituentParamPanel::BuildFields(wxFlexGridSizer* grid)
{
    kowChoice_ = new wxRadioButton(this, ID_KOW_CHOICE,
                                   "Octanol-water partition coefficient (mL/mL):",
                                   wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    partitionChoice_ =
        new wxRadioButton(this, ID_PARTITION_CHOICE, "Partition coefficient in water column (L/kg):");
    calculateKv_ = new wxCheckBox(this, ID_CALCULATE_KV, "Calculate");
    calculateKv_->SetToolTip("Calculates the volatilization rate from the wind speed, the "
                             "temperature, the molecular weight and the Henry's Law constant.");
    calculateVd_ = new wxCheckBox(this, ID_CALCULATE_VD, "Calculate");
    calculateVd_->SetToolTip("Calculates the mass transfer velocity from the temperature and "
                             "the molecular diffusivity.");

    int unitsId = ID_FIRST_UNITS;
    for (size_t i = 0; i < std::size(kRows); ++i) {
        const ConstituentRow& row = kRows[i];
        wxWindow* label = nullptr;
        // Every row starts with no target; Retarget later points it at the selected constituent's
        // member.
        std::unique_ptr<FieldRow> field = std::make_unique<FieldRow>(
            this, SpecOf(row, unitsId++), static_cast<double*>(nullptr), nullptr,
            UnitChoicesOf(row.value));
        if (i == kKowRow) {
            // A heading row, padded by three spacers to the grid's four columns, comes before the
            // Kow row.
            grid->Add(new wxStaticText(this, wxID_ANY, "Select one of the following:"),
                      wxSizerFlags().Border(wxTOP, 4));
            for (int blank = 0; blank < 3; ++blank)
                grid->AddSpacer(0);
            label = kowChoice_;
        } else if (i == kPartitionRow) {
            label = partitionChoice_;
        } else if (i == kVolatilizationRow || i == kMassTransferRow) {
            const bool kv = i == kVolatilizationRow;
            wxSizer* rateLabel = RateLabel(kv ? "Volatilization rate:" : "Mass transfer velocity:",
                                           kv ? calculateKv_ : calculateVd_);
            // The rate rows are pushed here too, so rows_ keeps exactly one entry per table row.
            rows_.push_back(&AddField(grid, rateLabel, std::move(field)));
            continue;
        } else {
            label = new wxStaticText(this, wxID_ANY, row.label);
        }
        rows_.push_back(&AddField(grid, label, std::move(field)));
    }
    // Shortcuts to the rows whose enabling depends on the constituent's flags.
    kow_ = rows_[kKowRow];
    volatilization_ = rows_[kVolatilizationRow];
    massTransfer_ = rows_[kMassTransferRow];
    // The choices were made before the rows; the keyboard meets each beside its row.
    kowChoice_->MoveBeforeInTabOrder(kow_->ValueBox());
    partitionChoice_->MoveBeforeInTabOrder(rows_[kPartitionRow]->ValueBox());
    calculateKv_->MoveBeforeInTabOrder(volatilization_->ValueBox());
    calculateVd_->MoveBeforeInTabOrder(massTransfer_->ValueBox());
}

Constituent* wxConstituentParamPanel::Selected() const
{
    const int index = constituents_->GetSelection();
    auto& list = state_.Project().Constituents;
    // Null when nothing is selected or the choice is out of step with the list; callers check
    // before using it.
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return list[index].get();
}

wxString wxConstituentParamPanel::ConstituentName() const
{
    const Constituent* constituent = Selected();
    return constituent ? constituent->ConstituentName : wxString();
}

void wxConstituentParamPanel::LoadFromProject()
{
    SelectConstituent(-1);
}

void wxConstituentParamPanel::RefreshReferenceLabels()
{
    wxInputPage::RefreshReferenceLabels();
    // The CAS ID reference is looked up by constituent name, so a rename changes it; with no
    // selection it shows reference 0.
    const int id = Selected() ? state_.References().ReferenceIdForField(ReferenceLabel::CasId, ConstituentName())
                              : 0;
    casIdReference_->SetLabel(ReferenceLabelText(id));
}

wxStaticText* wxConstituentParamPanel::ReferenceLabelOf(const wxString& fieldName) const
{
    // The CAS ID's reference label lives on this page rather than in a FieldRow, so the base
    // lookup cannot find it.
    return fieldName == ReferenceLabel::CasId ? casIdReference_
                                              : wxInputPage::ReferenceLabelOf(fieldName);
}

void wxConstituentParamPanel::Retarget(Constituent* c)
{
    for (size_t i = 0; i < rows_.size(); ++i) {
        const ConstituentRow& row = kRows[i];
        // A null constituent detaches every row, leaving no pointer into a removed entry.
        if (c)
            rows_[i]->Retarget(&(c->*row.value), UnitLabelOf(*c, row.value));
        else
            rows_[i]->Retarget(static_cast<double*>(nullptr), nullptr);
    }
}

void wxConstituentParamPanel::SelectConstituent(int index)
{
    // Loading guards the handlers, so filling the controls here neither writes back to the
    // constituent nor marks the project modified.
    LoadingScope loading(*this);
    // The current selection is read before Clear, which loses it.
    if (index == -1)
        index = constituents_->GetSelection();
    auto& list = state_.Project().Constituents;
    constituents_->Clear();
    for (const auto& constituent : list)
        constituents_->Append(constituent->ConstituentName);
    // An out-of-range index falls back to the first constituent, or to -1 when there are none:
    // after deleting the only one, ListChanged(0) ends with no selection.
    if (index < 0 || index >= static_cast<int>(list.size()))
        index = list.empty() ? -1 : 0;
    constituents_->SetSelection(index);

    Constituent* constituent = Selected();
    // Rows are retargeted before the base page loads, so the values it reads belong to the new
    // constituent.
    Retarget(constituent);
    casId_->ChangeValue(constituent ? constituent->ConstituentID : wxString());
    ShowEnableStates();
    wxInputPage::LoadFromProject();
    RefreshReferenceLabels();
}

void wxConstituentParamPanel::ShowEnableStates()
{
    const Constituent* c = Selected();
    const bool any = c != nullptr;
    constituents_->Enable(any);
    casId_->Enable(any);
    for (FieldRow* row : rows_)
        row->Enable(any);
    kowChoice_->Enable(any);
    partitionChoice_->Enable(any);
    calculateKv_->Enable(any);
    calculateVd_->Enable(any);
    // c is dereferenced only when any is true. The Kow value is editable only when the user chose
    // to enter Kow, and each rate only when it is not calculated.
    kow_->Enable(any && c->EnterKow);
    volatilization_->Enable(any && !c->CalcKv);
    massTransfer_->Enable(any && !c->CalcVd);
    // With nothing selected, the Kow radio shows as checked and both Calculate boxes are clear.
    kowChoice_->SetValue(!any || c->EnterKow);
    partitionChoice_->SetValue(any && !c->EnterKow);
    calculateKv_->SetValue(any && c->CalcKv);
    calculateVd_->SetValue(any && c->CalcVd);
}

bool wxConstituentParamPanel::SetCurrentOtherField(const wxWindow* focused)
{
    // The CAS ID box lies outside the field rows, so focus on it is reported here; other windows
    // are left to the base page.
    if (focused != casId_)
        return false;
    state_.SetCurrentField(ReferenceLabel::CasId, ConstituentName());
    return true;
}

void wxConstituentParamPanel::OnConstituentChosen(wxCommandEvent&)
{
    SelectConstituent(constituents_->GetSelection());
}

void wxConstituentParamPanel::OnCasId(wxCommandEvent& event)
{
    Constituent* constituent = Selected();
    if (!Loading() && constituent) {
        constituent->ConstituentID = casId_->GetValue();
        state_.SetModified(true);
    }
    // Skipped so that the text event goes on propagating.
    event.Skip();
}

void wxConstituentParamPanel::OnRadio(wxCommandEvent& event)
{
    Constituent* constituent = Selected();
    if (Loading() || !constituent)
        return;
    const bool checked = event.IsChecked();
    // A radio event comes from the button being checked: the Kow button sets EnterKow true, and
    // the partition button sets it false.
    constituent->EnterKow = event.GetId() == ID_KOW_CHOICE ? checked : !checked;
    // Reloads the page on the same constituent, which updates the enabled rows and radio states.
    SelectConstituent(-1);
    state_.SetModified(true);
}

void wxConstituentParamPanel::OnCalculate(wxCommandEvent& event)
{
    auto& list = state_.Project().Constituents;
    if (Loading() || list.empty())
        return;
    // Without a selection, the first constituent takes the flag.
    Constituent* constituent = Selected() ? Selected() : list.front().get();
    // Only the two Calculate boxes act; any other check box returns without marking the project
    // modified.
    if (event.GetId() == ID_CALCULATE_KV)
        constituent->CalcKv = event.IsChecked();
    else if (event.GetId() == ID_CALCULATE_VD)
        constituent->CalcVd = event.IsChecked();
    else
        return;
    ShowEnableStates();
    state_.SetModified(true);
}

void wxConstituentParamPanel::RefreshCalculatedRates()
{
    const wxString& current = state_.Field().Label;
    Constituent* constituent = Selected();
    // Nothing is recalculated while a rate is the current field, so its box is not reloaded under
    // the user.
    if (!constituent || current == kVolatilizationField || current == kMassTransferField)
        return;
    // The loading scope stops the handlers from treating the reload of the two rows as user input.
    LoadingScope loading(*this);
    if (constituent->CalcKv || constituent->CalcVd) {
        const CalculatedRates rates = CalculateRates(state_.Project(), *constituent);
        // A rate is overwritten only when its calculation is on and produced a value; otherwise
        // the stored rate stays.
        if (constituent->CalcKv && rates.Volatilization)
            constituent->VolatilizationRate = *rates.Volatilization;
        if (constituent->CalcVd && rates.MassTransfer)
            constituent->MassTransferVelocity = *rates.MassTransfer;
    }
    volatilization_->Load(state_.References(), ConstituentName());
    massTransfer_->Load(state_.References(), ConstituentName());
    volatilization_->Enable(!constituent->CalcKv);
    massTransfer_->Enable(!constituent->CalcVd);
}

void wxConstituentParamPanel::OnAction(wxCommandEvent&)
{
    // The action button's current choice decides which of the three steps runs.
    RunEntryAction(actions_->Action(), [this] { AddConstituent(); }, [this] { RenameConstituent(); },
                   [this] { DeleteConstituent(); });
}

// A reserved name, or one that a constituent other than `self` already has.
bool wxConstituentParamPanel::RefuseName(const wxString& name, int self)
{
    // Reserved names are refused with their own message before the duplicate check.
    if (IsReservedConstituentName(name)) {
        wxMessageBox(ReservedConstituentNameMessage(name), "Rivo", wxOK | wxICON_ERROR | wxCENTRE,
                     this);
        return true;
    }
    // self excludes the entry's own position, so renaming to its current name passes; new entries
    // pass wxNOT_FOUND and are compared against all.
    return RefuseDuplicateName(this, "constituent", name, constituents_->GetStrings(), self);
}

void wxConstituentParamPanel::AddConstituent()
{
    auto& list = state_.Project().Constituents;
    if (!AddEntry(this, kConstituentQuestions, list, &Constituent::ConstituentName,
                  [this](const wxString& name) { return RefuseName(name, wxNOT_FOUND); }))
        return;
    // The new constituent is appended, so it is selected at the last index.
    ListChanged(static_cast<int>(list.size()) - 1);
}

void wxConstituentParamPanel::RenameConstituent()
{
    Constituent* constituent = Selected();
    if (!constituent ||
        !RenameEntry(this, kConstituentQuestions, *constituent, &Constituent::ConstituentName,
                     state_.References(), [this](const wxString& name) {
                         return RefuseName(name, constituents_->GetSelection());
                     }))
        return;
    ListChanged(constituents_->GetSelection());
}

void wxConstituentParamPanel::DeleteConstituent()
{
    const int index = constituents_->GetSelection();
    // DeleteEntry is handed a step that detaches every row from the constituents.
    if (!DeleteEntry(this, kConstituentQuestions, state_.Project().Constituents,
                     &Constituent::ConstituentName, index,
                     [this] { Retarget(nullptr); }))
        return;
    // Clears the choice, which still holds the removed name, before ListChanged refills it.
    constituents_->SetSelection(wxNOT_FOUND);
    // Selects the entry before the removed one: deleting index 2 selects 1, and deleting index 0
    // selects the new first.
    ListChanged(index > 0 ? index - 1 : 0);
}

// The loading page lists the constituents, so the book builds it again.
void wxConstituentParamPanel::ListChanged(int selection)
{
    SelectConstituent(selection);
    // Queued rather than sent, so the parent handles it after this handler has finished.
    wxQueueEvent(GetParent(), new wxCommandEvent(wxEVT_CONSTITUENTS_CHANGED));
    state_.SetModified(true);
}
