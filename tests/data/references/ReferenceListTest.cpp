// The operations of the reference list: IDs, lookups by field, updates and deletions.

#include <gtest/gtest.h>
#include <vector>

#include "data/EntryLinks.h"
#include "data/ReferenceList.h"

namespace {

// References with the given IDs, in that order, cited as "R<id>".
ReferenceList ListWithIds(const std::vector<int>& ids)
{
    // The Short text R<id> lets a test tell apart references that share an ID.
    ReferenceList list;
    for (const int id : ids) {
        auto reference = std::make_unique<Reference>();
        reference->ID = id;
        reference->Short = wxString::Format("R%d", id);
        list.References.push_back(std::move(reference));
    }
    return list;
}

}  // namespace

TEST(ReferenceList, NextIdIsOneAboveTheLargest)
{
    // The list is unordered, so {3, 1} still gives 4. An empty list and one holding only -1 and 0
    // both give 1, so new IDs never drop below 1.
    const struct {
        std::vector<int> ids;
        int next;
    } cases[] = {
        {{}, 1}, {{3, 1}, 4}, {{1, 2, 3}, 4}, {{2, 5, 1}, 6}, {{-1, 0}, 1},
    };
    for (const auto& test : cases) {
        const ReferenceList list = ListWithIds(test.ids);
        EXPECT_EQ(list.NextReferenceId(), test.next) << "references: " << testing::PrintToString(test.ids);
    }
}

TEST(ReferenceList, AddingGivesTheNextId)
{
    ReferenceList list = ListWithIds({3});
    auto record = std::make_unique<Reference>();
    record->ID = 99;
    // The ID of the record handed in is ignored: 99 is replaced by 4, one above the 3 already
    // there.
    EXPECT_EQ(list.AddReference(std::move(record)), 4);
    EXPECT_EQ(list.References.back()->ID, 4);

    // This adds a reference and a link from the field to it under the same new ID, 5. The empty
    // constituent name makes the link project-wide.
    EXPECT_EQ(list.AddReferenceForField("Stream Width", "Smith 1990", "Smith, J. (1990) Rivers.", ""), 5);
    ASSERT_EQ(list.References.size(), 3u);
    EXPECT_EQ(list.References.back()->Short, "Smith 1990");
    EXPECT_EQ(list.References.back()->Long, "Smith, J. (1990) Rivers.");
    ASSERT_EQ(list.ReferenceFields.size(), 1u);
    EXPECT_EQ(list.ReferenceFields[0]->ID, 5);
    EXPECT_EQ(list.ReferenceFields[0]->FieldName, "Stream Width");
    EXPECT_EQ(list.ReferenceFields[0]->ConstituentName, "");
}

TEST(ReferenceList, UpdateAndFindTakeTheFirstReferenceWithTheId)
{
    ReferenceList list = ListWithIds({2, 2});
    // With two references of ID 2, only the first is changed; an ID no reference has, such as 7,
    // changes nothing.
    list.UpdateReference(2, "new", "new long");
    list.UpdateReference(7, "none", "none");
    EXPECT_EQ(list.References[0]->Short, "new");
    EXPECT_EQ(list.References[0]->Long, "new long");
    EXPECT_EQ(list.References[1]->Short, "R2");
    EXPECT_EQ(list.FindReference(2), list.References[0].get());
    EXPECT_EQ(list.FindReference(7), nullptr);
}

TEST(ReferenceList, FieldLookupIgnoresCaseAndSkipsLinksToNoReference)
{
    ReferenceList list = ListWithIds({1, 2});
    // This link comes first and matches Decay Rate and Benzene. Since no reference 9 exists, the
    // lookup goes on to the link to 2, giving References[1].
    list.AddReferenceField(9, "Decay Rate", "Benzene");   // names no reference
    list.AddReferenceField(2, "Decay Rate", "Benzene");
    list.AddReferenceField(1, "Decay Rate", "Toluene");
    list.AddReferenceField(1, "Stream Width", "");

    // Field and constituent names both match without regard to case.
    EXPECT_EQ(list.FindReferenceForField("decay rate", "BENZENE"), list.References[1].get());
    EXPECT_EQ(list.ReferenceIdForField("Decay Rate", "Toluene"), 1);
    EXPECT_EQ(list.ReferenceIdForField("Stream width", ""), 1);
    // A project-wide link, whose constituent is empty, is not found when a constituent name is
    // asked for.
    EXPECT_EQ(list.FindReferenceForField("Stream Width", "Benzene"), nullptr);
    // When no link matches, the ID is 0.
    EXPECT_EQ(list.ReferenceIdForField("Flow Rate", ""), 0);
}

TEST(ReferenceList, DeletingAReferenceLeavesItsLinksUnfound)
{
    ReferenceList list = ListWithIds({1, 2});
    list.AddReferenceField(2, "Stream Width", "");
    // The link stays, now pointing at a reference that is gone. Deleting ID 8, which no reference
    // has, does nothing.
    list.DeleteReference(2);
    list.DeleteReference(8);

    ASSERT_EQ(list.References.size(), 1u);
    EXPECT_EQ(list.References[0]->ID, 1);
    ASSERT_EQ(list.ReferenceFields.size(), 1u);
    EXPECT_EQ(list.FindReferenceForField("Stream Width", ""), nullptr);
    // With only reference 1 left, the next ID falls back to 2.
    EXPECT_EQ(list.NextReferenceId(), 2);
}

TEST(ReferenceList, RemovingALinkRemovesOnlyTheFirstMatch)
{
    ReferenceList list = ListWithIds({1, 2});
    list.AddReferenceField(1, "Decay Rate", "Benzene");
    list.AddReferenceField(2, "Decay Rate", "Benzene");
    list.AddReferenceField(1, "Decay Rate", "Toluene");

    // Matching ignores case, and only the first matching link, the one to reference 1, is removed,
    // so the lookup now finds the link to 2. A removal that matches nothing leaves the list as it
    // was.
    list.RemoveReferenceField("DECAY RATE", "benzene");
    ASSERT_EQ(list.ReferenceFields.size(), 2u);
    EXPECT_EQ(list.ReferenceIdForField("Decay Rate", "Benzene"), 2);
    EXPECT_EQ(list.ReferenceIdForField("Decay Rate", "Toluene"), 1);

    list.RemoveReferenceField("Flow Rate", "");
    EXPECT_EQ(list.ReferenceFields.size(), 2u);
}

TEST(ReferenceList, RenamedEntryTakesItsLinksAndLeavesTheProjectWideOnes)
{
    ReferenceList list;
    list.AddReferenceField(1, "Decay Rate in Water Column Dissolved", "Benzene");
    list.AddReferenceField(2, "Molecular Weight", "BENZENE");
    list.AddReferenceField(3, "Molecular Weight", "Toluene");
    list.AddReferenceField(4, "Time Step", "");

    // The old constituent name is matched without regard to case, so both Benzene and BENZENE
    // become Benzol, while Toluene keeps its name.
    RenameEntryLinks(list, "benzene", "Benzol");
    EXPECT_EQ(list.ReferenceFields[0]->ConstituentName, "Benzol");
    EXPECT_EQ(list.ReferenceFields[1]->ConstituentName, "Benzol");
    EXPECT_EQ(list.ReferenceFields[2]->ConstituentName, "Toluene");

    // An entry without a name shares its key with the project-wide fields, whose links stay.
    RenameEntryLinks(list, "", "Upstream");
    EXPECT_EQ(list.ReferenceFields[3]->ConstituentName, "");
}
