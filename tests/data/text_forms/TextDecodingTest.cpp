// Which bytes are taken as UTF-8 and which as 8-bit text.

#include <gtest/gtest.h>

#include "data/TextDecoding.h"

namespace {

// A byte string and whether it is well-formed UTF-8, labelled for the test's name.
struct Bytes {
    const char* label;
    std::string bytes;
    bool valid;
};

// Cases cover the bounds of UTF-8: the highest code point U+10FFFF and one above it, overlong
// forms of each length, surrogates and the last code point before them, stray or missing
// continuation bytes, and 8-bit text.
const Bytes kBytes[] = {
    {"empty", "", true},
    {"ascii", "Benzene 1,2", true},
    {"zero_byte", std::string("a\0b", 3), true},
    {"two_byte", "\xC3\xA8", true},
    {"three_byte", "\xE2\x82\xAC", true},
    {"four_byte_highest", "\xF4\x8F\xBF\xBF", true},
    {"above_U_10FFFF", "\xF4\x90\x80\x80", false},
    {"lead_F5", "\xF5\x80\x80\x80", false},
    {"overlong_two_byte", "\xC1\xBF", false},
    {"overlong_three_byte", "\xE0\x9F\xBF", false},
    {"overlong_four_byte", "\xF0\x8F\xBF\xBF", false},
    {"surrogate", "\xED\xA0\x80", false},
    {"last_before_surrogates", "\xED\x9F\xBF", true},
    {"lone_continuation", "\x80", false},
    {"truncated_at_the_end", "ab\xE2\x82", false},
    {"continuation_missing_inside", "\xE2\x41\xAC", false},
    {"latin_1", "Benz\xE8ne", false},
};

class Utf8Check : public ::testing::TestWithParam<Bytes> {};

TEST_P(Utf8Check, AcceptsOnlyWellFormedSequences)
{
    EXPECT_EQ(IsValidUtf8(GetParam().bytes), GetParam().valid);
}

// Valid input must decode and encode back byte for byte. Invalid input must decode to one
// character per byte, so no byte is dropped or merged.
TEST_P(Utf8Check, DecodedTextWritesBackAsUtf8OfTheSameLength)
{
    const std::string& bytes = GetParam().bytes;
    const wxString text = DecodeText(bytes);
    const wxScopedCharBuffer utf8 = text.utf8_str();
    if (GetParam().valid)
        EXPECT_EQ(std::string(utf8.data(), utf8.length()), bytes);
    else
        EXPECT_EQ(text.length(), bytes.size()) << "one character per byte";
}

// Each instance is named by its label.
INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Check, ::testing::ValuesIn(kBytes),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
