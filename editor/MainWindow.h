#pragma once

class FileChooser;
class RecentFileList;
class wxModelBook;
class wxString;
class wxWindow;

// What the main window lends the commands it carries out: itself as the parent of their dialogs
// (hidden while the model runs, closed by Save and Exit), its pages, the menu item that follows
// the results, its status line and its file questions.
class MainWindow {
public:
    virtual wxWindow& Window() = 0;
    // Null before the first project is open.
    virtual wxModelBook* Book() const = 0;
    // Replaces the pages by new ones for the current project.
    virtual void RebuildBook() = 0;
    // The pages point into the project, so they go before the project changes under them.
    virtual void RemovePages() = 0;
    virtual void EnableResults(bool enable) = 0;
    virtual void SetStatus(const wxString& text) = 0;
    virtual FileChooser& Chooser() = 0;
    // Absent in framework mode.
    virtual RecentFileList* RecentFiles() const = 0;

protected:
    ~MainWindow() = default;
};
