/*
 * Loads a run's results and runs the modal form where the user picks what to view. Each choice is
 * bound to an Apply handler that keeps the dependent controls consistent. The media type decides
 * the units and whether suspended solids is the last constituent entry. The constituent and units
 * decide whether Total/Dissolved is enabled. The results type hides or shows the graph-only rows,
 * and the X axis refills the list and refits the form. Callers construct the form, call Prepare
 * and SetBalanceFile, then ShowModal. `fittedSize_` lets the size handler tell the user's resizing
 * from the form's own fitting, and that size is kept through the hooks.
 */
#include "results/wxResults.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "data/ModelData.h"
#include "results/PlotGenerator.h"
#include "results/ResultsFormControls.h"
#include "results/ResultsLoading.h"
#include "results/ScreenRoom.h"
#include "results/core/ResultsSelection.h"
#include "results/core/ResultsTable.h"
#include "results/wxBalanceDialog.h"
#include "results/wxDataDialog.h"

namespace {

constexpr int kResultsFormId = 10150;
// Suspended solids is always appended as the last constituent entry, and is recognised by its
// position as well as its text.
const char* const kSuspendedSolids = kSuspendedSolidsName;
// This is the key under which the form's size is remembered and kept through the hooks.
const char* const kFormSizeName = "ResultsForm";
// About three rows of times: the list still scrolls usefully on a screen too short for more.
constexpr int kShortestList = 64;

wxChoice* NewChoice(wxWindow* parent, std::initializer_list<const char*> entries)
{
    auto* choice = new wxChoice(parent, wxID_ANY);
    for (const char* entry : entries)
        choice->Append(entry);
    // With the first entry selected, these choices never report a selection of -1.
    choice->SetSelection(0);
    return choice;
}

void Choose(wxChoice* choice, const wxString& text, bool enable)
{
    choice->SetStringSelection(text);
    choice->Enable(enable);
}

// A value typed past a bound shows the bound once the field is left.
void ClampOnLeaving(wxSpinCtrl* field)
{
    field->Bind(wxEVT_SET_FOCUS, [field](wxFocusEvent& event) {
        field->SetSelection(-1, -1);
        event.Skip();
    });
    field->Bind(wxEVT_KILL_FOCUS, [field](wxFocusEvent& event) {
        long typed = 0;
        // On leaving the field, a typed 900 in Width (400..800) becomes 800. Text that is not a
        // number is replaced by the last valid value.
        if (field->GetTextValue().ToLong(&typed))
            field->SetValue(static_cast<int>(std::clamp<long>(typed, field->GetMin(), field->GetMax())));
        else
            field->SetValue(field->GetValue());
        event.Skip();
    });
}

}  // namespace

bool ShowResultsForm(wxWindow* parent, ModelData& project, const wxString& projectPath,
                     const wxString& runFolder, const ResultsViewHooks& hooks)
{
    const auto status = [&hooks](const wxString& text) {
        if (hooks.SetStatus)
            hooks.SetStatus(text);
    };
    status("Loading results file...");
    // A failed load is reported and then falls through to clear the status, like a cancel; in both
    // cases the form is not shown.
    switch (LoadResults(parent, project, projectPath, runFolder)) {
    case ResultsLoad::Failed:
        wxLogError("An error occurred while loading the results data file");
        [[fallthrough]];
    case ResultsLoad::Cancelled:
        status(wxString());
        return false;
    case ResultsLoad::Loaded:
        break;
    }
    wxResults form(parent, project, hooks);
    form.Prepare();
    // For an untitled project, the balance file is derived from "temp.st1" in the run folder
    // instead of from the project path.
    form.SetBalanceFile(BalanceFileOf(projectPath.empty() ? wxFileName(runFolder, "temp.st1").GetFullPath() : projectPath));
    status("Displaying results form...");
    form.ShowModal();
    // A size is kept only when the user resized the form; wxDefaultSize means the form only fitted
    // its contents.
    if (hooks.KeepSize && form.ChosenSize() != wxDefaultSize)
        hooks.KeepSize(kFormSizeName, form.ChosenSize());
    status(wxString());
    return true;
}

