/*
 * Builds a dialog that shows SchemeSettings in text boxes, choices and check boxes. On OK it
 * writes them either to the settings store (defaults mode) or into the project (project mode,
 * which also edits the print interval). The constructor creates the controls, fills them from the
 * store or from the project merged with the store, and then applies the check-box rules. Only the
 * reset button sets reset_; edits in the text boxes, the choices, and the adaptive and
 * same-as-step boxes clear it, and StoreInProject reads it to decide whether the project stores
 * -1. OnOk keeps the dialog open while either weighting text is invalid.
 */
#include "settings/wxSchemesDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/confbase.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "data/ModelData.h"
#include "data/TextForms.h"
#include "data/UnitConverter.h"
#include "help/HelpTopics.h"

namespace {

// The smallest outer size; the dialog grows past it only when its controls need more room.
const wxSize kUsualSize(400, 400);
const wxColour kUnacceptable(255, 128, 128);

wxCheckBox* CheckBox(wxWindow* parent, const wxString& label, const wxString& toolTip)
{
    auto* box = new wxCheckBox(parent, wxID_ANY, label);
    box->SetToolTip(toolTip);
    return box;
}

wxChoice* Choice(wxWindow* parent, const wxArrayString& entries, const wxString& toolTip)
{
    auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, entries);
    choice->SetToolTip(toolTip);
    return choice;
}

// A code outside the list (from a hand-edited store or project) shows the first entry.
void SelectCode(wxChoice* choice, int code)
{
    // With two entries, a code of 5 or -1 selects entry 0.
    choice->SetSelection(code >= 0 && code < static_cast<int>(choice->GetCount()) ? code : 0);
}

wxArrayString Entries(std::initializer_list<const char*> texts)
{
    wxArrayString entries;
    for (const char* text : texts)
        entries.Add(text);
    return entries;
}

// Red while the text is not a weighting the dialog would accept, as the input pages show it.
void ShowWeightingState(wxTextCtrl* weighting)
{
    // wxNullColour gives the control back its usual background.
    weighting->SetBackgroundColour(IsValidWeightingText(weighting->GetValue()) ? wxNullColour
                                                                               : kUnacceptable);
    weighting->Refresh();
}

}  // namespace

wxSchemesDialog::wxSchemesDialog(wxWindow* parent, Mode mode, ModelData& project,
                                 wxConfigBase& store, bool framework)
    : wxDialog(parent, wxID_ANY,
               mode == Mode::Defaults ? "Default Numerical Solution Settings"
                                      : "Project Numerical Solution Settings",
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      mode_(mode),
      project_(project),
      store_(store),
      framework_(framework)
{
    // The controls must exist before ShowSettings and ApplyCheckBoxRules touch them.
    CreateControls();
    if (mode_ == Mode::Defaults) {
        ShowSettings(ReadDefaultSchemes(store_));
    } else {
        // Project values of -1 show the stored defaults, so the user sees the values that apply.
        ShowSettings(ProjectSchemes(project_, store_));
        sameAsStep_->SetValue(project_.AutoPrint);
        printInterval_->ChangeValue(FormatReal(project_.PrintInterval));
        // A unit missing from the list is appended so the project's unit still shows; Append
        // returns the position the unit took in the sorted list, and that position is selected.
        if (!printUnits_->SetStringSelection(project_.PrintIntervalUnits))
            printUnits_->SetSelection(printUnits_->Append(project_.PrintIntervalUnits));
    }
    ApplyCheckBoxRules();
    // The dialog starts with the project keeping its own values; only the reset button sets this
    // flag.
    reset_ = false;
    BindHelpKey(this, mode_ == Mode::Defaults ? "doc23.htm#sysconf" : "doc24.htm#prjconf");
}

void wxSchemesDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    const wxSizerFlags row = wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP);
    sizer->Add(new wxStaticText(this, wxID_ANY,
                                mode_ == Mode::Defaults
                                    ? "These settings will be used for all new and existing "
                                      "projects unless overridden."
                                    : "These settings will be used only for this project and "
                                      "will override the default settings."),
               row);
    // The print interval row exists only in project mode; in defaults mode its three control
    // pointers stay null.
    if (mode_ == Mode::Project)
        sizer->Add(CreatePrintIntervalRow(this), row);
    adaptive_ = CheckBox(this, "Use adaptive method for sediment calculations",
                         "Specifies that method employed in the sediment calculations should use "
                         "an adaptive time step.");
    rungeKutta_ = CheckBox(this, "Use Runge-Kutta scheme for sediment calculations",
                           "Specifies that the Runge-Kutta method should be used for sediment "
                           "calculations.");
    sizer->Add(adaptive_, row);
    sizer->Add(rungeKutta_, row);

    // Two columns, label and control; column 1 takes any extra width.
    auto* grid = new wxFlexGridSizer(2, wxSize(8, 6));
    grid->AddGrowableCol(1);
    const auto addRow = [this, grid](const char* label, wxWindow* control) {
        grid->Add(new wxStaticText(this, wxID_ANY, label), wxSizerFlags().CenterVertical());
        grid->Add(control, wxSizerFlags().Expand());
    };
    advection_ = new wxTextCtrl(this, wxID_ANY);
    advection_->SetToolTip("Specifies the time weighting for the advection terms in the numerical "
                           "calculations.");
    dispersion_ = new wxTextCtrl(this, wxID_ANY);
    dispersion_->SetToolTip("Specifies the time weighting for the diffusion terms in the "
                            "numerical calculations.");
    scheme_ = Choice(this, Entries({"Central Difference", "Upwind Difference"}),
                     "Specifies the numerical solution scheme to be used for the advective terms "
                     "in the numerical calculations.");
    solidsBalance_ = Choice(this, Entries({"Steady-state", "Unsteady-state with transport"}),
                            "Specifies the type of solids balance to be performed.");
    addRow("Coefficient of implicity for advective term:", advection_);
    addRow("Coefficient of implicity for diffusive term:", dispersion_);
    addRow("Scheme to use for advective term:", scheme_);
    addRow("Solids balance type:", solidsBalance_);
    sizer->Add(grid, row);
    sizer->AddStretchSpacer();
    sizer->Add(new wxStaticLine(this), wxSizerFlags().Expand().Border());
    sizer->Add(CreateButtonRow(), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    SetSizer(sizer);

    // The needed size includes the frame, so a needed 450 by 300 gives a 450 by 400 dialog.
    const wxSize needed = ClientToWindowSize(sizer->GetMinSize());
    SetSize(wxSize(std::max(kUsualSize.x, needed.x), std::max(kUsualSize.y, needed.y)));
    CentreOnParent();

    // Any change the user makes turns the project away from following the defaults.
    const auto changed = [this](wxCommandEvent& event) {
        reset_ = false;
        event.Skip();
    };
    // Bound on the dialog, this catches wxEVT_TEXT rising from every text box, the print interval
    // included. ChangeValue emits no such event, so filling the boxes from code does not clear
    // reset_.
    Bind(wxEVT_TEXT, changed);
    for (wxTextCtrl* weighting : {advection_, dispersion_})
        weighting->Bind(wxEVT_TEXT, [weighting](wxCommandEvent& event) {
            ShowWeightingState(weighting);
            event.Skip();
        });
    Bind(wxEVT_CHOICE, changed);
    // This handler does not Skip, so it clears reset_ itself before applying the rules.
    adaptive_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        reset_ = false;
        ApplyCheckBoxRules();
    });
    // This replaces the default OK handling, so OnOk has to end the dialog itself.
    Bind(wxEVT_BUTTON, &wxSchemesDialog::OnOk, this, wxID_OK);
}

