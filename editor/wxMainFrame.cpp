/*
 * Builds the main window around a panel that holds a single model book, creates the file, run,
 * framework and dialog command objects, and routes menu events to them. The frame also listens to
 * EditorState: replacing the project first removes the pages and then builds a new book, file or
 * modified changes update the title, and a change of current field enables or disables Edit
 * Reference. Requests from a second instance arrive as IPC command events. They are handled at
 * once when no run or nested event loop is active; otherwise they are cloned and replayed from
 * idle events. Closing offers to save when the project is modified and the close can be vetoed.
 */
#include "editor/wxMainFrame.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "editor/AppEvents.h"
#include "editor/Artwork.h"
#include "editor/DialogCommands.h"
#include "editor/EditorState.h"
#include "editor/FieldTextCheck.h"
#include "editor/FileCommands.h"
#include "editor/FrameworkCommands.h"
#include "editor/Identifiers.h"
#include "editor/ModelRunCommands.h"
#include "editor/RecentFileList.h"
#include "editor/WindowGeometry.h"
#include "editor/wxModelBook.h"
#include "help/HelpTopics.h"

namespace {

// Size passed to wxFrame before any page exists; FitPages later replaces it with the restored or
// fitted size.
const wxSize kFrameSize(565, 550);
// Small enough for any screen; the pages scroll within it.
const wxSize kFrameMinSize(520, 380);
constexpr long kFrameStyle = wxDEFAULT_FRAME_STYLE;
// Key under which the window size is saved in the destructor and restored in FitPages.
const char* const kFrameSizeName = "MainWindow";

}  // namespace

wxMainFrame::wxMainFrame(EditorState& state, bool fileWillBeOpened)
    : wxFrame(nullptr, wxID_ANY, kAppName, wxDefaultPosition, kFrameSize, kFrameStyle),
      state_(state),
      chooser_(std::make_unique<DialogFileChooser>())
{
    // Registered first, so the listener callbacks below can reach the frame from the moment it is
    // built; RemoveListener in the destructor pairs with it.
    state_.AddListener(*this);
    SetIcons(ProgramIcons());
    BuildMenus();
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE, ID_STATUS_BAR, "StatusBar");
    // The panel and its sizer must exist before RebuildBook adds the book to them.
    BuildClientArea();
    // BindCommands passes files_, run_, framework_ and dialogs_ as handler objects, so these
    // objects must be created before it runs.
    CreateCommands();
    BindCommands();
    // When a file will be opened, the book is built through ProjectReplaced once that project is
    // in place, which avoids building the pages twice.
    if (!fileWillBeOpened)
        RebuildBook();
}

wxMainFrame::~wxMainFrame()
{
    // recent_ may be null, and then no recent-file list is written.
    if (recent_)
        recent_->Save(*OpenSettings());
    SaveWindowSize(*this, kFrameSizeName);
    state_.RemoveListener(*this);
}

void wxMainFrame::BuildClientArea()
{
    // The book is the panel's only content; wxCLIP_CHILDREN keeps the panel from painting over it.
    panel_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                         wxTAB_TRAVERSAL | wxNO_BORDER | wxCLIP_CHILDREN);
    panelSizer_ = new wxBoxSizer(wxVERTICAL);
    panel_->SetSizer(panelSizer_);
    panel_->SetAutoLayout(true);
    // The frame sizer stretches the panel over the whole client area, and the panel sizer
    // stretches the book over the panel.
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel_, wxSizerFlags(1).Expand());
    SetSizer(frameSizer);
    SetAutoLayout(true);
}

// The file commands show results through the model run commands, which save through them.
void wxMainFrame::CreateCommands()
{
    // The callback reaches run_ only when it is called, so run_ can be created after files_ even
    // though the callback needs it.
    files_ = std::make_unique<FileCommands>(state_, *this, [this] { run_->ViewResults(); });
    run_ = std::make_unique<ModelRunCommands>(state_, *this, *files_);
    framework_ = std::make_unique<FrameworkCommands>(state_, *this);
    dialogs_ = std::make_unique<DialogCommands>(state_, *this);
}

void wxMainFrame::BindCommands()
{
    Bind(wxEVT_MENU, &FileCommands::OnNew, files_.get(), ID_NEW);
    Bind(wxEVT_MENU, &FileCommands::OnOpen, files_.get(), ID_OPEN);
    Bind(wxEVT_MENU, &FileCommands::OnSave, files_.get(), ID_SAVE);
    // Save As saves only when FieldTextsAccepted returns true for the current book.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (FieldTextsAccepted(book_, this))
            files_->SaveProjectAs();
    }, ID_SAVE_AS);
    // One handler serves the whole ID range of the recent-file items.
    Bind(wxEVT_MENU, &FileCommands::OnRecentFile, files_.get(), ID_RECENT_FIRST, ID_RECENT_LAST);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, ID_EXIT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { run_->RunModel(); }, ID_RUN);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { run_->ViewResults(); }, ID_RESULTS);
    Bind(wxEVT_MENU, &ModelRunCommands::OnExecutionOptions, run_.get(), ID_EXECUTION_OPTIONS);
    Bind(wxEVT_MENU, [](wxCommandEvent&) { ShowHelpContents(); }, ID_HELP_CONTENTS);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { dialogs_->ShowContextHelp(); }, ID_CONTEXT_HELP);
    Bind(wxEVT_MENU, &FrameworkCommands::OnImport, framework_.get(), ID_IMPORT);
    Bind(wxEVT_MENU, &FrameworkCommands::OnSaveAndExit, framework_.get(), ID_SAVE_AND_EXIT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { dialogs_->ViewReferences(); },
         ID_VIEW_REFERENCES);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { dialogs_->EditReference(); },
         ID_EDIT_REFERENCE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { dialogs_->EditNumericalSettings(false); },
         ID_DEFAULT_SETTINGS);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { dialogs_->EditNumericalSettings(true); },
         ID_PROJECT_SETTINGS);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { dialogs_->ShowAbout(); }, ID_ABOUT);
    Bind(wxEVT_CLOSE_WINDOW, &wxMainFrame::OnClose, this);
    Bind(wxEVT_IPC_COMMAND, &wxMainFrame::OnIpcCommand, this);
    Bind(wxEVT_IDLE, &wxMainFrame::OnIdle, this);
}

