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
// the letters (the exponent's 'e', "inf", "nan") come out in lower case. Kept out of line, so
// that the common path saves no registers for it.
[[gnu::noinline, gnu::cold]] char* WriteRealPrecisely(char* out, double value)
{
    if (value == 0.0) {
        *out = '-';
        out += std::signbit(value);
        *out++ = '0';
        return out;
    }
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

// What a decimal exponent `power` of a magnitude needs: the bits of 10^power as a double, the
// least magnitude (within an ulp) with that exponent, and 10^(5 - power) to scale it to six
// digits, its exponent folded into the shift that the magnitude's biased exponent is taken from.
struct Decade {
    std::uint64_t leastBits;
    std::uint64_t scaleSignificand;
    int shiftBase;
};

// The decimal exponents of normal doubles.
constexpr int kLeastDecade = -308;
constexpr int kGreatestDecade = 308;

// 10^power to 53 bits (the 64-bit significand rounded once more, so within an ulp) as the bits of
// a positive double, whose order is the doubles' order.
constexpr std::uint64_t DoubleBits(const PowerOfTen& power)
{
    std::uint64_t significand = (power.significand >> 11) + (power.significand >> 10 & 1);
    int exponent = power.exponent + 11;
    if (significand >> 53) {
        significand >>= 1;
        ++exponent;
    }
    return std::uint64_t(exponent + 52 + 1023) << 52 | (significand & ((std::uint64_t(1) << 52) - 1));
}

constexpr std::array<Decade, kGreatestDecade - kLeastDecade + 1> MakeDecades()
{
    std::array<Decade, kGreatestDecade - kLeastDecade + 1> decades{};
    for (int power = kLeastDecade; power <= kGreatestDecade; ++power) {
        const PowerOfTen& scale = kPowersOfTen[static_cast<size_t>(5 - power - kLeastPower)];
        // 10^-308 is subnormal; nothing compares with it (the least normal double is above it).
        const std::uint64_t least = power > kLeastDecade ? DoubleBits(kPowersOfTen[static_cast<size_t>(power - kLeastPower)]) : 0;
        decades[static_cast<size_t>(power - kLeastDecade)] = {least, scale.significand, 1075 - 64 - scale.exponent};
    }
    return decades;
}

constexpr auto kDecades = MakeDecades();

// Digits are handled eight characters at a time as words: the first character in the lowest
// byte.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t kZeros = 0x3030303030303030;  // "00000000"

// Six significant digits d.ddddd, followed by two '0', and the power of ten of the first one.
struct SixDigits {
    std::uint64_t digits;
    int exponent;
};

// "00" .. "99", and "10" for 100, the first two digits of 1000000.
constexpr std::array<std::uint16_t, 101> MakeDigitPairs()
{
    std::array<std::uint16_t, 101> pairs{};
    for (int i = 0; i < 100; ++i)
        pairs[static_cast<size_t>(i)] = static_cast<std::uint16_t>(('0' + i / 10) | ('0' + i % 10) << 8);
    pairs[100] = pairs[10];
    return pairs;
}

constexpr std::array<std::uint16_t, 101> kDigitPairs = MakeDigitPairs();

// The six digits of 100000 .. 999999, and of 100000 for 1000000. number * 429497 / 2^32 is number / 10^4 with the rest as a
// 32-bit fraction exact enough up to 10^6 that each multiplication by 100 moves the next pair of
// digits into the whole part.
std::uint64_t DigitsOf(std::uint32_t number)
{
    std::uint64_t scaled = std::uint64_t(number) * 429497;
    const std::uint64_t first = kDigitPairs[scaled >> 32];
    scaled = (scaled & 0xFFFFFFFF) * 100;
    const std::uint64_t second = kDigitPairs[scaled >> 32];
    scaled = (scaled & 0xFFFFFFFF) * 100;
    const std::uint64_t third = kDigitPairs[scaled >> 32];
    return first | second << 16 | third << 32 | (kZeros & 0xFFFF000000000000);
}

// Writes eight characters and moves on by `length` of them.
void Put(char*& out, std::uint64_t characters, int length)
{
    std::memcpy(out, &characters, 8);
    out += length;
}

// Rounds a normal magnitude (its bits without the sign) to six significant digits as "%G" does.
// floor(log10(magnitude)) comes from the binary exponent, one comparison deciding between its two
// candidates; a table entry off by an ulp can only misplace a magnitude within an ulp of a power
// of ten, whose rounding carries to that power either way. The magnitude m * 2^e is scaled by an
// approximate 10^(5 - exponent) in exact 128-bit integer arithmetic, which puts the scaled value
// within 2^-38 of the true one; its top 64 bits hold the whole part and at least 28 bits of the
// fraction, which decide the rounding unless the fraction lies within 2^-27 of one half: a (near)
// tie, given up on (false) for the exact path, which rounds exact ties to even.
[[gnu::always_inline]] inline bool RoundToSixDigits(std::uint64_t bits, SixDigits& six)
{
    const int biasedExponent = static_cast<int>(bits >> 52);
    const int estimate = ((biasedExponent - 1023) * 78913) >> 18;  // floor((biased - 1023) log10(2))
    const Decade* decade = &kDecades[static_cast<size_t>(estimate + 1 - kLeastDecade)];
    const bool next = bits >= decade->leastBits;
    decade -= !next;
    const int exponent = estimate + next;

    const std::uint64_t m = (bits & ((std::uint64_t(1) << 52) - 1)) | std::uint64_t(1) << 52;
    // The product has 116 or 117 bits and the scaled value lies in 1e5 .. 1e6, so the whole part
    // starts at bit 96 .. 100 of it: at bit 32 .. 36 of its top 64 bits.
    const auto high = static_cast<std::uint64_t>(Wide(m) * decade->scaleSignificand >> 64);
    const int shift = decade->shiftBase - biasedExponent;
    // Adding one half rounds; the fraction left is then near 0 (or just below 1, for the bits
    // cut off) where the scaled value was near a tie.
    const std::uint64_t halfUp = high + (std::uint64_t(1) << (shift - 1));
    const std::uint64_t fraction = halfUp << (64 - shift);
    constexpr std::uint64_t kMargin = std::uint64_t(1) << 37;
    if (fraction + kMargin < 2 * kMargin)
        return false;
    // 100000 .. 1000000; 1000000, the rounding's carry into the next power, reads "10" "00" "00".
    const auto rounded = static_cast<std::uint32_t>(halfUp >> shift);
    if (rounded - 100000 > 900000)  // never for a normal magnitude; the exact path if ever
        return false;
    six = {DigitsOf(rounded), exponent + (rounded == 1000000)};
    return true;
}

// "%G"'s layout: fixed notation for exponents -4 .. 5, else d.dddddE+XX; trailing zeros go.
// Characters are written eight at a time: `out` has room for kRealTextCapacity of them.
[[gnu::always_inline]] inline char* LayOut(char* out, const SixDigits& six)
{
    const std::uint64_t digits = six.digits;
    // Up to the last non-zero digit; the first never is zero, which the 1 tells the compiler.
    const int count = (71 - std::countl_zero((digits ^ kZeros) | 1)) / 8;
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

// Results files hold millions of numbers: all normal doubles but near ties get their exact "%G"
// several times faster than from the general-purpose formatter; zeros, subnormals, infinities
// and NaNs take the slower path.
[[gnu::always_inline]] inline char* PutReal(char* out, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t magnitude = bits & ~(std::uint64_t(1) << 63);
    const auto biasedExponent = static_cast<unsigned>(magnitude >> 52);
    SixDigits six;
    if (biasedExponent - 1 >= 2046 || !RoundToSixDigits(magnitude, six)) [[unlikely]]
        return WriteRealPrecisely(out, value);
    *out = '-';
    out += bits >> 63;
    return LayOut(out, six);
}

}  // namespace

char* WriteReal(char* out, double value)
{
    return PutReal(out, value);
}

// One loop around the inlined writer keeps its tables' addresses and constants in registers.
char* WriteCommaReals(char* out, const double* values, size_t count)
{
    for (const double* value = values; value < values + count; ++value) {
        *out++ = ',';
        out = PutReal(out, *value);
    }
    return out;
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
