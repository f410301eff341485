// Reference IDs near the top of int, as a project file may hold them: new IDs never overflow and
// never repeat one in use.

#include <climits>
#include <gtest/gtest.h>

#include "data/ReferenceList.h"
#include "tests/data/project_file/WxEnvironment.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

struct IdCase {
    const char* label;
    std::vector<int> open;      // IDs of the open project's references
    std::vector<int> imported;  // the IDs they get when a file with references 7 and 8 is imported
};

// Traced: with 1 and 5 open, new IDs count on from 6. With INT_MAX held, one more would overflow,
// so the lowest unused IDs are taken; in the third case that is 3 and then 5, skipping the 4 in
// use. With INT_MAX - 1 open, the first import takes INT_MAX and the second falls back to 1.
const IdCase kCases[] = {
    {"below_the_top_counts_on", {1, 5}, {6, 7}},
    {"top_held_takes_the_lowest_free", {INT_MAX}, {1, 2}},
    {"top_held_skips_ids_in_use", {1, 2, 4, INT_MAX}, {3, 5}},
    {"one_below_the_top_reaches_it", {INT_MAX - 1}, {INT_MAX, 1}},
};

class ReferenceIdLimit : public ::testing::TestWithParam<IdCase> {};

TEST_P(ReferenceIdLimit, ImportGivesFreeIdsAndLinksFollow)
{
    ReferenceList list;
    for (const int id : GetParam().open) {
        list.References.push_back(std::make_unique<Reference>());
        list.References.back()->ID = id;
    }
    TempDir folder;
    // Reference 8 is also named by one field link, so the last check sees whether the link's ID is
    // renumbered along with its reference.
    WriteTextFile(folder.file("other.st1"),
                  "<Rivo><References><Reference><ID>7</ID></Reference><Reference><ID>8</ID></Reference>"
                  "</References><ReferenceFields><Field><ID>8</ID><FieldName>Kow</FieldName></Field>"
                  "</ReferenceFields></Rivo>\n");

    // The true argument reads in import mode, which appends the file's references under new IDs
    // instead of keeping 7 and 8.
    ASSERT_TRUE(list.ReadReferences(folder.file("other.st1"), true));

    const size_t before = GetParam().open.size();
    ASSERT_EQ(list.References.size(), before + 2);
    EXPECT_EQ(list.References[before]->ID, GetParam().imported[0]);
    EXPECT_EQ(list.References[before + 1]->ID, GetParam().imported[1]);
    ASSERT_EQ(list.ReferenceFields.size(), 1u);
    EXPECT_EQ(list.ReferenceFields[0]->ID, GetParam().imported[1]);
}

INSTANTIATE_TEST_SUITE_P(Ids, ReferenceIdLimit, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ReferenceIdLimit, ANewReferenceAfterTheTopTakesTheLowestFreeId)
{
    ReferenceList list;
    for (const int id : {2, INT_MAX}) {
        list.References.push_back(std::make_unique<Reference>());
        list.References.back()->ID = id;
    }
    // Traced: 1 is the lowest unused ID. Once it is taken, 2 is still in use, so the second call
    // gets 3.
    EXPECT_EQ(list.AddReferenceForField("Kow", "short", "long", ""), 1);
    EXPECT_EQ(list.AddReferenceForField("Kow", "short", "long", ""), 3);
}

}  // namespace