void wxMainFrame::RebuildBook()
{
    // The current field belongs to a page that is about to be destroyed, so it is cleared first.
    state_.ClearCurrentField();
    // Destroying a window detaches it from its sizer, so after this panelSizer_ holds only the new
    // book.
    panel_->DestroyChildren();
    book_ = new wxModelBook(panel_, ID_MODEL_BOOK, state_);
    panelSizer_->Add(book_, wxSizerFlags(1).Expand());
    // FitPages sets the window size only the first time, so later rebuilds keep the user's size.
    FitPages();
    panel_->Layout();
    Layout();
    Refresh();
}

// The first pages size the window: as the user left it, or as large as they need within the
// screen. Later pages keep the user's size and scroll when they need more.
void wxMainFrame::FitPages()
{
    // A fully specified minimum size means this has already run, because the next line sets one.
    // For example, on the first call the minimum is the default (-1, -1), so the size is restored;
    // on every later call the method returns here.
    if (GetMinSize().IsFullySpecified())
        return;
    SetMinSize(kFrameMinSize);
    // The fallback is what the sizers need to show the book whole, converted from a client size to
    // a window size.
    RestoreWindowSize(*this, kFrameSizeName, ClientToWindowSize(GetSizer()->GetMinSize()));
}

void wxMainFrame::RemovePages()
{
    Refresh();
    panel_->DestroyChildren();
    // Book() returns null from here until ProjectReplaced builds the next book.
    book_ = nullptr;
}

void wxMainFrame::ProjectReplacing()
{
    RemovePages();
}

void wxMainFrame::ProjectReplaced()
{
    RebuildBook();
}

void wxMainFrame::ProjectFileChanged()
{
    ShowProjectState();
}

void wxMainFrame::ModifiedChanged()
{
    ShowProjectState();
}

void wxMainFrame::CurrentFieldChanged()
{
    // Edit Reference is enabled only while the current field has a label; after ClearCurrentField
    // in RebuildBook the label is expected to be empty.
    EnableReferenceEditing(!state_.Field().Label.empty());
}

void wxMainFrame::ShowProjectState()
{
    SetTitle(state_.WindowTitle());
    Refresh();
}

void wxMainFrame::EnableReferenceEditing(bool enable)
{
    GetMenuBar()->Enable(ID_EDIT_REFERENCE, enable);
}

void wxMainFrame::EnableResults(bool enable)
{
    // The Results item may be absent from the menu bar, so it is looked up before it is enabled.
    if (GetMenuBar()->FindItem(ID_RESULTS))
        GetMenuBar()->Enable(ID_RESULTS, enable);
}

void wxMainFrame::SetStatus(const wxString& text)
{
    SetStatusText(text, 0);
}

void wxMainFrame::OnClose(wxCloseEvent& event)
{
    // A close that cannot be vetoed skips the save prompt. Otherwise a modified project stays open
    // when SaveBeforeClosing returns false.
    if (event.CanVeto() && state_.IsModified() && !files_->SaveBeforeClosing()) {
        event.Veto();
        return;
    }
    CloseHelpWindow();
    // Destroy rather than the default handling, because the close has already been decided here.
    Destroy();
}

// Requests of a second instance wait while a run or a modal dialog has the user's attention, so
// that a project is never replaced under a dialog or a run.
bool wxMainFrame::ReadyForRequests() const
{
    if (run_->InProgress())
        return false;
    // A modal dialog runs its own event loop, so an active loop other than the main loop means a
    // dialog is open. If either loop is missing, requests are accepted.
    const wxEventLoopBase* active = wxEventLoopBase::GetActive();
    const wxEventLoopBase* main = wxTheApp ? wxTheApp->GetMainLoop() : nullptr;
    return !active || !main || active == main;
}

void wxMainFrame::OnIpcCommand(wxCommandEvent& event)
{
    if (!ReadyForRequests()) {
        // The event object does not outlive this handler, so a clone keeps the request's code and
        // file name until idle time.
        deferredRequests_.emplace_back(static_cast<wxCommandEvent*>(event.Clone()));
        return;
    }
    HandleRequest(event.GetInt(), event.GetString());
}

void wxMainFrame::OnIdle(wxIdleEvent& event)
{
    if (!deferredRequests_.empty() && ReadyForRequests()) {
        // The queue is moved out before handling, because HandleRequest can open dialogs during
        // which new requests are appended. The clear then leaves the member in a known empty
        // state.
        const auto requests = std::move(deferredRequests_);
        deferredRequests_.clear();
        for (const auto& request : requests)
            HandleRequest(request->GetInt(), request->GetString());
    }
    // Skipped so that other idle handlers still run.
    event.Skip();
}

void wxMainFrame::HandleRequest(int code, const wxString& file)
{
    // The window is restored, shown and raised before opening, so any prompt from OpenProject
    // appears in front.
    if (IsIconized())
        Iconize(false);
    Show();
    Raise();
    // Both codes open with a prompt to save; only IPC_LOAD_RESULTS also shows the results. Any
    // other code just brings the window forward.
    if (code == IPC_LOAD_FILE)
        files_->OpenProject(file, true, false);
    else if (code == IPC_LOAD_RESULTS)
        files_->OpenProject(file, true, true);
}
