// The text forms of numbers: "%G" writing on its fast path and the lenient readers.

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "data/TextForms.h"

namespace {

std::string PrintfG(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%G", value);
    return text;
}

std::string FormatRealText(double value)
{
    return FormatReal(value).ToStdString();
}

double FromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Values that test the switch to exponent form, rounding across a digit, extreme exponents.
std::vector<double> EdgeValues()
{
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double kInf = std::numeric_limits<double>::infinity();
    return {0.0, -0.0, 1e-5, 0.0001, 0.00009999995, 9.9999995e-5, 123456, 1234567, 999999, 999999.5,
            -999999.5, 999999.4999, 1e6, 1e100, 1e-300, 5e-324, -5e-324, DBL_MIN, DBL_MIN / 3, DBL_MAX,
            -DBL_MAX, 2.2250738585072009e-308, 0.1, 1.0 / 3, -2.0 / 3, 1.5, 2.5, 0.5e-4, 1.234565,
            1.234575, 12345.65, 0.000123456789, -123.456e7, 100000, 99999.95, kInf, -kInf, kNaN, -kNaN};
}

// Every value through FormatReal and AppendReal against printf; reports the first mismatches.
void ExpectPrintfForms(const std::vector<double>& values)
{
    int mismatches = 0;
    for (double value : values) {
        const std::string expected = PrintfG(value);
        if (FormatRealText(value) != expected && ++mismatches <= 10)
            ADD_FAILURE() << "FormatReal gives " << FormatRealText(value) << ", printf " << expected;
        std::string appended = "x,";
        AppendReal(appended, value);
        if (appended != "x," + expected && ++mismatches <= 10)
            ADD_FAILURE() << "AppendReal gives " << appended << ", printf x," << expected;
    }
    EXPECT_EQ(mismatches, 0);
}

// The value and the doubles 1, 2, 16, 256 and 4096 steps to either side (near a tie ever fewer
// bits decide the rounding), each with both signs.
void AddWithNeighbours(std::vector<double>& values, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    bits &= ~(std::uint64_t(1) << 63);
    for (std::uint64_t step : {0, 1, 2, 16, 256, 4096})
        for (std::uint64_t neighbour : {bits - step, bits + step})
            if (step <= bits)
                values.insert(values.end(), {FromBits(neighbour), -FromBits(neighbour)});
}

TEST(FormatRealTest, KnownFormsOfEdgeValues)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},           {-0.0, "-0"},         {1e-5, "1E-05"},          {0.0001, "0.0001"},
        {123456, "123456"},   {1234567, "1.23457E+06"}, {1e100, "1E+100"},    {1e-300, "1E-300"},
        {5e-324, "4.94066E-324"}, {-2.5, "-2.5"},   {999999.5, "1E+06"},      {9.9999995e-5, "0.0001"},
        {0.1, "0.1"},         {1.0 / 3, "0.333333"}, {std::numeric_limits<double>::infinity(), "INF"},
        {100000, "100000"},   {-1e-5, "-1E-05"},    {2.5e-5, "2.5E-05"},      {0.000123, "0.000123"},
        {DBL_MAX, "1.79769E+308"}, {DBL_MIN, "2.22507E-308"}, {9999995, "1E+07"},
        // Exact ties go to the even digit; a tie in the shortest form need not be one in binary.
        {123456.5, "123456"}, {123457.5, "123458"}, {1.015625, "1.01562"},    {1.046875, "1.04688"},
        {1.234565e16, "1.23456E+16"}, {0.12345650000000001, "0.123457"},
        {9.9999949e-5, "9.99999E-05"}, {9.9999951e-5, "0.0001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatRealText(c.value), c.text) << PrintfG(c.value);
        EXPECT_EQ(FormatRealText(c.value), PrintfG(c.value)) << c.text;
    }
}

