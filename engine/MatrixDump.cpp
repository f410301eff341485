// The matrix.txt record of each constituent system. It is written every step, so the text is
// formatted without printf and the file is rewritten in place.

#include "engine/MatrixDump.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>
#include <wx/log.h>

namespace {

// "0 " repeated, appended in one piece for the empty columns of a row.
void AppendZeros(std::string& out, size_t count)
{
    static constexpr char kZeros[] = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";
    constexpr size_t kPerPiece = (sizeof kZeros - 1) / 2;
    for (; count > kPerPiece; count -= kPerPiece)
        out.append(kZeros, 2 * kPerPiece);
    out.append(kZeros, 2 * count);
}

}  // namespace

namespace {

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

}  // namespace

void AppendFixed6(std::string& out, double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1e13)) {
        // Fixed notation with precision 6 gives the text of "%f" too, only slower; "%f" of a huge
        // value has over 300 digits before the point.
        char buffer[400];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
        out.append(buffer, result.ptr);
        return;
    }
    // Digits from the right: six decimals, the point, then the whole part (at least "0").
    char buffer[40];
    char* first = buffer + sizeof buffer;
    auto units = static_cast<std::uint64_t>(MicroUnits(magnitude));  // below 1e19 < 2^64
    for (int decimal = 0; decimal < 6; ++decimal, units /= 10)
        *--first = static_cast<char>('0' + units % 10);
    *--first = '.';
    do {
        *--first = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units != 0);
    if (std::signbit(value))
        *--first = '-';
    out.append(first, buffer + sizeof buffer);
}

void FormatMatrix(const TridiagonalSystem& system, std::string& out)
{
    out.clear();
    const size_t n = system.Size();
    for (size_t s = 0; s < n; ++s) {
        if (s > 1)
            AppendZeros(out, s - 1);
        if (s > 0) {
            AppendFixed6(out, system.lower[s]);
            out += ' ';
        }
        AppendFixed6(out, system.diagonal[s]);
        out += ' ';
        if (s + 1 < n) {
            AppendFixed6(out, system.upper[s]);
            out += ' ';
        }
        if (s + 2 < n)
            AppendZeros(out, n - s - 2);
        AppendFixed6(out, system.rhs[s]);
        out += "\r\n";
    }
}

MatrixDump::~MatrixDump()
{
    if (file_)
        std::fclose(file_);
}

bool MatrixDump::Open()
{
    file_ = std::fopen(path_.c_str(), "r+b");
    if (!file_)
        file_ = std::fopen(path_.c_str(), "w+b");
    if (!file_)
        return false;
    std::setvbuf(file_, nullptr, _IONBF, 0);  // each text goes out in one write
    fileSize_ = std::numeric_limits<size_t>::max();  // whatever an earlier run left is cut off
    return true;
}

bool MatrixDump::WriteText()
{
    if (std::fseek(file_, 0, SEEK_SET) != 0 || std::fwrite(text_.data(), 1, text_.size(), file_) != text_.size())
        return false;
    if (text_.size() < fileSize_) {
        std::error_code error;
        std::filesystem::resize_file(filePath_, text_.size(), error);
        if (error)
            return false;
    }
    fileSize_ = text_.size();
    return true;
}

void MatrixDump::Write(const TridiagonalSystem& system)
{
    FormatMatrix(system, text_);
    if ((file_ || Open()) && WriteText())
        return;
    if (!failureLogged_) {
        wxLogError("The file %s could not be written.", wxString::FromUTF8(path_));
        failureLogged_ = true;
    }
}
