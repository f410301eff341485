#include "data/TextForms.h"

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// General format with precision 6 gives the digits of "%G" from the exact binary value; only
// the letters (the exponent's 'e', "inf", "nan") come out in lower case.
char* WriteRealPrecisely(char* out, double value)
{
    char* end = std::to_chars(out, out + kRealTextCapacity, value, std::chars_format::general, 6).ptr;
    for (char* c = out; c < end; ++c)
        if (*c >= 'a' && *c <= 'z')
            *c = static_cast<char>(*c - 'a' + 'A');
    return end;
}

__extension__ typedef unsigned __int128 Wide;  // for exact 64 x 64-bit products

// 10^power ~ significand * 2^exponent, the significand rounded to 64 bits (top bit set).
struct PowerOfTen {
    std::uint64_t significand;
    int exponent;
};

// Enough to scale DBL_MAX down to six digits and the least subnormal up, with room for the
// exponent's corrections.
constexpr int kLeastPower = -310;
constexpr int kGreatestPower = 332;
constexpr int kPowers = kGreatestPower - kLeastPower + 1;

// Steps from 10^0 = 2^127 * 2^-127 by multiplying or dividing by ten in 128 bits, which keeps
// the accumulated error (below 2^-110) far under the final rounding to 64 bits.
constexpr std::array<PowerOfTen, kPowers> MakePowersOfTen()
{
    std::array<PowerOfTen, kPowers> powers{};
    const Wide top = Wide(1) << 127;
    for (int direction : {1, -1}) {
        Wide m = top;
        int e = -127;
        for (int power = 0; power >= kLeastPower && power <= kGreatestPower; power += direction) {
            if (power != 0) {
                if (direction > 0) {
                    m = (m >> 4) * 10;
                    e += 4;
                } else {
                    m /= 10;
                }
                while (!(m & top)) {
                    m <<= 1;
                    --e;
                }
            }
            std::uint64_t significand = static_cast<std::uint64_t>(m >> 64) + static_cast<std::uint64_t>(m >> 63 & 1);
            int exponent = e + 64;
            if (significand == 0) {  // rounded up to 2^64
                significand = std::uint64_t(1) << 63;
                ++exponent;
            }
            powers[static_cast<size_t>(power - kLeastPower)] = {significand, exponent};
        }
    }
    return powers;
}

constexpr std::array<PowerOfTen, kPowers> kPowersOfTen = MakePowersOfTen();

// Digits are handled eight characters at a time as words: the first character in the lowest
// byte.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t kZeros = 0x3030303030303030;  // "00000000"

// Six significant digits d.ddddd, followed by two '0', and the power of ten of the first one.
struct SixDigits {
    std::uint64_t digits;
    int exponent;
};

constexpr std::array<std::uint16_t, 100> MakeDigitPairs()
{
    std::array<std::uint16_t, 100> pairs{};
    for (int i = 0; i < 100; ++i)
        pairs[static_cast<size_t>(i)] = static_cast<std::uint16_t>(('0' + i / 10) | ('0' + i % 10) << 8);
    return pairs;
}

constexpr std::array<std::uint16_t, 100> kDigitPairs = MakeDigitPairs();

// The six digits of 100000 .. 999999.
std::uint64_t DigitsOf(std::uint32_t number)
{
    return kDigitPairs[number / 10000] | std::uint64_t(kDigitPairs[number / 100 % 100]) << 16 |
           std::uint64_t(kDigitPairs[number % 100]) << 32 | (kZeros & 0xFFFF000000000000);
}

// Writes eight characters and moves on by `length` of them.
void Put(char*& out, std::uint64_t characters, int length)
{
    std::memcpy(out, &characters, 8);
    out += length;
}