wxResults::wxResults(wxWindow* parent, ModelData& project, const ResultsViewHooks& hooks)
    : wxDialog(parent, kResultsFormId, "View Model Results", wxDefaultPosition, wxSize(235, 400),
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      project_(project),
      hooks_(hooks),
      controls_(std::make_unique<ResultsFormControls>())
{
    // The hook may return wxDefaultSize, which leaves `chosenSize_` meaning that no size was
    // chosen.
    if (hooks_.RememberedSize)
        chosenSize_ = hooks_.RememberedSize(kFormSizeName);
    BuildLayout();
    BindEvents();
}

wxResults::~wxResults() = default;

void wxResults::SetBalanceFile(const wxString& path)
{
    balanceFile_ = path;
    balanceButton_->Enable(wxFileName::FileExists(path));
}

void wxResults::BuildLayout()
{
    ResultsFormControls& c = *controls_;
    c.ResultsType = NewChoice(this, {"Graphical", "Text"});
    c.MediaType = NewChoice(this, {"Water", "Sediment"});
    c.Constituent = new wxChoice(this, wxID_ANY);
    c.Title = new wxTextCtrl(this, wxID_ANY);
    c.XAxis = NewChoice(this, {"Distance", "Time"});
    c.YAxis = NewChoice(this, {"Concentration"});
    c.Units = NewChoice(this, {"mg/L"});
    c.TotalDissolved = NewChoice(this, {"Total", "Dissolved"});
    // The label text is replaced by ApplyXAxis, from the results and the chosen axis.
    c.ListLabel = new wxStaticText(this, wxID_ANY, "Select Times ():");
    // Extended selection lets several times or distances be drawn as curves of one graph.
    c.List = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 160), 0, nullptr,
                           wxLB_EXTENDED | wxLB_NEEDED_SB);
    c.Animate = new wxCheckBox(this, wxID_ANY, "Animate All");
    c.Width = new wxSpinCtrl(this, wxID_ANY, "600", wxDefaultPosition, wxDefaultSize,
                             wxSP_ARROW_KEYS, 400, 800, 600);
    c.Height = new wxSpinCtrl(this, wxID_ANY, "480", wxDefaultPosition, wxDefaultSize,
                              wxSP_ARROW_KEYS, 300, 600, 480);

    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    const auto text = [this](const char* label) { return new wxStaticText(this, wxID_ANY, label); };
    // Rows shown only for graphs are kept with their labels, to be hidden and shown together.
    const auto row = [&](wxStaticText* label, wxWindow* control, bool graphOnly) {
        grid->Add(label, 0, wxALIGN_CENTRE_VERTICAL | wxALIGN_RIGHT);
        grid->Add(control, 0, wxEXPAND);
        if (graphOnly)
            graphRows_.push_back({label, control});
    };
    row(text("Results Type:"), c.ResultsType, false);
    row(text("Media Type:"), c.MediaType, false);
    row(text("Constituent:"), c.Constituent, false);
    row(text("Title:"), c.Title, true);
    row(text("X-Axis:"), c.XAxis, true);
    row(text("Y-Axis:"), c.YAxis, true);
    row(text("Y-Axis Units:"), c.Units, false);
    row(text("Total/Dissolved:"), c.TotalDissolved, false);
    // A larger form gives its room to the list of times or distances, which may run to hundreds.
    grid->AddGrowableRow(grid->GetItemCount() / 2);
    row(c.ListLabel, c.List, true);
    row(text(""), c.Animate, true);
    row(text("Graph X Dimension:"), c.Width, true);
    row(text("Graph Y Dimension:"), c.Height, true);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    c.Action = new wxButton(this, wxID_OK, "View Plot");
    buttons->Add(c.Action, 0, wxRIGHT, 8);
    balanceButton_ = new wxButton(this, wxID_ANY, "Mass Balance...");
    // The button stays disabled until SetBalanceFile finds that the file exists.
    balanceButton_->Enable(false);
    buttons->Add(balanceButton_, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 1, wxALL | wxEXPAND, 10);
    sizer->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_CENTRE_HORIZONTAL, 10);
    SetSizer(sizer);
}

