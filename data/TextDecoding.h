#pragma once

#include <string_view>
#include <wx/string.h>

// Names and labels in files are UTF-8; files from older 8-bit versions are Latin-1.

// Whether the bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing above
// U+10FFFF, no truncated sequence.
bool IsValidUtf8(std::string_view bytes);

// The text of the bytes: UTF-8 when they are valid UTF-8, otherwise Latin-1, byte for byte. Every
// text decoded so can be written back as UTF-8.
wxString DecodeText(std::string_view bytes);
