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
