#include "editor/EditorState.h"

#include <wx/html/helpctrl.h>

#include "data/ProgramFolder.h"
#include "editor/wxMainFrame.h"
#include "editor/wxModelBook.h"
#include "help/HelpTopics.h"

EditorState::EditorState(const wxString& programFolder, StartMode mode,
                         const FrameworkArguments& framework)
    : project_(EmptyProject()),
      references_(std::make_unique<ReferenceList>()),
      programFolder_(programFolder),
      mode_(mode),
      framework_(framework)
{
}

// The registered help window goes with the state that owns it.
EditorState::~EditorState()
{
    if (HelpController() == help_.get())
        SetHelpController(nullptr);
}

std::unique_ptr<ModelData> EditorState::EmptyProject()
{
    return std::make_unique<ModelData>(kEditorDataVersion);
}

void EditorState::ReplaceProject(std::unique_ptr<ModelData> project,
                                 std::unique_ptr<ReferenceList> references)
{
    field_ = CurrentField();
    project_ = std::move(project);
    references_ = std::move(references);
    temporaryResults_ = false;
    loadingsSetAside_.clear();
}

void EditorState::SetTemporaryResults(bool temporary)
{
    temporaryResults_ = temporary;
    changedSinceTemporaryRun_ = false;
}

void EditorState::SetModified(bool modified)
{
    modified_ = modified;
    if (modified)
        changedSinceTemporaryRun_ = true;
    if (!frame_)
        return;
    frame_->ShowProjectState();
    if (wxModelBook* book = frame_->Book())
        book->ProjectChanged();
}

wxString EditorState::WindowTitle() const
{
    wxString file;
    if (IsFramework())
        file = framework_.BasePath + ".gid";
    else
        file = projectFile_.empty() ? wxString("New Project") : projectFile_;
    return wxString::Format("%s - %s%s", kAppName, file, modified_ ? "*" : "");
}

void EditorState::SetCurrentField(const wxString& label, wxStaticText* referenceLabel,
                                  const wxString& constituentName)
{
    field_ = CurrentField{label, referenceLabel, constituentName};
    if (frame_)
        frame_->EnableReferenceEditing(!label.empty());
}

wxString EditorState::RunFolder() const
{
    return WritableFolderOf(programFolder_);
}

void EditorState::SetHelp(std::unique_ptr<wxHtmlHelpController> help)
{
    help_ = std::move(help);
    SetHelpController(help_.get());
}