void wxResults::BindEvents()
{
    ResultsFormControls& c = *controls_;
    c.ResultsType->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ApplyResultsType(); });
    c.MediaType->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ApplyMediaType(); });
    // A change of units reruns ApplyConstituent, because mg/kg affects whether dissolved values
    // are allowed.
    c.Units->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ApplyConstituent(); });
    c.Constituent->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ApplyConstituent(); });
    c.XAxis->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ApplyXAxis(); });
    c.Animate->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        // Animate All uses every entry, so the list is disabled while it is checked.
        controls_->List->Enable(!controls_->Animate->GetValue());
    });
    ClampOnLeaving(c.Width);
    ClampOnLeaving(c.Height);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAction(); }, wxID_OK);
    balanceButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowBalanceDialog(this, balanceFile_); });
    Bind(wxEVT_CHAR_HOOK, &wxResults::OnKey, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Only a size event while the form is shown, and different from the size the form last
        // gave itself, counts as a user's choice. IncTo keeps that choice at least at the minimum
        // size.
        if (IsShown() && event.GetSize() != fittedSize_) {
            chosenSize_ = event.GetSize();
            chosenSize_.IncTo(GetMinSize());
        }
        event.Skip();
    });
}

void wxResults::Prepare()
{
    wxChoice* constituent = controls_->Constituent;
    constituent->Clear();
    // This must follow a successful LoadResults: the constituents come from the loaded results,
    // with suspended solids appended last.
    for (const auto& result : project_.Results.ConstituentResults)
        constituent->Append(result->ConstituentName);
    constituent->Append(kSuspendedSolids);
    constituent->SetSelection(0);
    controls_->ResultsType->SetSelection(0);
    // ApplyConstituent sets Total/Dissolved first; ApplyResultsType then shows the rows and,
    // through ApplyXAxis, fills the list and refits the form.
    ApplyConstituent();
    ApplyResultsType();
    if (hooks_.SetStatus)
        hooks_.SetStatus("Exiting routine...");
}

void wxResults::ApplyResultsType()
{
    ResultsFormControls& c = *controls_;
    // Index 0 is "Graphical", and hidden rows drop out of the sizer's layout at the refit.
    const bool graphical = c.ResultsType->GetSelection() == 0;
    for (const GraphRow& row : graphRows_) {
        row.Label->Show(graphical);
        row.Control->Show(graphical);
    }
    c.Action->SetLabel(graphical ? "View Plot" : "View Data");
    ApplyXAxis();
}

void wxResults::ApplyMediaType()
{
    ResultsFormControls& c = *controls_;
    wxChoice* constituent = c.Constituent;
    const bool water = c.MediaType->GetSelection() == 0;
    const bool listsSolids = constituent->FindString(kSuspendedSolids, true) != wxNOT_FOUND;
    if (water) {
        // Water has only mg/L, and suspended solids is restored as the last constituent if it was
        // removed.
        c.Units->Clear();
        c.Units->Append("mg/L");
        c.Units->SetSelection(0);
        if (!listsSolids)
            constituent->Append(kSuspendedSolids);
        ApplyConstituent();
        return;
    }
    // Sediment adds mg/kg once and always selects it.
    if (c.Units->GetCount() < 2)
        c.Units->Append("mg/kg");
    c.Units->SetSelection(1);
    if (listsSolids) {
        // Removing the last entry: if it was selected, the selection moves to the entry before it.
        // With A, B and suspended solids, index 2 becomes 1. With no other constituent, the
        // selection becomes -1, which OnAction ignores.
        const int last = static_cast<int>(constituent->GetCount()) - 1;
        if (constituent->GetSelection() == last)
            constituent->SetSelection(last - 1);
        constituent->Delete(static_cast<unsigned int>(last));
    }
    ApplyConstituent();
}

void wxResults::ApplyConstituent()
{
    ResultsFormControls& c = *controls_;
    // Requiring both the text and the last position keeps a loaded constituent with the same name
    // from being taken for suspended solids.
    const bool suspendedSolids = c.MediaType->GetSelection() == 0 &&
                                 c.Constituent->GetStringSelection() == kSuspendedSolids &&
                                 c.Constituent->GetSelection() == static_cast<int>(c.Constituent->GetCount()) - 1;
    if (DissolvedAllowed(suspendedSolids, c.Units->GetStringSelection() == "mg/kg"))
        c.TotalDissolved->Enable();
    else
        Choose(c.TotalDissolved, "Total", false);
}

