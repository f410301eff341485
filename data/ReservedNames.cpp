#include "data/ReservedNames.h"

#include <algorithm>

namespace {

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The name on one line, as messages go into the error file one per line.
wxString ShownName(wxString name)
{
    name.Replace("\r", "\\r");
    name.Replace("\n", "\\n");
    return name;
}

}  // namespace

bool SameBlockTitle(std::string_view line, std::string_view title)
{
    return line.size() == title.size() &&
           std::equal(line.begin(), line.end(), title.begin(),
                      [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

bool IsReservedConstituentName(const wxString& name)
{
    if (name.find('\n') != wxString::npos)
        return true;
    const wxScopedCharBuffer utf8 = name.utf8_str();
    std::string_view line(utf8.data(), utf8.length());
    // The reader drops a carriage return before the line end, so a name ending in one matches.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return SameBlockTitle(line, kSuspendedSolidsTitle) || SameBlockTitle(line, kSolidsInBedTitle);
}

wxString ReservedConstituentNameMessage(const wxString& name)
{
    if (name.find('\n') != wxString::npos)
        return wxString::Format("The name of the constituent \"%s\" contains a line break, which the "
                                "results file cannot hold. Please choose another name.", ShownName(name));
    return wxString::Format("The constituent \"%s\" cannot be named so: \"%s\" and \"%s\" are "
                            "reserved for the solids results. Please choose another name.",
                            ShownName(name), wxString(kSuspendedSolidsTitle.data(), kSuspendedSolidsTitle.size()),
                            wxString(kSolidsInBedTitle.data(), kSolidsInBedTitle.size()));
}
