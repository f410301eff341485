#pragma once

#include <wx/string.h>

// What F1 in the main window shows: a topic of the help book, its contents, or nothing.
struct HelpTopic {
    enum class Kind { Anchor, Contents, Nothing };
    Kind Show = Kind::Nothing;
    wxString Anchor;  // page and anchor, e.g. "doc7.htm#TimeStep"
};

// The topic for the focused field (its reference field name, compared exactly), else for the
// selected page of the model book (-1: none), else the contents when no field is focused.
HelpTopic ContextHelpTopic(const wxString& fieldLabel, int selectedPage);