// Rounds a finite, non-zero magnitude to six significant digits as "%G" does. The magnitude
// m * 2^e is scaled by an approximate 10^(5 - exponent) in exact 128-bit integer arithmetic; the
// approximation puts the scaled value within 2^-38 of the true one, which decides the rounding
// unless the fraction lies within 2^-30 of one half: a (near) tie, given up on (false) for the
// exact path, which rounds exact ties to even.
bool RoundToSixDigits(double magnitude, SixDigits& six)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 52);
    std::uint64_t m = bits & ((std::uint64_t(1) << 52) - 1);
    int e = biasedExponent - 1075;
    if (biasedExponent == 0) {  // subnormal: normalize
        const int shift = std::countl_zero(m) - 11;
        m <<= shift;
        e = -1074 - shift;
    } else {
        m |= std::uint64_t(1) << 52;
    }
    // floor(log10(magnitude)) or one less: log2(magnitude) = e + 52 + log2(1 + f), taken as
    // e + 52 + f (never more) with 20 fraction bits, times 315653 / 2^20 ~ log10(2), less 2^-10
    // to cover that constant's error (under 0.00085 over the range).
    const std::int64_t binaryLog = (std::int64_t(e + 52) << 20) + static_cast<std::int64_t>(m >> 32 & 0xFFFFF);
    int exponent = static_cast<int>((binaryLog * 315653 - (std::int64_t(1) << 30)) >> 40);
    for (;; ++exponent) {
        const PowerOfTen& scale = kPowersOfTen[static_cast<size_t>(5 - exponent - kLeastPower)];
        const Wide product = Wide(m) * scale.significand;
        // The product has 116 or 117 bits and the scaled value lies in 1e5 .. 1e7, so `shift`
        // is 92 .. 100: the whole part fits in 32 bits and the top 64 bits of the fraction (off
        // by less than 2^28) decide the rounding.
        const int shift = -(e + scale.exponent);
        const auto fraction = static_cast<std::uint64_t>(product >> (shift - 64));
        constexpr std::uint64_t kHalf = std::uint64_t(1) << 63;
        constexpr std::uint64_t kMargin = std::uint64_t(1) << 34;
        if (fraction - (kHalf - kMargin) < 2 * kMargin)
            return false;
        const auto rounded = static_cast<std::uint32_t>(product >> shift) + (fraction > kHalf ? 1u : 0u);
        if (rounded < 1000000) {  // else the exponent was one too small or the rounding carried
            six = {DigitsOf(rounded), exponent};
            return true;
        }
    }
}

// "%G"'s layout: fixed notation for exponents -4 .. 5, else d.dddddE+XX; trailing zeros go.
// Characters are written eight at a time: `out` has room for kRealTextCapacity of them.
char* LayOut(char* out, const SixDigits& six)
{
    const std::uint64_t digits = six.digits;
    const int count = (71 - std::countl_zero(digits ^ kZeros)) / 8;  // up to the last non-zero
    const int exponent = six.exponent;
    if (exponent >= 0 && exponent < 6) {
        const int whole = exponent + 1;
        Put(out, digits, whole);
        if (count > whole) {
            *out++ = '.';
            Put(out, digits >> 8 * whole, count - whole);
        }
        return out;
    }
    if (exponent < 0 && exponent >= -4) {
        Put(out, 0x3030303030302E30, 1 - exponent);  // "0.000000"
        Put(out, digits, count);
        return out;
    }
    Put(out, digits, 1);
    if (count > 1) {
        *out++ = '.';
        Put(out, digits >> 8, count - 1);
    }
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int power = std::abs(exponent);
    if (power >= 100)
        *out++ = static_cast<char>('0' + power / 100);
    std::memcpy(out, &kDigitPairs[static_cast<size_t>(power % 100)], 2);
    return out + 2;
}

}  // namespace

// Results files hold millions of numbers: all but infinities, NaNs and near ties get their
// exact "%G" several times faster than from the general-purpose formatter.
char* WriteReal(char* out, double value)
{
    if (value == 0.0) {
        if (std::signbit(value))
            *out++ = '-';
        *out++ = '0';
        return out;
    }
    const double magnitude = std::fabs(value);
    SixDigits six;
    if (!(magnitude <= DBL_MAX) || !RoundToSixDigits(magnitude, six))
        return WriteRealPrecisely(out, value);
    if (value < 0)
        *out++ = '-';
    return LayOut(out, six);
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
