/*
 * Reads the framework's text files and splits their lines into fields. ReadTextLines loads the
 * whole file in binary mode, rejects read errors and NUL bytes, and cuts at LF with an optional
 * preceding CR. SplitFrameworkLine toggles a quoted state on each double quote and splits at
 * commas outside quotes. FrameworkQuotable and Quoted prepare text for writing, and ReadCount
 * validates count fields.
 */
#include "framework/FrameworkText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

wxString FieldText(const std::string& bytes)
{
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    // FromUTF8 yields an empty string for invalid UTF-8, so an empty result from non-empty bytes
    // falls back to 8-bit data.
    if (!text.empty() || bytes.empty())
        return text;
    return wxString::From8BitData(bytes.data(), bytes.size());
}

void SplitIntoLines(const std::string& content, std::vector<std::string>& lines)
{
    size_t begin = 0;
    while (begin < content.size()) {
        size_t end = content.find('\n', begin);
        // A last line without LF still counts, and a trailing LF adds no empty line. Example:
        // "a\r\nb" gives "a" and "b", while "a\n" gives only "a".
        const size_t next = end == std::string::npos ? content.size() : end + 1;
        if (end == std::string::npos)
            end = content.size();
        if (end > begin && content[end - 1] == '\r')
            --end;
        lines.emplace_back(content, begin, end - begin);
        begin = next;
    }
}

}  // namespace

bool ReadTextLines(const wxString& path, std::vector<std::string>& lines)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.fn_str(), "rb"));
    if (!file)
        return false;
    std::string content;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, got);
    // fread returns 0 both at end of file and on error, so ferror tells the two apart.
    if (std::ferror(file.get()))
        throw FrameworkFileError(wxString::Format("The file %s could not be read.", path));
    if (content.find('\0') != std::string::npos)
        throw FrameworkFileError(wxString::Format("The file %s is not a text file.", path));
    lines.clear();
    SplitIntoLines(content, lines);
    return true;
}

std::vector<wxString> SplitFrameworkLine(std::string_view line, const wxString& where)
{
    std::vector<wxString> fields;
    std::string field;
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted) {
            fields.push_back(FieldText(field));
            field.clear();
        } else
            field += c;
    }
    if (quoted)
        throw FrameworkFileError(where + ": a quoted text is not closed.");
    // The last field is always added, so an empty line gives one empty field.
    fields.push_back(FieldText(field));
    return fields;
}

wxString FrameworkQuotable(const wxString& text)
{
    wxString safe = text;
    safe.Replace("\"", "'");
    // CR LF is replaced before single CR and LF, so it becomes one space instead of two.
    safe.Replace("\r\n", " ");
    for (const char* blank : {"\r", "\n", "\t"})
        safe.Replace(blank, " ");
    return safe;
}

wxString Quoted(const wxString& text)
{
    return "\"" + FrameworkQuotable(text) + "\"";
}

long ReadCount(const wxString& field, const wxString& where)
{
    const wxString trimmed = wxString(field).Trim(true).Trim(false);
    const std::string digits = trimmed.ToStdString();
    errno = 0;
    char* end = nullptr;
    // strtol accepts a sign, so "-3" reaches the count < 0 test and "+5" reads as 5. A non-NUL
    // *end rejects trailing text. Example: " 12 " gives 12, while "12a" and "" throw.
    const long count = digits.empty() ? -1 : std::strtol(digits.c_str(), &end, 10);
    if (digits.empty() || *end != '\0' || errno == ERANGE || count < 0)
        throw FrameworkFileError(
            wxString::Format("%s: \"%s\" is not a count of lines.", where, trimmed));
    return count;
}
