#pragma once

#include <functional>
#include <wx/string.h>

class EditorState;
class MainWindow;
class RecentFileList;
class wxCommandEvent;
class wxWindow;

// The File menu of the main window: new, open, save, save as and the recent files, and the
// questions that protect unsaved changes.
class FileCommands {
public:
    // `viewResults` shows the results of the project when it is opened for them.
    FileCommands(EditorState& state, MainWindow& window, std::function<void()> viewResults);

    // Replaces the project by the one in `path`; `askSave` first offers to save changes,
    // `showResults` then shows the results of the project.
    bool OpenProject(const wxString& path, bool askSave, bool showResults);
    // Saves to the project's file (asking for one when it has none). `toTemp` writes the project
    // alone and leaves the modified and never-saved flags as they are.
    bool SaveProject(bool toTemp);
    bool SaveProjectAs();
    void NewProject();
    // The closing dialogue's save; false keeps the window open.
    bool SaveBeforeClosing();

    void OnNew(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnRecentFile(wxCommandEvent& event);

private:
    bool AskToSaveChanges();
    wxString ChooseProjectFileToSave();
    bool SaveProjectTo(const wxString& path);
    bool WriteProjectAndReferences(const wxString& path);
    bool TablesWritable() const;

    EditorState& state_;
    MainWindow& window_;
    wxWindow* const parent_;  // the main window, as the parent of dialogs
    std::function<void()> viewResults_;
    RecentFileList* recent_;
};
