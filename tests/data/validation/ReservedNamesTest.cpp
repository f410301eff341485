// Constituent names that the results reader would take for its solids blocks.

#include <gtest/gtest.h>

#include "data/ModelData.h"
#include "data/ReservedNames.h"

namespace {

// One case: the gtest name suffix, the constituent name tried, and whether it must be reserved.
struct NameCase {
    const char* label;
    const char* name;
    bool reserved;
};

// Case is ignored, one trailing carriage return is dropped, and blanks count. Any line feed makes
// a name reserved, while a carriage return inside a name does not.
const NameCase kNames[] = {
    {"exact_suspended", "Suspended Solids", true},
    {"upper_case_suspended", "SUSPENDED SOLIDS", true},
    {"lower_case_bed", "solids in bed", true},
    {"mixed_case_bed", "sOLIDS iN bED", true},
    {"carriage_return_the_reader_drops", "Solids in Bed\r", true},
    {"leading_blank_is_kept_by_the_reader", " Suspended Solids", false},
    {"trailing_blank_is_kept_by_the_reader", "Solids in Bed ", false},
    {"two_blanks_inside", "Suspended  Solids", false},
    {"part_of_a_title", "Solids", false},
    {"longer_name", "Suspended Solids 2", false},
    {"ordinary_name", "Benzene", false},
    {"empty", "", false},
    {"line_break_would_split_the_title", "Benzene\nSecond line", true},
    {"line_break_at_the_end", "Benzene\n", true},
    {"carriage_return_inside_is_kept", "Benz\rene", false},
};

class ReservedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ReservedName, MatchesWhatTheResultsReaderTakesForSolids)
{
    EXPECT_EQ(IsReservedConstituentName(wxString::FromUTF8(GetParam().name)), GetParam().reserved);
}

// The label becomes the test name, so each label must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Names, ReservedName, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ReservedName, NonAsciiLettersDoNotFoldToTheTitle)
{
    // U+017F LATIN SMALL LETTER LONG S folds to "s" in Unicode, never in the reader.
    EXPECT_FALSE(IsReservedConstituentName(wxString::FromUTF8("Suspended Solid\xC5\xBF")));
}

TEST(ReservedName, MessageNamesTheConstituentAndTheReason)
{
    // The name is quoted in the message exactly as typed, keeping its letter case.
    const wxString solids = ReservedConstituentNameMessage("solids in BED");
    EXPECT_NE(solids.Find("\"solids in BED\""), wxNOT_FOUND) << solids;
    EXPECT_NE(solids.Find("reserved for the solids results"), wxNOT_FOUND) << solids;
    // On one line, as the error file holds one message per line.
    const wxString lines = ReservedConstituentNameMessage("A\nB\r");
    // The line feed and carriage return are written as the two characters backslash-n and
    // backslash-r inside the quotes.
    EXPECT_NE(lines.Find("\"A\\nB\\r\""), wxNOT_FOUND) << lines;
    EXPECT_NE(lines.Find("line break"), wxNOT_FOUND) << lines;
    // A carriage return at the end of a name does not reach the message.
    EXPECT_EQ(ReservedConstituentNameMessage("Solids in bed\r").Find('\r'), wxNOT_FOUND);
}

// Only the second constituent is reserved, so the check must go past the first. The rest of the
// project is filled in so that the reserved name is the problem reported.
TEST(ReservedName, ValidationRefusesTheNameOfAnyConstituent)
{
    ModelData project;
    for (const char* name : {"Benzene", "solids in BED"}) {
        auto constituent = std::make_unique<Constituent>();
        constituent->ConstituentName = name;
        // Pairs are value then time, so this is a loading of 1 at time zero.
        constituent->ConstituentFlux = {{1, 0}};
        project.Constituents.push_back(std::move(constituent));
    }
    project.UsageLocations.push_back(std::make_unique<UsageLocation>());
    project.UsageLocations.back()->LocationName = "Intake";
    project.UsageLocations.back()->DownstreamDistance = 100;
    // Chained assignment gives all four lists the single entry 0, which puts one row at the entry
    // distance.
    project.BurialVelocities = project.SettlingVelocities = project.ResuspensionVelocities =
        project.VelocityDistances = {0};
    project.FlowRate = 1;
    project.WaterColumnDepth = project.WaterColumnWidth = project.SedimentBedDepth = 1;

    EXPECT_FALSE(project.ValidateInput(false, false));
    EXPECT_EQ(project.ErrorMessage, ReservedConstituentNameMessage("solids in BED"));
}

}  // namespace
