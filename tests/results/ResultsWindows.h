#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>
#include <wx/eventfilter.h>
#include <wx/log.h>

#include "results/SavePathChooser.h"

class wxChoice;

// Answers the results windows' save questions with names the test gives, in order.
class ScriptedSaves : public SavePathChooser {
public:
    void Answer(const wxString& path, int filterIndex = 0) { answers_.push_back({path, filterIndex}); }
    SaveChoice ChooseSavePath(wxWindow*, const wxString& message, const wxString& wildcard) override
    {
        Messages.push_back(message);
        Wildcards.push_back(wildcard);
        if (answers_.empty())
            return {};
        const SaveChoice next = answers_.front();
        answers_.pop_front();
        return next;
    }
    std::vector<wxString> Messages, Wildcards;

private:
    std::deque<SaveChoice> answers_;
};

// Collects the error log while it lives.
class CollectedErrors : public wxLog {
public:
    CollectedErrors() : previous_(wxLog::SetActiveTarget(this)) {}
    ~CollectedErrors() override { wxLog::SetActiveTarget(previous_); }
    std::vector<std::string> Messages;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            Messages.push_back(message.utf8_string());
    }

private:
    wxLog* previous_;
};

// Chooses `text` in a drop-down as the user would, so that its handler runs.
void Pick(wxChoice* choice, const wxString& text);
// Registers the image formats once, as the editor does at start-up.
void EnsureImageHandlers();
// Runs pending events for about `ms` milliseconds.
void Pump(int ms = 50);

// Presses Cancel on the progress dialog showing `message` once its gauge has reached `from`, as a
// user would midway; it watches every event the dialog's updates let through.
class CancelProgressAt : public wxEventFilter {
public:
    CancelProgressAt(const wxString& message, int from);
    ~CancelProgressAt() override;
    int FilterEvent(wxEvent& event) override;
    // The gauge's position and range when Cancel was pressed; -1 before.
    int PressedAt = -1;
    int Range = -1;

private:
    wxString message_;
    int from_;
};
