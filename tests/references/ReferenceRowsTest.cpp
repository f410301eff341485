// The rows of the reference lists and how their column headers sort them.

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "data/ReferenceList.h"
#include "references/ReferenceRows.h"

namespace {

// References 1 "beta", 2 "Alpha", 10 "alpha"; reference 2 serves two fields, 10 none.
ReferenceList SampleReferences()
{
    // Checks the row building and sorting behind the reference dialogs, with no windows.
    // SampleReferences builds three references whose short names differ only in letter case and
    // whose IDs 2 and 10 differ in digit count; Column renders rows through ReferenceRowText.
    // ReferenceRowsWithLinks yields one row per field link plus rows for references without links,
    // ReferenceRowsOnly one per reference. A ReferenceSortState records header clicks and
    // SortReferenceRows applies it, called after every click as a dialog would.
    ReferenceList references;
    references.AddReferenceForField("Time Step", "beta", "Long b", "");
    references.AddReferenceForField("Stream Flow", "Alpha", "Long A", "");
    references.AddReferenceField(2, "Decay Rate in Water Column Dissolved", "Benzene");
    auto ten = std::make_unique<Reference>();
    ten->Short = "alpha";
    ten->Long = "Long a";
    // Pushed directly and given ID 10 afterwards, skipping AddReference's numbering, so a
    // two-digit ID follows 2.
    references.References.push_back(std::move(ten));
    references.References.back()->ID = 10;
    return references;
}

std::vector<std::string> Column(const std::vector<ReferenceRow>& rows, int column)
{
    std::vector<std::string> texts;
    for (const ReferenceRow& row : rows)
        texts.push_back(ReferenceRowText(row, column).utf8_string());
    return texts;
}

using Texts = std::vector<std::string>;

TEST(ReferenceRowsTest, ListsOneRowPerLinkAndKeepsReferencesWithoutLinks)
{
    const ReferenceList references = SampleReferences();
    const auto rows = ReferenceRowsWithLinks(references);
    // Reference 2 has two links and so two rows; 10 has none and still gets one row with empty
    // field cells.
    EXPECT_EQ(Column(rows, kIdColumn), (Texts{"1", "2", "2", "10"}));
    EXPECT_EQ(Column(rows, kShortColumn), (Texts{"beta", "Alpha", "Alpha", "alpha"}));
    EXPECT_EQ(Column(rows, kFieldColumn),
              (Texts{"Time Step", "Stream Flow", "Decay Rate in Water Column Dissolved", ""}));
    EXPECT_EQ(Column(rows, kConstituentColumn), (Texts{"", "", "Benzene", ""}));
    // Without links each reference appears once.
    EXPECT_EQ(Column(ReferenceRowsOnly(references), kIdColumn), (Texts{"1", "2", "10"}));
}

struct SortCase {
    const char* name;
    std::vector<int> clicks;  // column headers clicked, in order, from a fresh state
    int column;               // the column whose texts are compared
    Texts expected;
};

class ReferenceSortTest : public testing::TestWithParam<SortCase> {};

TEST_P(ReferenceSortTest, SortsByTheClickedColumn)
{
    const ReferenceList references = SampleReferences();
    ReferenceSortState state;
    auto rows = ReferenceRowsOnly(references);
    for (int column : GetParam().clicks) {
        // Example: IdTwiceDescending clicks the ID header twice; the first click gives 1, 2, 10,
        // the second flips to 10, 2, 1, and a third goes back to ascending.
        state.Click(column);
        SortReferenceRows(rows, state);
    }
    EXPECT_EQ(Column(rows, GetParam().column), GetParam().expected);
}

// IDs compare as numbers (10 after 2), texts by their bytes (upper case before lower case).
INSTANTIATE_TEST_SUITE_P(
    Clicks, ReferenceSortTest,
    testing::Values(SortCase{"IdAscendingAsNumbers", {kIdColumn}, kIdColumn, {"1", "2", "10"}},
                    SortCase{"IdTwiceDescending", {kIdColumn, kIdColumn}, kIdColumn,
                             {"10", "2", "1"}},
                    SortCase{"IdThriceAscendingAgain", {kIdColumn, kIdColumn, kIdColumn},
                             kIdColumn, {"1", "2", "10"}},
                    SortCase{"OtherColumnStartsAscending", {kIdColumn, kIdColumn, kShortColumn},
                             kShortColumn, {"Alpha", "alpha", "beta"}},
                    SortCase{"ShortNameDescending", {kShortColumn, kShortColumn}, kShortColumn,
                             {"beta", "alpha", "Alpha"}},
                    SortCase{"FullReferenceByBytes", {kLongColumn}, kLongColumn,
                             {"Long A", "Long a", "Long b"}}),
    [](const testing::TestParamInfo<SortCase>& info) { return info.param.name; });

// Field ascending: 10's empty field sorts first, then Decay (2), Stream Flow (2), Time Step (1),
// giving IDs 10, 2, 2, 1. Short ascending by bytes then gives Alpha, Alpha, alpha, beta, and the
// two equal Alpha rows keep Decay before Stream Flow.
TEST(ReferenceSortTest, RowsWithoutLinkSortAsEmptyTextAndEqualKeysKeepTheirOrder)
{
    const ReferenceList references = SampleReferences();
    ReferenceSortState state;
    state.Click(kFieldColumn);
    auto rows = ReferenceRowsWithLinks(references);
    SortReferenceRows(rows, state);
    EXPECT_EQ(Column(rows, kIdColumn), (Texts{"10", "2", "2", "1"}));
    state.Click(kShortColumn);
    SortReferenceRows(rows, state);
    EXPECT_EQ(Column(rows, kFieldColumn),
              (Texts{"Decay Rate in Water Column Dissolved", "Stream Flow", "", "Time Step"}));
}

}  // namespace
