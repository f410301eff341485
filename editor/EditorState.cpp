/*
 * Holds the project, its references, its file name, its flags and the choices that outlive a
 * project, and announces each change to registered listeners through Notify. ReplaceProject
 * brackets the swap with ProjectReplacing and ProjectReplaced, so listeners can let go of the old
 * data before it is destroyed. State tied to the old project is reset between the two notices.
 */
#include "editor/EditorState.h"

#include <algorithm>

#include "data/ProgramFolder.h"

EditorState::EditorState(const wxString& programFolder, StartMode mode,
                         const FrameworkArguments& framework)
    : project_(EmptyProject()),
      references_(std::make_unique<ReferenceList>()),
      programFolder_(programFolder),
      mode_(mode),
      framework_(framework)
{
}

std::unique_ptr<ModelData> EditorState::EmptyProject()
{
    return std::make_unique<ModelData>(kEditorDataVersion);
}

void EditorState::ReplaceProject(std::unique_ptr<ModelData> project,
                                 std::unique_ptr<ReferenceList> references)
{
    Notify(&EditorStateListener::ProjectReplacing);
    // Reset without a CurrentFieldChanged notice, since the old field belongs to the old project.
    field_ = CurrentField();
    project_ = std::move(project);
    references_ = std::move(references);
    temporaryResults_ = false;
    // The set-aside loadings are keyed by Constituent pointers of the old project, which dangle
    // once it is gone.
    loadingsSetAside_.clear();
    Notify(&EditorStateListener::ProjectReplaced);
}

void EditorState::SetProjectFile(const wxString& path)
{
    projectFile_ = path;
    Notify(&EditorStateListener::ProjectFileChanged);
}

void EditorState::SetTemporaryResults(bool temporary)
{
    temporaryResults_ = temporary;
    // A new temporary run, or none, starts with nothing changed since it.
    changedSinceTemporaryRun_ = false;
}

void EditorState::SetModified(bool modified)
{
    modified_ = modified;
    // Setting false leaves changedSinceTemporaryRun_ alone, so saving does not make temporary
    // results current again.
    if (modified)
        changedSinceTemporaryRun_ = true;
    Notify(&EditorStateListener::ModifiedChanged);
}

wxString EditorState::WindowTitle() const
{
    wxString file;
    if (IsFramework())
        file = framework_.BasePath + ".gid";
    else
        file = projectFile_.empty() ? wxString("New Project") : projectFile_;
    // For example "<kAppName> - New Project*". Framework mode shows the framework base plus ".gid"
    // in place of the project file.
    return wxString::Format("%s - %s%s", kAppName, file, modified_ ? "*" : "");
}

void EditorState::SetCurrentField(const wxString& label, const wxString& constituentName)
{
    field_ = CurrentField{label, constituentName};
    Notify(&EditorStateListener::CurrentFieldChanged);
}

void EditorState::ReferenceLinksChanged()
{
    Notify(&EditorStateListener::ReferenceLinksChanged);
}

wxString EditorState::RunFolder() const
{
    return WritableFolderOf(programFolder_);
}

void EditorState::AddListener(EditorStateListener& listener)
{
    listeners_.push_back(&listener);
}

void EditorState::RemoveListener(EditorStateListener& listener)
{
    // Removes every copy of the pointer; AddListener does not check for duplicates, so a listener
    // added twice is also told twice.
    std::erase(listeners_, &listener);
}

// A listener may remove others while it is told (the main window removes the pages before the
// project goes); those are not told any more. Listeners added meanwhile hear the next change.
void EditorState::Notify(void (EditorStateListener::*change)())
{
    // A copy, so listeners may add or remove listeners during a notice without breaking the loop.
    const std::vector<EditorStateListener*> listeners = listeners_;
    for (EditorStateListener* listener : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            (listener->*change)();
}
