#include "data/TextForms.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

wxString FormatReal(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%G", value);
    return wxString::FromAscii(buffer);
}

void AppendReal(std::string& out, double value)
{
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%G", value);
    out.append(buffer, static_cast<size_t>(length));
}

wxString FormatInteger(int value)
{
    return wxString::Format("%i", value);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Skips white space and checks that a decimal number (optional sign, then a digit, or a point
// and a digit) starts here; returns its start, or nullptr.
const char* DecimalStart(std::string_view text, bool allowPoint)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i < text.size() && IsDigit(text[i]))
        return text.data() + start;
    if (allowPoint && i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1]))
        return text.data() + start;
    return nullptr;
}

}  // namespace

double ReadReal(std::string_view text)
{
    const char* start = DecimalStart(text, true);
    if (!start)
        return 0.0;
    const char* digits = (*start == '+' || *start == '-') ? start + 1 : start;
    if (digits[0] == '0' && digits + 1 < text.data() + text.size() && (digits[1] == 'x' || digits[1] == 'X'))
        return 0.0;  // "0x..." reads as the decimal number 0, never as hexadecimal
    // strtod needs a terminated string; the decimal forms it accepts here are bounded by the view.
    std::string copy(start, text.data() + text.size());
    return std::strtod(copy.c_str(), nullptr);
}

double ReadReal(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return ReadReal(std::string_view(utf8.data(), utf8.length()));
}

int ReadInteger(std::string_view text)
{
    const char* start = DecimalStart(text, false);
    if (!start)
        return 0;
    std::string copy(start, text.data() + text.size());
    const long long value = std::strtoll(copy.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

int ReadInteger(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return ReadInteger(std::string_view(utf8.data(), utf8.length()));
}