TEST(FormatRealTest, MatchesPrintfOnEdgesPowersAndRandomBitPatterns)
{
    std::vector<double> values = EdgeValues();
    for (int exponent = -324; exponent <= 308; ++exponent)
        for (double mantissa : {1.0, 9.999995, 9.9999949, 4.999995, 1.0000005})
            values.push_back(mantissa * std::pow(10.0, exponent));
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 200000; ++i)
        values.push_back(FromBits(random()));
    std::uniform_real_distribution<double> ordinary(-1e7, 1e7);
    for (int i = 0; i < 100000; ++i)
        values.push_back(ordinary(random));

    ExpectPrintfForms(values);
}

// Seven significant digits ending in 5 lie halfway between two six-digit forms: the doubles
// nearest such decimals, exact binary ties among them, and the powers of ten where the exponent
// and the layout change are where a rounding shortcut would go wrong.
TEST(FormatRealTest, MatchesPrintfAroundRoundingTiesAndPowersOfTen)
{
    std::vector<double> values;
    std::mt19937_64 random(5);
    std::uniform_int_distribution<int> sixDigits(100000, 999999);
    std::uniform_int_distribution<int> exponents(-329, 301);
    for (int i = 0; i < 20000; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "%d5e%d", sixDigits(random), exponents(random));
        AddWithNeighbours(values, std::strtod(text, nullptr));
    }
    for (int i = 0; i < 2000; ++i)
        AddWithNeighbours(values, sixDigits(random) + 0.5);
    for (int sixtyFourths = 1; sixtyFourths < 64; ++sixtyFourths)
        AddWithNeighbours(values, 1 + sixtyFourths / 64.0);
    for (int exponent = -323; exponent <= 308; ++exponent)
        for (const char* mantissa : {"1", "9.999995", "9.999985", "2.5", "1.000005"}) {
            const std::string text = mantissa + std::string("e") + std::to_string(exponent);
            AddWithNeighbours(values, std::strtod(text.c_str(), nullptr));
        }
    ExpectPrintfForms(values);
}

TEST(FormatRealTest, MatchesPrintfOnRandomValuesOfEveryScale)
{
    std::vector<double> values;
    std::mt19937_64 random(99);
    for (int i = 0; i < 300000; ++i)
        values.push_back(FromBits(random()));
    // Magnitudes as in results: full-precision values from 1e-8 to 1e9 in every layout.
    std::uniform_real_distribution<double> decades(-8, 9);
    for (int i = 0; i < 200000; ++i)
        values.push_back((i % 2 ? -1 : 1) * std::pow(10.0, decades(random)));
    for (std::uint64_t bits = 1; bits < 1000; ++bits)
        values.push_back(FromBits(bits * 0x9E3779B97F4A7C1Dull >> 12));  // subnormals
    ExpectPrintfForms(values);
}

// Every binary exponent of the normal doubles, each at both ends of its range and in between:
// the decimal exponent is read from the binary one and a table, which a wrong entry or estimate
// anywhere would show here.
TEST(FormatRealTest, MatchesPrintfAtEveryBinaryExponent)
{
    std::vector<double> values;
    std::mt19937_64 random(31);
    const std::uint64_t kMantissa = (std::uint64_t(1) << 52) - 1;
    for (std::uint64_t biased = 1; biased <= 2046; ++biased) {
        for (std::uint64_t mantissa : {std::uint64_t(0), std::uint64_t(1), kMantissa - 1, kMantissa})
            values.push_back(FromBits(biased << 52 | mantissa));
        for (int i = 0; i < 40; ++i)
            values.push_back(FromBits(biased << 52 | (random() & kMantissa)));
    }
    ExpectPrintfForms(values);
}

// Every six-digit number once rounded down and once up (the quarters are exact in binary), so
// that each digit string and the carry of 999999.75 to 1E+06 is written at least once.
TEST(FormatRealTest, MatchesPrintfOnEverySixDigitNumber)
{
    std::vector<double> values;
    values.reserve(1800000);
    for (int number = 100000; number <= 999999; ++number)
        values.insert(values.end(), {number + 0.25, number + 0.75});
    ExpectPrintfForms(values);
}

