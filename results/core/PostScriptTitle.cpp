/*
 * Writes a title into the "%%Title:" comment of a PostScript header. The code scans line by line
 * up to "%%EndComments", or through the whole text when that marker is absent, and replaces the
 * first line that begins with the comment. If no such line is found, it inserts one after the
 * first line, using that line's break style.
 */
#include "results/core/PostScriptTitle.h"

namespace {

const std::string kTitleComment = "%%Title:";

std::string TitleLine(const wxString& title)
{
    std::string line = kTitleComment + " ";
    for (const char c : title.utf8_string())
        line += (c >= 0 && c < ' ') || c == 0x7f ? ' ' : c;
    return line;
}

// The end of the line that starts at `at`, its line break excluded.
size_t LineEnd(const std::string& text, size_t at)
{
    const size_t end = text.find_first_of("\r\n", at);
    return end == std::string::npos ? text.size() : end;
}

}  // namespace

std::string WithPostScriptTitle(const std::string& document, const wxString& title)
{
    const size_t headerEnd = document.find("%%EndComments");
    for (size_t at = 0; at < document.size() && at < headerEnd;) {
        const size_t end = LineEnd(document, at);
        if (document.compare(at, kTitleComment.size(), kTitleComment) == 0)
            return document.substr(0, at) + TitleLine(title) + document.substr(end);
        at = document.find('\n', end);
        if (at == std::string::npos)
            break;
        ++at;
    }
    const size_t firstEnd = LineEnd(document, 0);
    const std::string lineBreak = document.compare(firstEnd, 2, "\r\n") == 0 ? "\r\n" : "\n";
    // For "%!PS...\r\nrest" this gives "%!PS...\r\n%%Title: t\r\nrest": the new line takes the
    // first line's CR LF.
    return document.substr(0, firstEnd) + lineBreak + TitleLine(title) + document.substr(firstEnd);
}
