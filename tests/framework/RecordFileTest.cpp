// The framework input file: splitting lines, finding records, and refusing damaged files.

#include <gtest/gtest.h>

#include "framework/FrameworkRecords.h"
#include "framework/FrameworkText.h"
#include "tests/framework/FrameworkFiles.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// One input line and the fields it must split into.
struct SplitCase {
    const char* name;
    std::string line;
    std::vector<wxString> fields;
};

void PrintTo(const SplitCase& c, std::ostream* os)
{
    *os << c.name;
}

class SplitLineTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitLineTest, GivesTheFields)
{
    EXPECT_EQ(SplitFrameworkLine(GetParam().line, "test"), GetParam().fields);
}

// A quote inside a field toggles quoting without being kept, so "ab\"c,d\"e,f" gives abc,de and f.
// The last two cases hold the same text in Latin-1 and in UTF-8 bytes, and both must decode to one
// wxString.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitLineTest,
    testing::Values(
        SplitCase{"QuotesDropped", "\"key\",1,\"m\"", {"key", "1", "m"}},
        SplitCase{"CommaInsideQuotesKept", "\"Smith, J.\",2", {"Smith, J.", "2"}},
        SplitCase{"EmptyFields", ",,", {"", "", ""}},
        SplitCase{"QuoteInsideAField", "ab\"c,d\"e,f", {"abc,de", "f"}},
        SplitCase{"Latin1Text", "\"Stra\xdf" "e\"", {wxString::FromUTF8("Stra\xc3\x9f" "e")}},
        SplitCase{"Utf8Text", "\"Stra\xc3\x9f" "e\"", {wxString::FromUTF8("Stra\xc3\x9f" "e")}}),
    [](const auto& info) { return std::string(info.param.name); });

// The message is the context, a colon, then the description.
TEST(SplitLineTest, UnterminatedQuoteIsAnError)
{
    try {
        SplitFrameworkLine("\"key,1,2", "site.gid, line 3");
        // Reached only when no FrameworkFileError was thrown.
        FAIL() << "no error";
    } catch (const FrameworkFileError& error) {
        EXPECT_EQ(error.Message, "site.gid, line 3: a quoted text is not closed.");
    }
}

TEST(FrameworkQuotableTest, QuotesAndLineBreaksCannotLeaveTheField)
{
    // Quoted turns double quotes into single ones and CR LF or a tab into one space each, then
    // wraps the result in double quotes.
    EXPECT_EQ(Quoted("Pond \"north\",\r\nfar\tend"), "\"Pond 'north', far end\"");
    // Round trip: the comma and the newline stay inside the one field that comes back.
    EXPECT_EQ(SplitFrameworkLine(Quoted("a\"b,c\nd").ToStdString(), "x"),
              std::vector<wxString>{"a'b,c d"});
}

class FrameworkInputTest : public testing::Test {
protected:
    // EXPECT rather than ASSERT, so a failed load is reported and the input is still returned.
    FrameworkInput Load(const std::string& text)
    {
        WriteTextFile(dir_.file("site.gid"), text);
        FrameworkInput input;
        EXPECT_TRUE(input.Load(dir_.file("site.gid")));
        return input;
    }

    TempDir dir_;
};

TEST_F(FrameworkInputTest, FindsRecordsByKeyItemAndSubItem)
{
    // Section "A" occurs twice and SiteModel adds a third section; all three are kept, and a
    // lookup by name returns the first "A", so X reads 1.5 and not 99.
    const FrameworkInput input =
        Load(Section("A", {Rec("X", 0, "1.5"), Rec("X", 2, "\"two, too\"")}) + SiteModel() +
             Section("A", {Rec("X", 0, "99")}));
    ASSERT_EQ(input.Sections().size(), 3u);
    const FrameworkSection& a = *input.Section("A");
    EXPECT_DOUBLE_EQ(a.Real("X"), 1.5);
    EXPECT_EQ(a.Text("X", 2), "two, too");
    // Records are addressed by exact item number, so item 1 is not found even though items 0 and 2
    // exist.
    EXPECT_EQ(a.Find("X", 1), nullptr);
    // A missing key yields an empty text and zero rather than an error.
    EXPECT_EQ(a.Text("Missing"), "");
    EXPECT_EQ(a.Integer("Missing"), 0);
    const FrameworkSection& zud = *input.Section("ZUD");
    // The sub-item must match as well, so ModSinkId at item 1 is found only with sub-item 1.
    EXPECT_EQ(zud.Text("ModSinkId", 1, 1), "SW1");
    EXPECT_EQ(zud.Find("ModSinkId", 1), nullptr);
    EXPECT_EQ(zud.Text("ModLocX", 2), "12.5");
    // Section names are case-sensitive.
    EXPECT_EQ(input.Section("a"), nullptr);
}

