// The matrix.txt record of each constituent system. It is written at every step, so numbers are
// formatted without printf, the kept text is only updated where it can be, and the file is
// rewritten in place.

#include "engine/MatrixDump.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <string_view>
#include <unistd.h>
#include <wx/log.h>

namespace {

// The most characters of one number: "%f" of the largest double has 309 digits before the point.
constexpr size_t kFixed6Capacity = 400;

// "0 " repeated, appended in few pieces for the empty columns of a row.
constexpr auto kZeros = [] {
    std::array<char, 4096> zeros{};
    for (size_t i = 0; i < zeros.size(); ++i)
        zeros[i] = i % 2 ? ' ' : '0';
    return zeros;
}();

void AppendZeros(std::string& out, size_t count)
{
    constexpr size_t kPerPiece = kZeros.size() / 2;
    for (; count > kPerPiece; count -= kPerPiece)
        out.append(kZeros.data(), kZeros.size());
    out.append(kZeros.data(), 2 * count);
}

// value * 1e6 rounded to an integer the way "%f" rounds (to nearest, ties to even), computed
// exactly from the binary value.
unsigned __int128 MicroUnits(double magnitude)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 52);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;  // subnormal
    if (biasedExponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biasedExponent - 1075;
    }
    // magnitude * 1e6 = mantissa * 15625 * 2^(exponent + 6), exactly.
    const unsigned __int128 product = static_cast<unsigned __int128>(mantissa) * 15625u;
    const int shift = exponent + 6;
    if (shift >= 0)
        return product << shift;
    const int right = -shift;
    if (right >= 127)
        return 0;  // product < 2^67: far below half a unit
    unsigned __int128 units = product >> right;
    const unsigned __int128 rest = product - (units << right);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (right - 1);
    if (rest > half || (rest == half && (units & 1) != 0))
        ++units;
    return units;
}

// The whole part of the magnitude and its six decimals rounded the way "%f" rounds. While the
// product with 1e6 is far enough from a tie for the rounding error of one multiplication to be
// unable to cross it, that product decides; otherwise the exact computation does.
void SplitMicroUnits(double magnitude, std::uint64_t& whole, std::uint32_t& micro)
{
    if (magnitude < 1e9) {
        // Signed conversions are single instructions; both values fit.
        const auto truncated = static_cast<std::int64_t>(magnitude);
        whole = static_cast<std::uint64_t>(truncated);
        // The subtraction is exact; the product is within 2^-33 of the exact one.
        const double scaled = (magnitude - static_cast<double>(truncated)) * 1e6;
        const auto below = static_cast<std::int32_t>(scaled);
        const double above = scaled - below;
        if (std::fabs(above - 0.5) > 1e-9) {
            micro = static_cast<std::uint32_t>(below) + (above > 0.5 ? 1 : 0);
            if (micro == 1000000) {
                micro = 0;
                ++whole;
            }
            return;
        }
    }
    const auto units = static_cast<std::uint64_t>(MicroUnits(magnitude));  // below 1e19 < 2^64
    whole = units / 1000000;
    micro = static_cast<std::uint32_t>(units % 1000000);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int DigitCount(std::uint64_t value)
{
    int digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

// Writes "%f" of value at `out`, which has room for kFixed6Capacity characters; returns the end.
char* WriteFixed6(char* out, double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e13)) {
        // Fixed notation with precision 6 gives the text of "%f" too, only slower.
        return std::to_chars(out, out + kFixed6Capacity, value, std::chars_format::fixed, 6).ptr;
    }
    std::uint64_t whole;
    std::uint32_t micro;
    SplitMicroUnits(magnitude, whole, micro);
    if (std::signbit(value))
        *out++ = '-';
    // Digits from the right: six decimals, the point, then the whole part (at least "0").
    char* const end = out + DigitCount(whole) + 7;
    char* next = end;
    for (int pair = 0; pair < 3; ++pair, micro /= 100) {
        next -= 2;
        std::memcpy(next, kDigitPairs + 2 * (micro % 100), 2);
    }
    *--next = '.';
    do {
        *--next = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    return end;
}

// The text of the last number of one column of a system. Rows repeat their coefficients (all
// rows inside the reach have the same a and c, and mostly the same b), so most are copied.
class ColumnText {
public:
    // `out` has room for kFixed6Capacity characters.
    char* Write(char* out, double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        if (length_ == 0 || bits != bits_) {
            length_ = static_cast<size_t>(WriteFixed6(text_, value) - text_);
            bits_ = bits;
        }
        std::memcpy(out, text_, length_);
        return out + length_;
    }

private:
    std::uint64_t bits_ = 0;
    size_t length_ = 0;
    char text_[kFixed6Capacity];
};

struct SystemTexts {
    ColumnText lower, diagonal, upper, rhs;
};

// The coefficients of row s that are written, each followed by a blank: a (past the first row),
// b, c (before the last row). `out` has room for three numbers and their blanks.
char* WriteCoefficients(char* out, const TridiagonalSystem& system, size_t s, SystemTexts& texts)
{
    if (s > 0) {
        out = texts.lower.Write(out, system.lower[s]);
        *out++ = ' ';
    }
    out = texts.diagonal.Write(out, system.diagonal[s]);
    *out++ = ' ';
    if (s + 1 < system.Size()) {
        out = texts.upper.Write(out, system.upper[s]);
        *out++ = ' ';
    }
    return out;
}

// The whole text; with `places`, where the numbers of each row lie in it.
void BuildText(const TridiagonalSystem& system, std::string& out, std::vector<MatrixDump::RowPlace>* places)
{
    out.clear();
    if (places)
        places->clear();
    char numbers[3 * (kFixed6Capacity + 1)];
    SystemTexts texts;
    const size_t n = system.Size();
    for (size_t s = 0; s < n; ++s) {
        if (s > 1)
            AppendZeros(out, s - 1);
        MatrixDump::RowPlace place{};
        place.coefficients = out.size();
        char* end = WriteCoefficients(numbers, system, s, texts);
        out.append(numbers, end);
        place.coefficientsLength = static_cast<size_t>(end - numbers);
        if (s + 2 < n)
            AppendZeros(out, n - s - 2);
        place.rhs = out.size();
        end = texts.rhs.Write(numbers, system.rhs[s]);
        out.append(numbers, end);
        place.rhsLength = static_cast<size_t>(end - numbers);
        out += "\r\n";
        if (places)
            places->push_back(place);
    }
}

// Copies the text of a number over its old text when both have the same length.
bool Overwrite(std::string& text, size_t at, size_t length, const char* first, const char* last)
{
    if (static_cast<size_t>(last - first) != length)
        return false;
    std::memcpy(text.data() + at, first, length);
    return true;
}

}  // namespace

