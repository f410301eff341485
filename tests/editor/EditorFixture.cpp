/*
 * Supports the editor's window tests. SetUp gives each test a private home and runtime folder,
 * sends wx log warnings and errors into a list, and installs a hook that fails any modal dialog no
 * expectation answers. OpenMainWindow builds an EditorState and a frame over it, and hands the
 * frame a forwarding chooser whose scripted answers the fixture keeps. TearDown destroys the frame
 * before the state and then restores the previous log target. The expectation classes answer one
 * kind of dialog each and record what it showed; Command and Type drive the frame as menus and
 * keyboards would. SetUp must run before any OpenMainWindow.
 */
#include "tests/editor/EditorFixture.h"

#include <cstdlib>
#include <filesystem>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "data/ProgramFolder.h"
#include "editor/ErrorReports.h"
#include "editor/LongChoice.h"
#include "editor/Settings.h"
#include "tests/support/Files.h"

namespace {

// Hands the frame's questions to a script the frame does not own.
class ForwardingFileChooser : public FileChooser {
public:
    // Holds a reference only, so the script must outlive this forwarder; the fixture keeps every
    // script in scripts_ for its whole life, which lets the frame destroy the forwarder whenever
    // it likes.
    explicit ForwardingFileChooser(FileChooser& script) : script_(script) {}
    FileChoice ChooseFileToOpen(wxWindow* parent, const wxString& message, const wxString& wildcard) override
    {
        return script_.ChooseFileToOpen(parent, message, wildcard);
    }
    FileChoice ChooseFileToSave(wxWindow* parent, const wxString& message, const wxString& wildcard,
                                const wxString& projectPath) override
    {
        return script_.ChooseFileToSave(parent, message, wildcard, projectPath);
    }

private:
    FileChooser& script_;
};

}  // namespace

// Reads entry 0 of the list, so the dialog must show at least one problem. seen_ is used without a
// null check, so the caller must pass a live MessageSeen. Cancel closes the dialog.
int CloseProblems::OnInvoked(wxValidationProblemsDialog* dialog) const
{
    seen_->Caption = dialog->GetTitle();
    seen_->Message = dialog->List()->GetString(0);
    return wxID_CANCEL;
}

// The parent and the wildcard are ignored; only the message is recorded, through Next.
FileChoice ScriptedFileChooser::ChooseFileToOpen(wxWindow*, const wxString& message,
                                                 const wxString&)
{
    return Next(message);
}

FileChoice ScriptedFileChooser::ChooseFileToSave(wxWindow*, const wxString& message,
                                                 const wxString&, const wxString& projectPath)
{
    // The project path is recorded before the answer is taken, so SuggestedProjects()[i] and
    // Messages()[i] belong to the same question.
    suggestedProjects_.push_back(projectPath);
    return Next(message);
}

// Answers come out in the order they were scripted. For example, after Answer("a.st1") and then
// Cancel(), the first question gets a.st1, the second gets an empty choice, and a third records a
// failure. The message is recorded even when no answer is left. The empty FileChoice returned then
// is the same value Cancel() queues.
FileChoice ScriptedFileChooser::Next(const wxString& message)
{
    messages_.push_back(message);
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected file question: " << message.utf8_string();
        return {};
    }
    const FileChoice choice = answers_.front();
    answers_.pop_front();
    return choice;
}

// Maps the flag to a button id; any value other than wxYES, wxNO or wxCANCEL, including wxOK,
// gives wxID_OK.
int AnswerMessage::OnInvoked(wxMessageDialog* dialog) const
{
    if (seen_)
        *seen_ = MessageSeen{dialog->GetCaption(), dialog->GetMessage()};
    switch (answer_) {
    case wxYES: return wxID_YES;
    case wxNO: return wxID_NO;
    case wxCANCEL: return wxID_CANCEL;
    default: return wxID_OK;
    }
}

// The choices are found by scanning the children for a wxListBox; with none, Choices stays empty.
// Preselected is read before SetSelection, so it shows the dialog's own preselection. A negative
// choice cancels and leaves the selection untouched.
int ChooseEntry::OnInvoked(wxSingleChoiceDialog* dialog) const
{
    if (seen_) {
        seen_->Caption = dialog->GetTitle();
        seen_->Choices.clear();
        for (wxWindow* child : dialog->GetChildren())
            if (auto* list = dynamic_cast<wxListBox*>(child))
                seen_->Choices = list->GetStrings();
        seen_->Preselected = dialog->GetSelection();
    }
    if (choice_ < 0)
        return wxID_CANCEL;
    dialog->SetSelection(choice_);
    return wxID_OK;
}

// Registered on construction, so every modal dialog passes through Enter from then on. Returning
// wxID_NONE lets the dialog show and run its own modal loop; any other id closes it at once with
// that result.
class EditorFixture::UnexpectedDialogs : public wxModalDialogHook {
public:
    UnexpectedDialogs() { Register(); }
    bool shown = false;

protected:
    int Enter(wxDialog* dialog) override
    {
        if (shown)
            return wxID_NONE;
        // A message dialog's title does not carry its text, so the caption and the message make up
        // the failure text instead.
        wxString text = dialog->GetTitle();
        if (auto* message = dynamic_cast<wxMessageDialog*>(dialog))
            text = message->GetCaption() + ": " + message->GetMessage();
        ADD_FAILURE() << "unexpected dialog: " << text.utf8_string();
        return wxID_CANCEL;
    }
};

