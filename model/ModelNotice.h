#pragma once

#include <utility>
#include <wx/event.h>

// What the worker tells the main thread. Notices are queued to one handler on the main thread and
// handled there in the order they were posted.
enum ModelNoticeKind {
    MODEL_PROGRESS = 1000001,  // text: status text; value: new gauge range; position: new gauge position
    MODEL_FINISHED = 1000002,  // text: failure text; value: final code (0 ended or stopped, -1 failed)
    MODEL_MESSAGE = 1000003,   // text: one line for the error file
};

class wxModelNotice : public wxThreadEvent {
public:
    // Gauge range and position of -1 mean "no change"; an empty text means "no text".
    wxModelNotice(ModelNoticeKind kind, const wxString& text, int value, int position);

    ModelNoticeKind Kind() const { return static_cast<ModelNoticeKind>(GetId()); }
    wxString Text() const { return GetString(); }
    int Value() const { return GetInt(); }
    int Position() const { return static_cast<int>(GetExtraLong()); }

    wxEvent* Clone() const override { return new wxModelNotice(*this); }
};

wxDECLARE_EVENT(wxEVT_MODEL_NOTICE, wxModelNotice);

// Thread-safe: queues the notice to `target`, which takes it over.
void PostModelNotice(wxEvtHandler* target, ModelNoticeKind kind, const wxString& text, int value,
                     int position = -1);

// The two status texts of a progress text: before and after its first "|"; a text without "|"
// is all first text.
std::pair<wxString, wxString> SplitProgressText(const wxString& text);
