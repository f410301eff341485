#pragma once

class EditorState;
class MainWindow;
class wxWindow;

// The main window's commands that open the references, numerical settings, help and About
// windows.
class DialogCommands {
public:
    DialogCommands(EditorState& state, MainWindow& window);

    // References View: every reference with its links; deleting one modifies the project.
    void ViewReferences();
    // Add/Edit Reference for the current field; every page then shows the new reference numbers.
    void EditReference();
    // Default or Project Numerical Solution Settings; the pages are built again when the solids
    // balance type of the mode changed, as they depend on it.
    void EditNumericalSettings(bool projectMode);
    void ShowAbout();
    // The help topic of the current field, or of the page shown.
    void ShowContextHelp();

private:
    EditorState& state_;
    MainWindow& window_;
    wxWindow* const parent_;  // the main window, as the parent of dialogs
};
