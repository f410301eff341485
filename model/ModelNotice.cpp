/*
 * Carries worker notices to the main thread as queued thread events, with the kind as the event
 * id.
 */
#include "model/ModelNotice.h"

wxDEFINE_EVENT(wxEVT_MODEL_NOTICE, wxModelNotice);

wxModelNotice::wxModelNotice(ModelNoticeKind kind, const wxString& text, int value, int position)
    : wxThreadEvent(wxEVT_MODEL_NOTICE, kind)
{
    // The text crosses threads: it must not share its buffer with the sender's string.
    SetString(text.Clone());
    SetInt(value);
    SetExtraLong(position);
}

void PostModelNotice(wxEvtHandler* target, ModelNoticeKind kind, const wxString& text, int value,
                     int position)
{
    wxQueueEvent(target, new wxModelNotice(kind, text, value, position));
}

std::pair<wxString, wxString> SplitProgressText(const wxString& text)
{
    const int bar = text.Find('|');
    if (bar == wxNOT_FOUND)
        return {text, wxString()};
    // For example, "a|b|c" splits into "a" and "b|c".
    return {text.Left(bar), text.Mid(bar + 1)};
}
