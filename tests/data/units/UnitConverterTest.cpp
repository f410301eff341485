// The conversion rules on small tables written for each case.

#include <gtest/gtest.h>

#include "data/UnitConverter.h"
#include "tests/data/units/TestLog.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

class ConverterTest : public ::testing::Test {
protected:
    UnitConverter WithTable(const std::string& text)
    {
        const std::string path = folder.file("table.csv");
        WriteTextFile(path, text);
        return UnitConverter(wxString::FromUTF8(path));
    }

    TempDir folder;
};

// The failed step of a conversion, as the exception holds it.
std::pair<wxString, wxString> FailedStep(UnitConverter& converter, const char* from, const char* to)
{
    try {
        converter.Convert(1.0, from, to);
    }
    catch (const wxUnitsException& e) {
        return {e.From, e.To};
    }
    return {"(converted)", "(converted)"};
}

using Step = std::pair<wxString, wxString>;

TEST_F(ConverterTest, EqualLabelsIgnoringCaseNeedNoTable)
{
    for (const char* text : {"", "FromUnit,Factor,ToUnit\n"}) {
        UnitConverter converter = WithTable(text);
        EXPECT_TRUE(converter.TableRows().empty());
        EXPECT_EQ(converter.Convert(5, "M", "m"), 5);
        EXPECT_EQ(converter.Convert(2.5, "mg/L", "MG/l"), 2.5);
        EXPECT_EQ(FailedStep(converter, "m", "ft"), Step("m", "ft"));
    }
}

TEST_F(ConverterTest, OneRowServesBothDirectionsAndCompoundLabels)
{
    UnitConverter converter = WithTable("header\nday,24,hr\n");
    EXPECT_DOUBLE_EQ(converter.Convert(2, "day", "hr"), 48);
    EXPECT_DOUBLE_EQ(converter.Convert(48, "hr", "day"), 2);
    EXPECT_DOUBLE_EQ(converter.Convert(48, "HR", "Day"), 2);
    // Rates: the empty numerators are equal, the denominators convert target to source.
    EXPECT_DOUBLE_EQ(converter.Convert(1, "/hr", "/day"), 24);
    EXPECT_DOUBLE_EQ(converter.Convert(24, "/day", "/hr"), 1);
    // Repeated use goes through the rows already used and must give the same results.
    EXPECT_DOUBLE_EQ(converter.Convert(3, "day", "hr"), 72);
    EXPECT_DOUBLE_EQ(converter.Convert(72, "hr", "day"), 3);
}

TEST_F(ConverterTest, CompoundLabelsConvertPartByPart)
{
    UnitConverter converter =
        WithTable("FromUnit,Factor,ToUnit\nft^3,0.028316846592,m^3\nyr,8766,hr\nkg,1000,g\n");
    EXPECT_DOUBLE_EQ(converter.Convert(1, "ft^3/hr", "m^3/yr"), 0.028316846592 * 8766);
    EXPECT_DOUBLE_EQ(converter.Convert(1, "g/kg", "kg/g"), 1e-6);
    // A simple target serves as both numerator and denominator.
    EXPECT_DOUBLE_EQ(converter.Convert(4, "g/kg", "kg"), 0.004);
}

TEST_F(ConverterTest, FailureNamesTheStepThatHasNoRow)
{
    UnitConverter converter =
        WithTable("FromUnit,Factor,ToUnit\nft^3,0.028316846592,m^3\nyr,365.25,day\nday,24,hr\n");
    const struct {
        const char* from;
        const char* to;
        Step failed;
    } cases[] = {
        {"ft^3/s", "m^3/yr", {"yr", "s"}},     // denominators go from target to source
        {"in^3/yr", "m^3/yr", {"in^3", "m^3"}},  // the numerator step comes first
        {"yr", "hr", {"yr", "hr"}},            // no chaining through "day"
        {"m/day", "m", {"m", "day"}},          // compound source, simple target
        {"m", "m/day", {"m", "m/day"}},        // a simple source is looked up whole
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailedStep(converter, c.from, c.to), c.failed) << c.from << " to " << c.to;
}

TEST_F(ConverterTest, ReadsRowsAsWrittenAndSkipsHeaderAndComments)
{
    UnitConverter converter = WithTable(
        "km,1000,m\n"                        // header: never a row
        "# whole-line comment\n"
        "mi,1609.344,m # trailing comment\n"  // a "#" anywhere makes the line a comment
        "yd,0.9144,m\r\n"
        "ft,0.3048,m,extra,fields\n"
        "bad,twelve,m\n"
        "lonely\n");
    const auto& rows = converter.TableRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].FromUnit, "yd");
    EXPECT_EQ(rows[0].Factor, 0.9144);
    EXPECT_EQ(rows[0].ToUnit, "m");
    EXPECT_EQ(rows[1].ToUnit, "m");
    EXPECT_EQ(rows[2].Factor, 0.0);  // a factor that is not a number
    EXPECT_EQ(rows[3].FromUnit, "lonely");
    EXPECT_EQ(rows[3].ToUnit, "");
    EXPECT_EQ(FailedStep(converter, "km", "m"), Step("km", "m"));
    EXPECT_EQ(FailedStep(converter, "mi", "m"), Step("mi", "m"));
    EXPECT_DOUBLE_EQ(converter.Convert(2, "ft", "m"), 0.6096);
}

TEST_F(ConverterTest, MissingTableIsReportedAndLeavesAnEmptyTable)
{
    ErrorLogCapture log;
    UnitConverter converter(wxString::FromUTF8(folder.file("absent.csv")));
    EXPECT_EQ(log.Errors, std::vector<wxString>{"The conversion file was not found."});
    EXPECT_TRUE(converter.TableRows().empty());
    EXPECT_EQ(converter.Convert(7, "day", "DAY"), 7);
    EXPECT_EQ(FailedStep(converter, "day", "hr"), Step("day", "hr"));
}

}  // namespace
