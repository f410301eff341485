#pragma once

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include <wx/choicdlg.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "editor/EditorState.h"
#include "editor/FileChooser.h"
#include "editor/FileCommands.h"
#include "editor/ModelRunCommands.h"
#include "editor/ValidationProblemsDialog.h"
#include "editor/wxMainFrame.h"
#include "tests/editor/WxPrinting.h"
#include "tests/support/EventLoop.h"
#include "tests/support/TempDir.h"

class wxConfigBase;

// Answers the editor's file questions with files the test names, in order.
class ScriptedFileChooser : public FileChooser {
public:
    void Answer(const wxString& path, int filterIndex = 0)
    {
        answers_.push_back({path, filterIndex});
    }
    void Cancel() { answers_.push_back({}); }
    bool AllAnswered() const { return answers_.empty(); }
    const std::vector<wxString>& Messages() const { return messages_; }

    FileChoice ChooseFileToOpen(wxWindow*, const wxString& message, const wxString&) override;
    FileChoice ChooseFileToSave(wxWindow*, const wxString& message, const wxString&,
                                const wxString& projectPath) override;
    // The project file each save question was to start beside.
    const std::vector<wxString>& SuggestedProjects() const { return suggestedProjects_; }

private:
    FileChoice Next(const wxString& message);

    std::deque<FileChoice> answers_;
    std::vector<wxString> messages_;
    std::vector<wxString> suggestedProjects_;
};

// What a message box showed.
struct MessageSeen {
    wxString Caption;
    wxString Message;
};

// Answers a message box with `answer` (wxYES, wxNO, wxCANCEL, wxOK) and notes what it showed.
class AnswerMessage : public wxExpectModalBase<wxMessageDialog, AnswerMessage> {
public:
    explicit AnswerMessage(int answer, MessageSeen* seen = nullptr)
        : answer_(answer), seen_(seen)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override;

private:
    int answer_;
    MessageSeen* seen_;
};

// Notes the caption and the first problem of the list of problems that keep a project from
// running, and closes the list.
class CloseProblems : public wxExpectModalBase<wxValidationProblemsDialog, CloseProblems> {
public:
    explicit CloseProblems(MessageSeen* seen) : seen_(seen) {}

protected:
    int OnInvoked(wxValidationProblemsDialog* dialog) const override;

private:
    MessageSeen* seen_;
};

// What a single-choice dialog showed.
struct ChoiceSeen {
    wxString Caption;
    wxString Message;
    wxArrayString Choices;
    int Preselected = -1;
};

// Picks entry `choice` of a single-choice dialog and presses OK, or presses Cancel when
// `choice` is -1.
class ChooseEntry : public wxExpectModalBase<wxSingleChoiceDialog, ChooseEntry> {
public:
    explicit ChooseEntry(int choice, ChoiceSeen* seen = nullptr) : choice_(choice), seen_(seen) {}

protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override;

private:
    int choice_;
    ChoiceSeen* seen_;
};

// A main window in interactive mode on a settings store, runtime folder and file folder of the
// test's own. Any dialog a test did not expect fails it and is cancelled.
class EditorFixture : public testing::Test {
protected:
    EditorFixture();
    ~EditorFixture() override;
    void SetUp() override;
    void TearDown() override;

    // Opens the main window on an empty project.
    wxMainFrame& OpenMainWindow(const wxString& programFolder,
                                StartMode mode = StartMode::Interactive,
                                const FrameworkArguments& framework = {});
    wxMainFrame& OpenMainWindow();
    // Opens the main window on `program`, a program folder of the test's own given a copy of the
    // model program and its conversion table, so that a run's files land there.
    wxMainFrame& OpenMainWindowWithModel(const TempDir& program);
    // Closes it as the window system would; false when the close was refused.
    bool CloseMainWindow();
    // From now on a dialog that no expectation answers is shown and runs its modal loop; the
    // test closes it itself.
    void ShowDialogsForReal();
    // Runs pending events for about `ms` milliseconds.
    static void Pump(int ms = 50);
    // Runs events until the condition holds or `seconds` have passed.
    template <class Condition>
    static bool PumpUntil(Condition condition, double seconds = 20);
    // Sends a menu command as the menu would.
    void Command(int id);
    bool MenuEnabled(int id) const;
    std::unique_ptr<wxConfigBase> Settings() const;
    // Error-log messages so far.
    const std::vector<std::string>& Errors() const;
    // A copy of the small valid project in the test's folder.
    wxString CopyProject(const std::string& name);
    // Types into a box as the user would, so that its change handler runs.
    static void Type(wxWindow* box, const wxString& text);
    template <class T>
    T* Find(int id) const { return dynamic_cast<T*>(wxWindow::FindWindowById(id, frame_)); }

    TempDir home_;
    TempDir files_;
    std::unique_ptr<EditorState> state_;
    wxMainFrame* frame_ = nullptr;
    ScriptedFileChooser* chooser_ = nullptr;

private:
    // The frame owns the chooser it is given and may be destroyed within a test (Close), while
    // the test still reads what was asked: the scripts live as long as the fixture.
    std::vector<std::unique_ptr<ScriptedFileChooser>> scripts_;
    class UnexpectedDialogs;
    class ErrorLog;

    std::unique_ptr<UnexpectedDialogs> unexpected_;
    std::unique_ptr<ErrorLog> errors_;
    wxLog* previousLog_ = nullptr;
};

template <class Condition>
bool EditorFixture::PumpUntil(Condition condition, double seconds)
{
    return WaitFor(condition, seconds);
}
