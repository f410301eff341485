#include "data/TextForms.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <string>

char* WriteReal(char* out, double value)
{
    // General format with precision 6 gives the digits of "%G"; only the letters (the exponent's
    // 'e', "inf", "nan") come out in lower case.
    char* end = std::to_chars(out, out + kRealTextCapacity, value, std::chars_format::general, 6).ptr;
    for (char* c = out; c < end; ++c)
        if (*c >= 'a' && *c <= 'z')
            *c = static_cast<char>(*c - 'a' + 'A');
    return end;
}

wxString FormatReal(double value)
{
    char buffer[kRealTextCapacity];
    char* end = WriteReal(buffer, value);
    return wxString::FromAscii(buffer, static_cast<size_t>(end - buffer));
}

void AppendReal(std::string& out, double value)
{
    char buffer[kRealTextCapacity];
    char* end = WriteReal(buffer, value);
    out.append(buffer, end);
}

wxString FormatInteger(int value)
{
    return wxString::Format("%i", value);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Skips white space and an optional sign and checks that a decimal number (a digit, or with
// `allowPoint` a point and a digit) follows. Returns where std::from_chars should start (it
// takes "-" but not "+"), or nullptr when no number starts here.
const char* NumberStart(const char* first, const char* last, bool allowPoint)
{
    while (first < last && IsSpace(*first))
        ++first;
    const char* start = first;
    if (first < last && (*first == '+' || *first == '-')) {
        if (*first == '+')
            start = first + 1;
        ++first;
    }
    if (first < last && IsDigit(*first))
        return start;
    if (allowPoint && last - first >= 2 && first[0] == '.' && IsDigit(first[1]))
        return start;
    return nullptr;
}

}  // namespace

double ReadReal(std::string_view text)
{
    const char* last = text.data() + text.size();
    const char* start = NumberStart(text.data(), last, true);
    if (!start)
        return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(start, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // from_chars leaves the value alone here; strtod gives infinity or the underflowed value.
        const std::string number(start, end);
        value = std::strtod(number.c_str(), nullptr);
    }
    return value;
}

double ReadReal(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return ReadReal(std::string_view(utf8.data(), utf8.length()));
}

int ReadInteger(std::string_view text)
{
    const char* last = text.data() + text.size();
    const char* start = NumberStart(text.data(), last, false);
    if (!start)
        return 0;
    int value = 0;
    if (std::from_chars(start, last, value).ec == std::errc::result_out_of_range)
        return *start == '-' ? INT_MIN : INT_MAX;
    return value;
}

int ReadInteger(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return ReadInteger(std::string_view(utf8.data(), utf8.length()));
}
