// The text forms of numbers against the C library: reading against strtod and strtoll on the
// decimal prefix the readers take, writing against printf's "%G" of the same double.

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "data/TextForms.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return std::strchr(" \t\n\v\f\r", c) && c != '\0'; }

size_t Digits(std::string_view text, size_t at)
{
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

// The decimal number at the start of the text after white space: sign, digits with an optional
// point, an exponent only when digits follow it. Empty when there is none.
std::string DecimalPrefix(std::string_view text, bool allowFraction)
{
    size_t at = 0;
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    const size_t start = at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const size_t whole = Digits(text, at);
    size_t end = whole;
    bool anyDigit = whole > at;
    if (allowFraction && end < text.size() && text[end] == '.') {
        const size_t fraction = Digits(text, end + 1);
        anyDigit = anyDigit || fraction > end + 1;
        end = fraction;
    }
    if (!anyDigit)
        return {};
    if (allowFraction && end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const size_t digits = Digits(text, exponent);
        if (digits > exponent)
            end = digits;
    }
    return std::string(text.substr(start, end - start));
}

void CheckReading(std::string_view text)
{
    const std::string real = DecimalPrefix(text, true);
    const double expected = real.empty() ? 0.0 : std::strtod(real.c_str(), nullptr);
    const double read = ReadReal(text);
    Require(std::memcmp(&read, &expected, sizeof read) == 0, "ReadReal differs from strtod");

    const std::string integer = DecimalPrefix(text, false);
    errno = 0;
    const long long wide = integer.empty() ? 0 : std::strtoll(integer.c_str(), nullptr, 10);
    const int saturated = static_cast<int>(std::clamp<long long>(wide, INT_MIN, INT_MAX));
    Require(ReadInteger(text) == saturated, "ReadInteger differs from strtoll");
}

void CheckWriting(double value)
{
    char expected[512];
    const int length = std::snprintf(expected, sizeof expected, "%G", value);
    const std::string printed(expected, static_cast<size_t>(length));
    Require(FormatReal(value).utf8_string() == printed, "FormatReal differs from printf");
    std::string appended = "x";
    AppendReal(appended, value);
    Require(appended == "x" + printed, "AppendReal differs from printf");
    char written[kRealTextCapacity + 8];
    const char* end = WriteReal(written, value);
    Require(std::string(static_cast<const char*>(written), end) == printed, "WriteReal differs from printf");
}

// The input's doubles as one row of a results file.
void CheckRowWriting(const uint8_t* data, size_t size)
{
    std::vector<double> row(size / sizeof(double));
    std::memcpy(row.data(), data, row.size() * sizeof(double));
    std::string printed;
    for (double value : row) {
        char text[512];
        printed += ',';
        printed.append(text, static_cast<size_t>(std::snprintf(text, sizeof text, "%G", value)));
    }
    std::vector<char> written(row.size() * (kRealTextCapacity + 1));
    const char* end = WriteCommaReals(written.data(), row.data(), row.size());
    Require(std::string(static_cast<const char*>(written.data()), end) == printed, "WriteCommaReals differs from printf");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzing();
    CheckReading(std::string_view(reinterpret_cast<const char*>(data), size));
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        CheckWriting(value);
        // The same number as text: what the writer wrote, the reader takes back.
        char text[512];
        std::snprintf(text, sizeof text, "%G", value);
        CheckReading(text);
        CheckRowWriting(data, size);
    }
    return 0;
}
