#pragma once

#include <map>
#include <memory>
#include <vector>
#include <wx/string.h>

#include "data/ModelData.h"
#include "data/ReferenceList.h"
#include "editor/CommandLine.h"
#include "editor/EditorStateListener.h"
#include "editor/Settings.h"

// The input field that last received the focus: its reference field name (also the help key) and
// its constituent or usage location (empty for project-wide fields). The page that shows the
// field finds its reference label by these names.
struct CurrentField {
    wxString Label;
    wxString ConstituentName;
};

// A constituent's loading series as entered under a loading type the project has left.
struct SetAsideLoading {
    wxString Name;
    wxString TimeUnits;
    wxString ValueUnits;
    std::vector<FluxPoint> Points;
};
using SetAsideLoadings = std::map<const Constituent*, SetAsideLoading>;

// Everything the editor keeps while it works on one project: the project and its references, the
// file they belong to, whether they changed, and the choices that outlive a project. The
// application owns one; tests build their own around a main window. It tells its listeners what
// changed and knows no window.
class EditorState {
public:
    EditorState(const wxString& programFolder, StartMode mode = StartMode::Interactive,
                const FrameworkArguments& framework = {});
    EditorState(const EditorState&) = delete;
    EditorState& operator=(const EditorState&) = delete;

    ModelData& Project() { return *project_; }
    ReferenceList& References() { return *references_; }
    // The project and its references are always replaced together.
    void ReplaceProject(std::unique_ptr<ModelData> project,
                        std::unique_ptr<ReferenceList> references);
    static std::unique_ptr<ModelData> EmptyProject();

    const wxString& ProjectFile() const { return projectFile_; }
    void SetProjectFile(const wxString& path);
    bool IsModified() const { return modified_; }
    void SetModified(bool modified);
    // After a successful run on the temporary file the results of the edited project stay beside
    // that file, apart from the saved project's own; the next change makes them out of date.
    bool HasTemporaryResults() const { return temporaryResults_; }
    bool ChangedSinceTemporaryRun() const { return changedSinceTemporaryRun_; }
    void SetTemporaryResults(bool temporary);
    // Per loading type, the series last entered under it, kept while the project is open.
    std::map<wxString, SetAsideLoadings>& LoadingsSetAside() { return loadingsSetAside_; }
    bool NeverSaved() const { return neverSaved_; }
    void SetNeverSaved(bool neverSaved) { neverSaved_ = neverSaved; }
    // "Rivo - <project file or New Project>" with "*" while modified.
    wxString WindowTitle() const;

    const CurrentField& Field() const { return field_; }
    // Remembers the focused field; Add/Edit reference is enabled exactly when it has a name.
    void SetCurrentField(const wxString& label, const wxString& constituentName);
    void ClearCurrentField() { SetCurrentField(wxString(), wxString()); }
    // References were linked to fields or unlinked: the labels showing them follow.
    void ReferenceLinksChanged();

    ExecutionOptions& Options() { return options_; }
    int DefaultSolidsBalanceType() const { return defaultSolidsBalanceType_; }
    void SetDefaultSolidsBalanceType(int type) { defaultSolidsBalanceType_ = type; }

    // Folder of both programs; DataFolderOf(it) holds their read-only data.
    const wxString& ProgramFolderPath() const { return programFolder_; }
    // Where a run's files go: the temporary project, its results and the model's error file.
    wxString RunFolder() const;

    StartMode Mode() const { return mode_; }
    bool IsFramework() const { return mode_ != StartMode::Interactive; }
    const FrameworkArguments& Framework() const { return framework_; }

    // A listener stays registered until it removes itself, which it does before it goes.
    void AddListener(EditorStateListener& listener);
    void RemoveListener(EditorStateListener& listener);

private:
    void Notify(void (EditorStateListener::*change)());

    std::unique_ptr<ModelData> project_;
    std::unique_ptr<ReferenceList> references_;
    wxString projectFile_;
    bool modified_ = false;
    bool neverSaved_ = true;
    bool temporaryResults_ = false;
    bool changedSinceTemporaryRun_ = false;
    std::map<wxString, SetAsideLoadings> loadingsSetAside_;
    CurrentField field_;
    ExecutionOptions options_;
    int defaultSolidsBalanceType_ = 0;
    wxString programFolder_;
    StartMode mode_;
    FrameworkArguments framework_;
    std::vector<EditorStateListener*> listeners_;
};