TEST_F(FrameworkInputTest, RecordsAddressedOtherwiseAreNotFound)
{
    // Only the third record has item 1 with every other address field zero; the first has item 2
    // and the second differs in a later field. Find("X") returns the third record: text 8,
    // reference 7, units m.
    const FrameworkInput input =
        Load(Section("A", {"\"X\",2,0,0,0,0,0,0,\"N/A\",\"N/A\",5", "\"X\",1,0,0,0,1,0,0,\"\",\"\",6",
                           "\"X\",1,0,0,0,0,0,7,\"m\",\"m\",8"}));
    const FrameworkRecord* record = input.Section("A")->Find("X");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Text(), "8");
    EXPECT_EQ(record->ReferenceId(), 7);
    EXPECT_EQ(record->Units(), "m");
}

TEST_F(FrameworkInputTest, FileThatCannotBeOpenedIsNotLoaded)
{
    FrameworkInput input;
    // A file that cannot be opened makes Load return false; a damaged file makes it throw, as
    // tested below.
    EXPECT_FALSE(input.Load(dir_.file("missing.gid")));
}

struct DamagedCase {
    const char* name;
    std::string text;
    const char* message;  // part of the message
};

void PrintTo(const DamagedCase& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedInputTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedInputTest, IsRefusedWithAClearMessage)
{
    // Each case gets its own folder, so no file carries over between cases.
    TempDir dir;
    WriteTextFile(dir.file("site.gid"), GetParam().text);
    FrameworkInput input;
    try {
        input.Load(dir.file("site.gid"));
        FAIL() << "loaded";
    } catch (const FrameworkFileError& error) {
        // The message must hold both the case's text and the file's path.
        EXPECT_NE(error.Message.find(GetParam().message), wxNOT_FOUND) << error.Message;
        EXPECT_NE(error.Message.find(dir.file("site.gid")), wxNOT_FOUND) << error.Message;
    }
}

// Two valid records placed after each damaged header.
const std::string kTwoRecords = Lines({Rec("X", 0, "1"), Rec("Y", 0, "2")});

// Truncated announces 3 records but only 2 lines follow. 2147483648 is one past the largest 32-bit
// int. Binary is built with an explicit length of 10 so its embedded NUL bytes are kept instead of
// ending the string.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedInputTest,
    testing::Values(
        DamagedCase{"Truncated", "\"A\",3\r\n" + kTwoRecords,
                    "announces 3 records, but the file holds only 2 more lines"},
        DamagedCase{"HugeCount", "\"A\",2147483648\r\n" + kTwoRecords, "announces 2147483648"},
        DamagedCase{"NegativeCount", "\"A\",-2\r\n" + kTwoRecords, "\"-2\" is not a count"},
        DamagedCase{"CountNotANumber", "\"A\",two\r\n" + kTwoRecords, "\"two\" is not a count"},
        DamagedCase{"HeaderWithoutCount", "\"A\"\r\n", "needs a name and a count"},
        DamagedCase{"ShortRecord", "\"A\",1\r\n\"X\",1,0,0\r\n", "has 4 fields instead of 11"},
        DamagedCase{"UnterminatedQuote", "\"A\",1\r\n\"X,1,0,0,0,0,0,0,\"\",\"\",1\r\n",
                    "line 2: a quoted text is not closed"},
        DamagedCase{"Binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10) + "\"A\",1\r\n",
                    "is not a text file"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