void AppendFixed6(std::string& out, double value)
{
    char buffer[kFixed6Capacity];
    out.append(buffer, WriteFixed6(buffer, value));
}

void FormatMatrix(const TridiagonalSystem& system, std::string& out)
{
    BuildText(system, out, nullptr);
}

bool MatrixDumpWanted()
{
    const char* setting = std::getenv("RIVO_MATRIX_DUMP");
    return !(setting && std::string_view(setting) == "0");
}

MatrixDump::~MatrixDump()
{
    if (file_ >= 0)
        close(file_);
}

bool MatrixDump::UpdateText(const TridiagonalSystem& system)
{
    if (places_.size() != system.Size())
        return false;
    char numbers[3 * (kFixed6Capacity + 1)];
    SystemTexts texts;
    for (size_t s = 0; s < places_.size(); ++s) {
        const RowPlace& place = places_[s];
        if (!Overwrite(text_, place.coefficients, place.coefficientsLength, numbers,
                       WriteCoefficients(numbers, system, s, texts)) ||
            !Overwrite(text_, place.rhs, place.rhsLength, numbers, texts.rhs.Write(numbers, system.rhs[s])))
            return false;
    }
    return true;
}

// The run writes a file of its own, put in place under the record's name when it is opened: runs
// started in one folder never write into each other's record, and the name always holds the whole
// text of one run.
bool MatrixDump::Open()
{
    const size_t slash = path_.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path_.substr(0, slash + 1);
    std::string temporary = folder + ".matrix-XXXXXX.txt";
    const int file = mkstemps(temporary.data(), 4);
    if (file < 0)
        return false;
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(file, 0644 & ~mask) != 0 || std::rename(temporary.c_str(), path_.c_str()) != 0) {
        close(file);
        unlink(temporary.c_str());
        return false;
    }
    file_ = file;
    fileSize_ = 0;
    return true;
}

bool MatrixDump::WriteText()
{
    // One call that writes at the start, with no seek before it: at every step that matters.
    if (pwrite(file_, text_.data(), text_.size(), 0) != static_cast<ssize_t>(text_.size()))
        return false;
    if (text_.size() < fileSize_ && ftruncate(file_, static_cast<off_t>(text_.size())) != 0)
        return false;
    fileSize_ = text_.size();
    return true;
}

void MatrixDump::Write(const TridiagonalSystem& system)
{
    // A number of another width moves the rest of the text: then it is built anew.
    if (!UpdateText(system))
        BuildText(system, text_, &places_);
    if ((file_ >= 0 || Open()) && WriteText())
        return;
    if (!failureLogged_) {
        wxLogError("The file %s could not be written.", wxString::FromUTF8(path_));
        failureLogged_ = true;
    }
}
