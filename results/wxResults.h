#pragma once

#include <functional>
#include <memory>
#include <vector>
#include <wx/dialog.h>
#include <wx/string.h>

#include "results/SavePathChooser.h"

class ModelData;
class ResultsFormControls;
class wxButton;
class wxStaticText;

// What the results windows need from the program around them. Every member may be left empty.
struct ResultsViewHooks {
    // Shows a topic of the help book, e.g. "doc16.htm#resform" (F1).
    std::function<void(const wxString& anchor)> ShowHelp;
    // Writes a text to the main window's status bar.
    std::function<void(const wxString& text)> SetStatus;
    // Asks where to save tables, images and movies; null: the system's file dialog.
    std::shared_ptr<SavePathChooser> Chooser;
    // The project file, where the save dialogs start; empty for an untitled project.
    wxString ProjectPath;
    // The size the user last gave a results window ("ResultsForm", "TabularResults") in an
    // earlier session; wxDefaultSize when none is kept.
    std::function<wxSize(const wxString& window)> RememberedSize;
    // Keeps the size the user gave a results window for the next session.
    std::function<void(const wxString& window, const wxSize& size)> KeepSize;
};

// Loads the results of the project file `projectPath` (empty: the temporary run file in
// `runFolder`) into the project's Results, with a progress dialog that can be cancelled, and
// shows the results form "View Model Results" modally. A failed load is reported; a cancelled
// one keeps the results held before. False when nothing was shown.
bool ShowResultsForm(wxWindow* parent, ModelData& project, const wxString& projectPath,
                     const wxString& runFolder, const ResultsViewHooks& hooks = {});

// The form on which the user chooses what to look at after a run: medium, constituent, units,
// total or dissolved, and for graphs the axis, the curves and the image size. Its action button
// opens a table or builds a graph.
class wxResults : public wxDialog {
public:
    wxResults(wxWindow* parent, ModelData& project, const ResultsViewHooks& hooks);
    ~wxResults() override;

    // Fills the choices from the loaded results and shows the graphical rows.
    void Prepare();

    ResultsFormControls& Controls() { return *controls_; }
    // The size the user gave the form; wxDefaultSize while it only fitted its contents.
    wxSize ChosenSize() const { return chosenSize_; }
    // The run's mass balance file; "Mass Balance..." opens it and is enabled while it exists.
    void SetBalanceFile(const wxString& path);

private:
    void BuildLayout();
    void BindEvents();
    void ApplyResultsType();
    void ApplyMediaType();
    // Enables "Total/Dissolved:" where the chosen constituent and units allow dissolved values.
    void ApplyConstituent();
    void ApplyXAxis();
    void RefitAndCentre();
    void OnAction();
    void OnKey(wxKeyEvent& event);

    struct GraphRow {
        wxStaticText* Label;
        wxWindow* Control;
    };

    ModelData& project_;
    ResultsViewHooks hooks_;
    std::unique_ptr<ResultsFormControls> controls_;
    std::vector<GraphRow> graphRows_;
    wxButton* balanceButton_ = nullptr;
    wxString balanceFile_;
    wxSize chosenSize_ = wxDefaultSize;
    // The size the form last gave itself; any other size came from the user.
    wxSize fittedSize_ = wxDefaultSize;
};