// Lower wxLogLevel values are more severe, so the check keeps fatal errors, errors and warnings
// and drops plain messages, info and debug records.
class EditorFixture::ErrorLog : public wxLog {
public:
    std::vector<std::string> messages;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            messages.push_back(message.utf8_string());
    }
};

EditorFixture::EditorFixture() = default;
EditorFixture::~EditorFixture() = default;

void EditorFixture::SetUp()
{
    // The settings store is $HOME/.Rivo; the socket folder lives under the runtime folder.
    setenv("HOME", home_.path().c_str(), 1);
    const std::string runtime = home_.file("run");
    std::filesystem::create_directory(runtime);
    // A per-user runtime folder is expected to be accessible to its owner alone, as the XDG base
    // directory rules require.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    unexpected_ = std::make_unique<UnexpectedDialogs>();
    errors_ = std::make_unique<ErrorLog>();
    // wxLog does not take ownership of errors_. The previous target is kept so that TearDown can
    // put it back.
    previousLog_ = wxLog::SetActiveTarget(errors_.get());
    InstallValidationMessageBox();
}

// wxWidgets destroys top-level windows later, on idle, so Pump lets the frame actually go. The
// frame was built on *state_, so the state may be released only after it. The log target is
// restored after that, so messages logged while the frame is torn down are still collected.
void EditorFixture::TearDown()
{
    if (frame_) {
        frame_->Destroy();
        frame_ = nullptr;
        Pump();
    }
    state_.reset();
    wxLog::SetActiveTarget(previousLog_);
    unexpected_.reset();
}

// Each call makes a new state, frame and script; chooser_ points at the newest. The modified flag
// is cleared after the frame is built, so a test starts from an unmodified project.
wxMainFrame& EditorFixture::OpenMainWindow(const wxString& programFolder, StartMode mode,
                                           const FrameworkArguments& framework)
{
    state_ = std::make_unique<EditorState>(programFolder, mode, framework);
    frame_ = new wxMainFrame(*state_, false);
    chooser_ = scripts_.emplace_back(std::make_unique<ScriptedFileChooser>()).get();
    frame_->SetFileChooser(std::make_unique<ForwardingFileChooser>(*chooser_));
    state_->SetModified(false);
    frame_->Show();
    Pump();
    return *frame_;
}

wxMainFrame& EditorFixture::OpenMainWindow()
{
    return OpenMainWindow(ProgramFolder());
}

// copy_file fails when the target already exists, so call this once per program folder.
wxMainFrame& EditorFixture::OpenMainWindowWithModel(const TempDir& program)
{
    for (const char* file : {"rivomdl", "rivomdl-window", "halvconv.csv"})
        std::filesystem::copy_file(BinPath(file), program.file(file));
    return OpenMainWindow(wxString::FromUTF8(program.path()));
}

// A close can be refused, for example when a save question is cancelled. frame_ is kept in that
// case, so that TearDown destroys the frame.
bool EditorFixture::CloseMainWindow()
{
    const bool closed = frame_->Close();
    if (closed)
        frame_ = nullptr;
    Pump();
    return closed;
}

void EditorFixture::ShowDialogsForReal()
{
    unexpected_->shown = true;
}

void EditorFixture::Pump(int ms)
{
    RunEvents(ms);
}

// The event goes straight to the frame's handlers whether or not the menu item is enabled; use
// MenuEnabled to check what a user could reach.
void EditorFixture::Command(int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(frame_);
    frame_->ProcessWindowEvent(event);
}

bool EditorFixture::MenuEnabled(int id) const
{
    return frame_->GetMenuBar()->IsEnabled(id);
}

std::unique_ptr<wxConfigBase> EditorFixture::Settings() const
{
    return OpenSettings();
}

const std::vector<std::string>& EditorFixture::Errors() const
{
    return errors_->messages;
}

// Each call writes the same fixture project under the given name in the test's file folder,
// replacing any earlier copy.
wxString EditorFixture::CopyProject(const std::string& name)
{
    const std::string path = files_.file(name);
    WriteTextFile(path, ReadTextFile(SourcePath("tests/editor/fixtures/creek.st1")));
    return wxString::FromUTF8(path);
}

// SetStringSelection raises no event, so for choices the selection event is built and processed by
// hand. wxTextCtrl::SetValue raises the text event itself. An ASSERT here returns only from Type;
// callers wrap it in ASSERT_NO_FATAL_FAILURE to stop.
void EditorFixture::Type(wxWindow* box, const wxString& text)
{
    if (auto* choice = dynamic_cast<wxChoice*>(box)) {
        ASSERT_TRUE(choice->SetStringSelection(text)) << text.utf8_string();
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetString(text);
        choice->ProcessWindowEvent(event);
        return;
    }
    if (auto* list = dynamic_cast<LongChoice*>(box)) {
        ASSERT_TRUE(list->SetStringSelection(text)) << text.utf8_string();
        wxCommandEvent event(wxEVT_COMBOBOX, list->GetId());
        event.SetEventObject(list);
        event.SetInt(list->GetSelection());
        event.SetString(text);
        list->ProcessWindowEvent(event);
        return;
    }
    auto* textBox = dynamic_cast<wxTextCtrl*>(box);
    ASSERT_NE(textBox, nullptr);
    textBox->SetValue(text);
}
