#pragma once

#include <wx/string.h>

class EditorState;
class FileCommands;
class MainWindow;
class wxCommandEvent;
class wxWindow;

// The Model menu of the main window: running the model program on the project, its execution
// options, and the way to the results.
class ModelRunCommands {
public:
    // A run saves the project through `files` when the execution options say so.
    ModelRunCommands(EditorState& state, MainWindow& window, FileCommands& files);

    // Saves as the execution options say, runs the model program and waits for it; true when
    // the run succeeded.
    bool RunModel();
    void ViewResults();
    // While the model program runs, other requests wait.
    bool InProgress() const { return runInProgress_; }

    void OnExecutionOptions(wxCommandEvent& event);

private:
    enum class SaveChoice { Save, Temporary, Cancel };

    SaveChoice ChooseHowToSave();
    bool SaveTemporaryCopy(const wxString& rememberedPath);
    int RunModelProgramHidden(const wxString& projectName);
    void FinishTemporaryRun(int exitCode);
    wxString ResultsProject() const;
    bool InputChangedSinceResults() const;

    EditorState& state_;
    MainWindow& window_;
    wxWindow* const parent_;  // the main window, as the parent of dialogs
    FileCommands& files_;
    bool runInProgress_ = false;
};
