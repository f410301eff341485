#pragma once

#include <memory>
#include <vector>
#include <wx/frame.h>

#include "editor/EditorStateListener.h"
#include "editor/FileChooser.h"
#include "editor/MainWindow.h"

class DialogCommands;
class EditorState;
class FileCommands;
class FrameworkCommands;
class ModelRunCommands;
class RecentFileList;
class wxBoxSizer;
class wxModelBook;
class wxPanel;

// The editor's main window: menus, status bar and the model book of input pages. Its menus call
// the command objects it owns (file, model run, framework, dialogs), to which it lends the few
// services they need; it takes over files handed on by a second instance. Its title, menus and
// pages follow the editor's state, to which it listens.
class wxMainFrame : public wxFrame, public MainWindow, private EditorStateListener {
public:
    // Without `fileWillBeOpened` the pages are built at once for the current project; otherwise
    // opening the file builds them.
    wxMainFrame(EditorState& state, bool fileWillBeOpened);
    ~wxMainFrame() override;

    FileCommands& Files() { return *files_; }
    ModelRunCommands& ModelRun() { return *run_; }

    // Replaces the pages by new ones for the current project.
    void RebuildBook() override;
    void SetStatus(const wxString& text) override;

    wxModelBook* Book() const override { return book_; }
    // Absent in framework mode.
    RecentFileList* RecentFiles() const override { return recent_.get(); }
    void SetFileChooser(std::unique_ptr<FileChooser> chooser) { chooser_ = std::move(chooser); }

private:
    void BuildMenus();
    void BuildClientArea();
    void CreateCommands();
    void BindCommands();
    void FitPages();
    // Shows the title for the project's file and modified flag.
    void ShowProjectState();
    void EnableReferenceEditing(bool enable);
    bool ReadyForRequests() const;
    void HandleRequest(int code, const wxString& file);

    void OnClose(wxCloseEvent& event);
    void OnIpcCommand(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);

    wxWindow& Window() override { return *this; }
    void RemovePages() override;
    void EnableResults(bool enable) override;
    FileChooser& Chooser() override { return *chooser_; }

    void ProjectReplacing() override;
    void ProjectReplaced() override;
    void ProjectFileChanged() override;
    void ModifiedChanged() override;
    void CurrentFieldChanged() override;

    EditorState& state_;
    wxPanel* panel_ = nullptr;
    wxBoxSizer* panelSizer_ = nullptr;
    wxModelBook* book_ = nullptr;
    std::unique_ptr<RecentFileList> recent_;
    std::unique_ptr<FileChooser> chooser_;
    std::unique_ptr<FileCommands> files_;
    std::unique_ptr<ModelRunCommands> run_;
    std::unique_ptr<FrameworkCommands> framework_;
    std::unique_ptr<DialogCommands> dialogs_;
    std::vector<std::unique_ptr<wxCommandEvent>> deferredRequests_;
};