wxSizer* wxSchemesDialog::CreatePrintIntervalRow(wxWindow* parent)
{
    printInterval_ = new wxTextCtrl(parent, wxID_ANY);
    printInterval_->SetToolTip("Specifies the number of time steps between print intervals.");
    printInterval_->Bind(wxEVT_KILL_FOCUS, &wxSchemesDialog::OnPrintIntervalLeft, this);
    // The usual width; the height the toolkit needs, so the unit is not cut off.
    printUnits_ = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxSize(75, -1),
                               TimeUnitList(), wxCB_SORT);
    sameAsStep_ = CheckBox(parent, "Same as time step",
                           "Specifies that the print interval will be the same as the time step.");
    sameAsStep_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        reset_ = false;
        ApplyCheckBoxRules();
    });
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, "Print interval:"), wxSizerFlags().CenterVertical());
    row->Add(printInterval_, wxSizerFlags(1).CenterVertical().Border(wxLEFT));
    row->Add(printUnits_, wxSizerFlags().CenterVertical().Border(wxLEFT));
    row->Add(sameAsStep_, wxSizerFlags().CenterVertical().Border(wxLEFT));
    return row;
}

wxSizer* wxSchemesDialog::CreateButtonRow()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    if (mode_ == Mode::Project) {
        auto* reset = new wxButton(this, wxID_ANY, "Reset to Default");
        reset->SetToolTip("Used to reset the numerical solution settings for the current project "
                          "to the default settings.");
        // The button exists only in project mode, so OnReset can rely on sameAsStep_ being
        // non-null.
        reset->Bind(wxEVT_BUTTON, &wxSchemesDialog::OnReset, this);
        row->Add(reset, wxSizerFlags().CenterVertical());
    }
    row->AddStretchSpacer();
    // CreateButtonSizer gives OK and Cancel their standard ids; the Bind to wxID_OK and the
    // default Cancel handling depend on them.
    row->Add(CreateButtonSizer(wxOK | wxCANCEL), wxSizerFlags().CenterVertical());
    return row;
}

