#pragma once

class EditorState;
class MainWindow;
class wxCommandEvent;
class wxWindow;

// Writes the project and its references to the framework's files; `reportFailure` logs why not.
bool SaveToFramework(EditorState& state, bool reportFailure);

// The File commands of framework editing mode: the project is saved to the framework's files
// instead of a project file, and a project file can be imported into it.
class FrameworkCommands {
public:
    FrameworkCommands(EditorState& state, MainWindow& window);

    void OnImport(wxCommandEvent& event);
    void OnSaveAndExit(wxCommandEvent& event);

private:
    EditorState& state_;
    MainWindow& window_;
    wxWindow* const parent_;  // the main window, as the parent of dialogs
};
