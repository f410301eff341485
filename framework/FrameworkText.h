#pragma once

#include <string>
#include <string_view>
#include <vector>
#include <wx/string.h>

// The text layer of the framework's comma-separated files (".gid", ".ref", ".wff", ".wcf",
// ".scf"): reading whole files into lines, splitting a line into fields, and making texts safe to
// write into a quoted field.

// Thrown when a framework file cannot be used; the message names the file and the fault.
class FrameworkFileError {
public:
    explicit FrameworkFileError(const wxString& message) : Message(message) {}
    wxString Message;
};

// A file's lines without their line ends (LF or CR LF). Throws FrameworkFileError when the file
// holds a NUL byte (not a text file). Returns false when the file cannot be opened.
bool ReadTextLines(const wxString& path, std::vector<std::string>& lines);

// Splits a line at commas; a double quote opens a quoted stretch and the next one closes it, so
// commas inside belong to the field; the quotes are dropped. Text is UTF-8, or Latin-1 when it is
// not valid UTF-8. An unterminated quote throws FrameworkFileError naming `where`.
std::vector<wxString> SplitFrameworkLine(std::string_view line, const wxString& where);

// The line's text for a quoted field. The format has no escape for a quote and every line ends
// at a line break, so double quotes become single quotes and line breaks and tabs become spaces.
wxString FrameworkQuotable(const wxString& text);
// FrameworkQuotable(text) in double quotes.
wxString Quoted(const wxString& text);

// A field read as a whole number of records or points: a non-negative integer with nothing but
// blanks around it; anything else throws FrameworkFileError naming `where`.
long ReadCount(const wxString& field, const wxString& where);