void wxResults::ApplyXAxis()
{
    ResultsFormControls& c = *controls_;
    const bool timeAxis = c.XAxis->GetSelection() == 1;
    c.ListLabel->SetLabel(AxisListLabel(project_.Results, timeAxis));
    wxArrayString entries;
    for (const wxString& entry : AxisEntries(project_.Results, timeAxis))
        entries.Add(entry);
    // Set replaces every entry, so any earlier selection is lost when the axis changes.
    c.List->Set(entries);
    RefitAndCentre();
}

// The form never shrinks below its contents; a size the user chose that is larger stays.
void wxResults::RefitAndCentre()
{
    // Layout and SetSizeHints make the minimum size follow the rows now shown, and Fit then sizes
    // the form to it.
    GetSizer()->Layout();
    GetSizer()->SetSizeHints(this);
    Fit();
    const wxRect area = WorkAreaOf(this);
    // The form is kept within the screen's work area; the list is passed with kShortestList as the
    // least height it may keep.
    ShrinkIntoArea(this, controls_->List, kShortestList, area);
    if (chosenSize_ != wxDefaultSize) {
        wxSize size = GetSize();
        // IncTo grows each dimension separately: fitted 300x420 and chosen 350x400 give 350x420.
        size.IncTo(chosenSize_);
        SetSize(size);
    }
    // Recording this size lets the size handler ignore the event this resize produces.
    fittedSize_ = GetSize();
    Centre(wxBOTH);
    MoveIntoArea(this, area);
}

void wxResults::OnAction()
{
    ResultsFormControls& c = *controls_;
    ValueSelection selection;
    selection.Water = c.MediaType->GetSelection() == 0;
    const int chosen = c.Constituent->GetSelection();
    // Suspended solids is recognised here by its last position alone, and only for water.
    selection.SuspendedSolids =
        selection.Water && chosen >= 0 && chosen == static_cast<int>(c.Constituent->GetCount()) - 1;
    selection.Total = c.TotalDissolved->GetStringSelection() == "Total";
    // Values per kilogram apply only to sediment with mg/kg selected.
    selection.PerKilogram = !selection.Water && c.Units->GetSelection() == 1;
    selection.Constituent = chosen;
    // With no constituent selected, the action does nothing.
    if (chosen < 0)
        return;

    if (c.ResultsType->GetSelection() == 1) {
        auto table = std::make_unique<ResultsTable>(project_, selection, c.Units->GetStringSelection());
        // A table that cannot be built reports its problem instead of being shown.
        if (!table->Problem().empty()) {
            wxLogError("%s", table->Problem());
            return;
        }
        wxDataDialog dialog(this, std::move(table), hooks_);
        dialog.ShowModal();
        return;
    }
    PlotRequest request;
    request.Values = selection;
    request.ConstituentText = c.Constituent->GetStringSelection();
    request.UnitsText = c.Units->GetStringSelection();
    request.Title = c.Title->GetValue();
    request.TimeAxis = c.XAxis->GetSelection() == 1;
    request.Animate = c.Animate->GetValue();
    request.Width = c.Width->GetValue();
    request.Height = c.Height->GetValue();
    // The full entry count goes with the request, alongside the indices the user selected.
    request.ListCount = static_cast<int>(c.List->GetCount());
    wxArrayInt chosenEntries;
    c.List->GetSelections(chosenEntries);
    request.Selection.assign(chosenEntries.begin(), chosenEntries.end());
    if (request.Selection.empty() && !request.Animate) {
        // With a time axis the list holds distances, and otherwise times, so the message names
        // whichever the list shows.
        wxMessageBox(wxString::Format("Select one or more %s in the list, or check \"Animate All\", "
                                      "to view a plot.",
                                      request.TimeAxis ? "distances" : "times"),
                     "Rivo - View Plot", wxOK | wxICON_INFORMATION, this);
        return;
    }
    GeneratePlot(this, project_, request, hooks_);
}

void wxResults::OnKey(wxKeyEvent& event)
{
    // Other keys are skipped, so Enter and Escape still reach the dialog's OK and Cancel handling.
    if (event.GetKeyCode() == WXK_F1 && hooks_.ShowHelp)
        hooks_.ShowHelp("doc16.htm#resform");
    else
        event.Skip();
}
