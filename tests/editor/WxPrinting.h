#pragma once

#include <ostream>
#include <wx/string.h>

// Lets test failures show texts as texts.
inline void PrintTo(const wxString& text, std::ostream* out)
{
    *out << '"' << text.utf8_string() << '"';
}
