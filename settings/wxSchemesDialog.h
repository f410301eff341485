#pragma once

#include <wx/dialog.h>

#include "settings/SchemeSettings.h"

class ModelData;
class wxCheckBox;
class wxChoice;
class wxConfigBase;
class wxTextCtrl;

// Edits the numerical solution settings: the installation's defaults in the settings store, or
// the settings of the open project (where -1 means that the default applies).
class wxSchemesDialog : public wxDialog {
public:
    enum class Mode { Defaults, Project };

    // In the framework's editing mode the solids balance stays steady-state.
    wxSchemesDialog(wxWindow* parent, Mode mode, ModelData& project, wxConfigBase& store,
                    bool framework);

    // The solids balance type shown when the dialog was closed.
    int ShownSolidsBalanceType() const;

    // Controls, for tests and the window's own handlers; the print-interval ones are null in
    // the defaults mode, as is the reset button.
    wxTextCtrl* AdvectionBox() const { return advection_; }
    wxTextCtrl* DispersionBox() const { return dispersion_; }
    wxChoice* SchemeBox() const { return scheme_; }
    wxChoice* SolidsBalanceBox() const { return solidsBalance_; }
    wxCheckBox* AdaptiveBox() const { return adaptive_; }
    wxCheckBox* RungeKuttaBox() const { return rungeKutta_; }
    wxCheckBox* SameAsTimeStepBox() const { return sameAsStep_; }
    wxTextCtrl* PrintIntervalBox() const { return printInterval_; }
    wxChoice* PrintUnitsBox() const { return printUnits_; }

private:
    void CreateControls();
    wxSizer* CreatePrintIntervalRow(wxWindow* parent);
    wxSizer* CreateButtonRow();
    void ShowSettings(const SchemeSettings& settings);
    void ApplyCheckBoxRules();
    SchemeSettings ShownSettings() const;
    void StoreInProject(const SchemeSettings& shown);
    void OnReset(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnPrintIntervalLeft(wxFocusEvent& event);

    Mode mode_;
    ModelData& project_;
    wxConfigBase& store_;
    bool framework_;
    bool reset_ = false;  // the shown values are the defaults, and the project is to follow them

    wxTextCtrl* advection_ = nullptr;
    wxTextCtrl* dispersion_ = nullptr;
    wxChoice* scheme_ = nullptr;
    wxChoice* solidsBalance_ = nullptr;
    wxCheckBox* adaptive_ = nullptr;
    wxCheckBox* rungeKutta_ = nullptr;
    wxCheckBox* sameAsStep_ = nullptr;
    wxTextCtrl* printInterval_ = nullptr;
    wxChoice* printUnits_ = nullptr;
};
