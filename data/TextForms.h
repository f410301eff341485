#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <wx/string.h>

// The text forms of numbers in project files, results files and input fields.

// "%G": six significant digits, trailing zeros dropped, exponent form outside 1e-4 .. 1e6.
wxString FormatReal(double value);
// Appends "%G" of value to `out` without allocating (results rows, hot paths).
void AppendReal(std::string& out, double value);
// The most characters WriteReal writes.
inline constexpr int kRealTextCapacity = 24;
// Writes "%G" of value at `out`, which has room for kRealTextCapacity characters, and returns
// the end of what it wrote (no terminating zero). The room past that end may be overwritten.
char* WriteReal(char* out, double value);
// Writes ',' and "%G" of each of `count` values at `out`, which has room for
// (kRealTextCapacity + 1) * count characters, and returns the end of what it wrote.
char* WriteCommaReals(char* out, const double* values, size_t count);
// "%i".
wxString FormatInteger(int value);

// The longest decimal number at the start of the text, leading white space skipped; 0 when
// the text does not start with one. "inf", "nan" and hexadecimal forms are not numbers here.
double ReadReal(std::string_view text);
double ReadReal(const wxString& text);
// The longest decimal integer at the start of the text, leading white space skipped; 0 when
// there is none; saturates at the limits of int.
int ReadInteger(std::string_view text);
int ReadInteger(const wxString& text);
