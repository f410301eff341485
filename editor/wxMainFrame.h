#pragma once

#include <memory>
#include <vector>
#include <wx/frame.h>

#include "editor/FileChooser.h"

class EditorState;
class ModelData;
class RecentFileList;
class ReferenceList;
class SavePathChooser;
class wxBoxSizer;
class wxModelBook;
class wxPanel;

// The editor's main window: menus, status bar and the model book of input pages. It carries out
// the file commands, runs the model program and takes over files handed on by a second instance.
class wxMainFrame : public wxFrame {
public:
    // Without `fileWillBeOpened` the pages are built at once for the current project; otherwise
    // opening the file builds them.
    wxMainFrame(EditorState& state, bool fileWillBeOpened);
    ~wxMainFrame() override;

    // Replaces the project by the one in `path`; `askSave` first offers to save changes,
    // `showResults` then shows the results of the project.
    bool OpenProject(const wxString& path, bool askSave, bool showResults);
    // Saves to the project's file (asking for one when it has none). `toTemp` writes the project
    // alone and leaves the modified and never-saved flags as they are.
    bool SaveProject(bool toTemp);
    bool SaveProjectAs();
    void NewProject();
    // Replaces the pages by new ones for the current project.
    void RebuildBook();
    // Saves as the execution options say, runs the model program and waits for it; true when
    // the run succeeded.
    bool RunModel();
    void ViewResults();
    void SetStatus(const wxString& text);

    // Shows the title for the project's file and modified flag.
    void ShowProjectState();
    void EnableReferenceEditing(bool enable);

    wxModelBook* Book() const { return book_; }
    // Absent in framework mode.
    RecentFileList* RecentFiles() const { return recent_.get(); }
    void SetFileChooser(std::unique_ptr<FileChooser> chooser) { chooser_ = std::move(chooser); }
    // Where the results windows ask for files to save to; null: the system's dialog.
    void SetResultsChooser(std::shared_ptr<SavePathChooser> chooser) { resultsChooser_ = std::move(chooser); }

private:
    enum class SaveChoice { Save, Temporary, Cancel };

    void BuildMenus();
    void BuildClientArea();
    void BindCommands();
    void FitPages();
    void Replace(std::unique_ptr<ModelData> project, std::unique_ptr<ReferenceList> references);
    void EnableResults(bool enable);
    bool AskToSaveChanges();
    wxString ChooseProjectFileToSave();
    bool SaveProjectTo(const wxString& path);
    bool WriteProjectAndReferences(const wxString& path);
    bool TablesWritable() const;
    bool SaveBeforeClosing();
    SaveChoice ChooseHowToSave();
    bool SaveTemporaryCopy(const wxString& rememberedPath);
    int RunModelProgramHidden(const wxString& projectName);
    void FinishTemporaryRun(int exitCode);
    wxString ResultsProject() const;
    bool InputChangedSinceResults() const;
    bool ReadyForRequests() const;
    void HandleRequest(int code, const wxString& file);
    void ShowNotAvailable(const wxString& command);
    void ShowContextHelp();

    void OnNew(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnRecentFile(wxCommandEvent& event);
    void OnExecutionOptions(wxCommandEvent& event);
    // Framework mode: the project goes to and comes from the framework's files.
    bool SaveToFramework(bool reportFailure);
    void OnImport(wxCommandEvent& event);
    void OnSaveAndExit(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnIpcCommand(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);

    EditorState& state_;
    wxPanel* panel_ = nullptr;
    wxBoxSizer* panelSizer_ = nullptr;
    wxModelBook* book_ = nullptr;
    std::unique_ptr<RecentFileList> recent_;
    std::unique_ptr<FileChooser> chooser_;
    std::shared_ptr<SavePathChooser> resultsChooser_;
    bool runInProgress_ = false;
    std::vector<std::unique_ptr<wxCommandEvent>> deferredRequests_;
};