// A row of values as the results file has them: each after a comma, in room for exactly as
// many numbers of the greatest length.
TEST(FormatRealTest, WriteCommaRealsWritesARowWithinItsRoom)
{
    std::vector<double> row = EdgeValues();
    std::mt19937_64 random(12);
    for (int i = 0; i < 1000; ++i)
        row.push_back(FromBits(random()));
    std::string expected;
    for (double value : row)
        expected += "," + PrintfG(value);

    const size_t room = row.size() * (kRealTextCapacity + 1);
    std::vector<char> text(room + 1, '#');
    char* end = WriteCommaReals(text.data(), row.data(), row.size());
    EXPECT_EQ(std::string(text.data(), end), expected);
    EXPECT_EQ(text[room], '#');
    EXPECT_EQ(WriteCommaReals(text.data(), row.data(), 0), text.data());
}

TEST(FormatRealTest, WriteRealStaysWithinItsCapacity)
{
    for (double value : EdgeValues()) {
        char text[kRealTextCapacity + 1];
        text[kRealTextCapacity] = '#';
        char* end = WriteReal(text, value);
        EXPECT_EQ(text[kRealTextCapacity], '#');
        EXPECT_EQ(std::string(text, end), PrintfG(value));
    }
}

TEST(ReadRealTest, DocumentedForms)
{
    const double kInf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5},      {"  \t12.5abc", 12.5}, {"+3", 3},        {"-.5", -0.5},     {".5e1", 5},
        {"1E-05", 1e-5},     {"1e5x", 1e5},         {"1e", 1},        {"1e+", 1},        {"2.", 2},
        {"1,5", 1},          {"", 0},               {"   ", 0},       {".", 0},          {"-", 0},
        {"+-3", 0},          {"-+3", 0},            {"- 3", 0},       {"abc", 0},        {"inf", 0},
        {"-INF", 0},         {"nan", 0},            {"0x1A", 0},      {"0x1p3", 0},      {"1e400", kInf},
        {"-1e400", -kInf},   {"1e-400", 0},         {"4.94066E-324", 5e-324},
        {"0.30000000000000004", 0.30000000000000004},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadReal(std::string_view(c.text)), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(std::signbit(ReadReal(std::string_view("-0"))));
    EXPECT_EQ(ReadReal(wxString(" 7.25;")), 7.25);
}

TEST(ReadRealTest, StopsAtTheEndOfTheView)
{
    const char text[] = "12345,6";
    EXPECT_EQ(ReadReal(std::string_view(text, 2)), 12);
    EXPECT_EQ(ReadReal(std::string_view(text, 0)), 0);
    EXPECT_EQ(ReadReal(std::string_view("1e5", 2)), 1);
    EXPECT_EQ(ReadReal(std::string_view(".5", 1)), 0);
    EXPECT_EQ(ReadReal(std::string_view("1e400", 4)), 1e40);
}

TEST(ReadRealTest, AgreesWithStrtodOnPrintedNumbers)
{
    std::mt19937_64 random(7);
    int mismatches = 0;
    for (int i = 0; i < 100000; ++i) {
        const double value = FromBits(random());
        if (std::isnan(value))
            continue;
        for (const char* format : {"%.17g", "%G", "%f", "%+.3e"}) {
            char text[400];
            std::snprintf(text, sizeof text, format, value);
            const double read = ReadReal(std::string_view(text));
            const double expected = std::isinf(value) ? 0.0 : std::strtod(text, nullptr);
            if (std::memcmp(&read, &expected, sizeof read) != 0 && ++mismatches <= 10)
                ADD_FAILURE() << text << " reads as " << read << ", strtod gives " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ReadIntegerTest, DocumentedForms)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"42", 42},          {"  42 nodes", 42}, {"+7", 7},           {"-7", -7},         {"3.9", 3},
        {"-0", 0},           {"", 0},            {"x1", 0},           {"+-1", 0},         {".5", 0},
        {"2147483647", INT_MAX},  {"2147483648", INT_MAX}, {"99999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN}, {"-2147483649", INT_MIN}, {"0x10", 0},  {"1e3", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadInteger(std::string_view(c.text)), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ReadInteger(std::string_view("12345", 3)), 123);
    EXPECT_EQ(ReadInteger(wxString("\t-15,")), -15);
}

}  // namespace