void wxSchemesDialog::ShowSettings(const SchemeSettings& settings)
{
    advection_->ChangeValue(FormatReal(settings.AdvectionWeighting));
    dispersion_->ChangeValue(FormatReal(settings.DispersionWeighting));
    ShowWeightingState(advection_);
    ShowWeightingState(dispersion_);
    SelectCode(scheme_, settings.Scheme);
    // In the framework's editing mode the choice is forced to steady-state and disabled, whatever
    // is stored.
    SelectCode(solidsBalance_, framework_ ? 0 : settings.SolidsBalanceType);
    solidsBalance_->Enable(!framework_);
    // Only a code of exactly 1 checks the box; 0 or any other value leaves it unchecked.
    adaptive_->SetValue(settings.AdaptiveSed == 1);
    rungeKutta_->SetValue(settings.SedimentRK4 == 1);
}

// "Same as time step" frees the print interval only when unchecked; the adaptive bed step holds
// it checked, as the print times then follow the steps taken.
void wxSchemesDialog::ApplyCheckBoxRules()
{
    // This is null in defaults mode, where there is no print-interval row to govern.
    if (!sameAsStep_)
        return;
    // With adaptive on, same-as-step is checked and disabled, and so are the interval and unit;
    // with both off, all three can be edited.
    if (adaptive_->GetValue())
        sameAsStep_->SetValue(true);
    sameAsStep_->Enable(!adaptive_->GetValue());
    printInterval_->Enable(!sameAsStep_->GetValue());
    printUnits_->Enable(!sameAsStep_->GetValue());
}

SchemeSettings wxSchemesDialog::ShownSettings() const
{
    SchemeSettings shown;
    // ReadReal parses whatever text is present; OnOk checks the text separately before any of
    // these values are stored.
    shown.AdvectionWeighting = ReadReal(advection_->GetValue());
    shown.DispersionWeighting = ReadReal(dispersion_->GetValue());
    shown.Scheme = scheme_->GetSelection();
    // This holds the selection even in framework mode; both writers skip it there.
    shown.SolidsBalanceType = solidsBalance_->GetSelection();
    shown.AdaptiveSed = adaptive_->GetValue() ? 1 : 0;
    shown.SedimentRK4 = rungeKutta_->GetValue() ? 1 : 0;
    return shown;
}

int wxSchemesDialog::ShownSolidsBalanceType() const
{
    return solidsBalance_->GetSelection();
}

void wxSchemesDialog::OnReset(wxCommandEvent&)
{
    ShowSettings(ReadDefaultSchemes(store_));
    // Reset also checks same-as-step, so the print interval follows the time step.
    sameAsStep_->SetValue(true);
    ApplyCheckBoxRules();
    // The flag is set last; the calls above change the controls without sending events that would
    // clear it.
    reset_ = true;
}

void wxSchemesDialog::OnOk(wxCommandEvent&)
{
    // The settings are read before validation, but nothing is stored unless both weighting texts
    // pass.
    const SchemeSettings shown = ShownSettings();
    if (!IsValidWeightingText(advection_->GetValue()) ||
        !IsValidWeightingText(dispersion_->GetValue())) {
        wxMessageBox("The coefficient of implicity must be between 0 and 1.", "Invalid Value",
                     wxOK | wxICON_EXCLAMATION, this);
        // The dialog stays open with the user's text, so the red boxes show what to correct.
        return;
    }
    if (mode_ == Mode::Project)
        StoreInProject(shown);
    else
        WriteDefaultSchemes(store_, shown, framework_);
    SetReturnCode(wxID_OK);  // also when shown without a modal loop
    EndDialog(wxID_OK);
}

// After "Reset to Default" the project follows the defaults (-1) for the weightings, the scheme
// and the solids balance; the bed options and the print interval are always its own.
void wxSchemesDialog::StoreInProject(const SchemeSettings& shown)
{
    project_.AdvectionParameter = reset_ ? -1.0 : shown.AdvectionWeighting;
    project_.DispersionParameter = reset_ ? -1.0 : shown.DispersionWeighting;
    project_.AdvectionScheme = reset_ ? -1 : shown.Scheme;
    // In framework mode the project's solids balance type keeps its earlier value.
    if (!framework_)
        project_.SolidsBalanceType = reset_ ? -1 : shown.SolidsBalanceType;
    project_.AutoPrint = sameAsStep_->GetValue();
    // The value is stored as float, so a typed value is rounded to float precision.
    project_.PrintInterval = static_cast<float>(ReadReal(printInterval_->GetValue()));
    project_.PrintIntervalUnits = printUnits_->GetStringSelection();
    project_.AdaptiveSed = shown.AdaptiveSed;
    project_.SedimentRK4 = shown.SedimentRK4;
}

void wxSchemesDialog::OnPrintIntervalLeft(wxFocusEvent& event)
{
    const wxString text = printInterval_->GetValue();
    const wxString corrected = CorrectedPrintInterval(text);
    // ChangeValue emits no text event, so a correction does not count as a user edit and leaves
    // reset_ unchanged.
    if (corrected != text)
        printInterval_->ChangeValue(corrected);
    // Skip lets the default focus handling run as well.
    event.Skip();
}
