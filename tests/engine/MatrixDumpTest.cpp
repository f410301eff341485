// The matrix.txt record: exact text, "%f" forms, write failures.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "engine/MatrixDump.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/support/Files.h"

namespace {

TEST(MatrixText, ThreeRowsAreTheDenseAugmentedRowsWithCrLf)
{
    TridiagonalSystem s;
    s.lower = {9.0, 0.5, -1.25};       // a[0] is never written
    s.diagonal = {1.0, 2.0, 3.5};
    s.upper = {-0.125, 4.0, 99.0};      // c[2] is never written
    s.rhs = {10.0, -1e-6, 1234567.890625};
    std::string text;
    FormatMatrix(s, text);
    EXPECT_EQ(text,
              "1.000000 -0.125000 0 10.000000\r\n"
              "0.500000 2.000000 4.000000 -0.000001\r\n"
              "0 -1.250000 3.500000 1234567.890625\r\n");
}

TEST(MatrixText, NumbersMatchPrintfFixedForm)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0, -0.0, 1e-7, -1e-7, 0.0078125, 0.0234375, 2.5, -2.4999995, 0.9999995,
                             1e20, -1.7976931348623157e308, 123456789.123456789, 4.35e-5, 9999999999999.9999995,
                             1e13, 5e-324, inf, -inf};
    for (double value : values) {
        char expected[400];
        std::snprintf(expected, sizeof expected, "%f", value);
        std::string text;
        AppendFixed6(text, value);
        EXPECT_EQ(text, expected) << value;
    }
}

TEST(MatrixText, ManyNumbersMatchPrintfFixedForm)
{
    // Magnitudes from 1e-9 to 1e16, exact ties of the sixth decimal among them (k / 2^7).
    std::uint64_t state = 12345;
    const auto next = [&state] {
        state = state * 6364136223846793005u + 1442695040888963407u;
        return state >> 11;
    };
    for (int n = 0; n < 200000; ++n) {
        const double unit = static_cast<double>(next()) / 9007199254740992.0;  // [0, 1)
        double value = std::ldexp(unit, static_cast<int>(next() % 84) - 30);
        if (n % 4 == 0)
            value = std::round(value * 128) / 128;
        if (n % 2 == 1)
            value = -value;
        char expected[400];
        std::snprintf(expected, sizeof expected, "%f", value);
        std::string text;
        AppendFixed6(text, value);
        ASSERT_EQ(text, expected) << std::hexfloat << value;
    }
}

class MatrixDumpTest : public EngineTest {};

TEST_F(MatrixDumpTest, EachWriteReplacesTheFile)
{
    TridiagonalSystem s;
    s.Resize(2);
    s.diagonal = {1.0, 1.0};
    s.rhs = {2.0, 3.0};
    MatrixDump dump;
    dump.Write(s);
    s.rhs = {4.0, 5.0};
    dump.Write(s);
    EXPECT_EQ(ReadTextFile(Path("matrix.txt")), "1.000000 0.000000 4.000000\r\n0.000000 1.000000 5.000000\r\n");
}

TEST_F(MatrixDumpTest, NumbersThatChangeWidthOrSizeGiveTheWholeNewText)
{
    // Each write may only rewrite the numbers of the kept text; a wider or narrower number, or
    // another size, moves the rest of it, and a shorter text must cut the file.
    TridiagonalSystem s;
    s.Resize(4);
    s.lower = {0.0, -0.25, -0.25, -0.25};
    s.diagonal = {1.5, 1.5, 1.5, 1.5};
    s.upper = {-0.25, -0.25, -0.25, 0.0};
    const std::vector<std::vector<double>> rightHandSides = {
        {1.0, 2.0, 3.0, 4.0}, {1.5, 2.5, 3.5, 4.5}, {-1.0, 2.0, 30.0, 4.0}, {1.0, 2.0, 3.0, 4.0}, {0.125, 0, 0, 1e6}};
    MatrixDump dump;
    std::string expected;
    for (const auto& rhs : rightHandSides) {
        s.rhs = rhs;
        dump.Write(s);
        FormatMatrix(s, expected);
        ASSERT_EQ(ReadTextFile(Path("matrix.txt")), expected) << rhs[0];
    }
    s.Resize(2);
    dump.Write(s);
    FormatMatrix(s, expected);
    EXPECT_EQ(ReadTextFile(Path("matrix.txt")), expected);
}

// Two runs in one folder: the record is always the whole text of one of them, the one that began
// last, however their writes interleave.
TEST_F(MatrixDumpTest, RunsInOneFolderNeverWriteIntoEachOthersRecord)
{
    TridiagonalSystem first;
    first.Resize(2);
    first.diagonal = {1.0, 1.0};
    TridiagonalSystem second;
    second.Resize(3);
    second.diagonal = {2.0, 2.0, 2.0};
    second.rhs = {7.0, 8.0, 9.0};
    MatrixDump earlier;
    MatrixDump later;
    earlier.Write(first);
    later.Write(second);
    first.rhs = {1.0, 2.0};
    earlier.Write(first);

    std::string expected;
    FormatMatrix(second, expected);
    EXPECT_EQ(ReadTextFile(Path("matrix.txt")), expected);
    for (const auto& entry : std::filesystem::directory_iterator(Path("")))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

TEST_F(MatrixDumpTest, AFailedWriteIsLoggedOnceAndNothingElseHappens)
{
    std::filesystem::create_directory(Path("matrix.txt"));  // cannot be opened as a file, even by root
    TridiagonalSystem s;
    s.Resize(2);
    ErrorLogCapture log;
    MatrixDump dump;
    dump.Write(s);
    dump.Write(s);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("matrix.txt"), std::string::npos);
}

}  // namespace
