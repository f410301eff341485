// The table of values with unit labels: each entry names the members the project file gives
// those names, and a new project's labels are among the labels each entry accepts.

#include <gtest/gtest.h>
#include <map>
#include <string>

#include "data/ModelData.h"
#include "data/ProjectFields.h"
#include "data/UnitFields.h"

namespace {

using Addresses = std::map<std::string, const void*>;

// For each UnitFields entry, looks up the member that the project-file field functions report
// under labelName, and under valueName when the entry has a value. Comparing addresses proves they
// are the same members, not just equal values.
template <class Record>
void ExpectNamesMatchMembers(Record& record, const Addresses& byName)
{
    size_t matched = 0;
    for (const UnitField<Record>& field : UnitFields<Record>()) {
        const auto label = byName.find(field.labelName);
        if (label == byName.end())
            continue;  // a loading series' label, which the section lists do not carry
        ++matched;
        EXPECT_EQ(label->second, &(record.*field.label)) << field.labelName;
        // Entries without a value pointer check only their label.
        if (field.value) {
            ASSERT_TRUE(byName.count(field.valueName)) << field.valueName;
            EXPECT_EQ(byName.at(field.valueName), &(record.*field.value)) << field.valueName;
        }
    }
    EXPECT_GT(matched, 0u);
}

// A default-built record's label must be in the entry's accepted list. Index with false compares
// ignoring case.
template <class Record>
void ExpectLabelsAccepted(Record& record)
{
    for (const UnitField<Record>& field : UnitFields<Record>()) {
        const wxString label = record.*field.label;
        EXPECT_NE(field.accepted().Index(label, false), wxNOT_FOUND)
            << field.labelName << " = " << label;
    }
}

}  // namespace

TEST(UnitFields, EntriesNameTheMembersOfTheProjectFile)
{
    ModelData project;
    Addresses projectNames;
    // Keeps the address of each member under the name the field function gives it.
    auto record = [&](const char* name, const auto& member) { projectNames[name] = &member; };
    ModelParameterFields(project, record);
    WaterColumnFields(project, record);
    // Velocity tables pass the label and its list of values under separate names. The unnamed
    // argument is not used.
    VelocityTables(project, [&](const char* labelName, const wxString& label, const char* listName,
                                const char*, const std::vector<double>& values) {
        projectNames[labelName] = &label;
        projectNames[listName] = &values;
    });
    ExpectNamesMatchMembers(project, projectNames);

    Constituent constituent;
    Addresses constituentNames;
    ConstituentPropertyFields(constituent, [&](const char* name, const auto& member) {
        constituentNames[name] = &member;
    });
    ExpectNamesMatchMembers(constituent, constituentNames);

    UsageLocation location;
    Addresses locationNames;
    UsageLocationFields(location, [&](const char* name, const auto& member) {
        locationNames[name] = &member;
    });
    ExpectNamesMatchMembers(location, locationNames);
}

TEST(UnitFields, NewRecordsCarryAcceptedLabels)
{
    ModelData project;
    Constituent constituent;
    UsageLocation location;
    ExpectLabelsAccepted(project);
    ExpectLabelsAccepted(constituent);
    ExpectLabelsAccepted(location);
}

TEST(UnitFields, LookupByValueFindsItsLabelOrNone)
{
    ModelData project;
    // UnitLabelOf maps a value member to the label member of the same record, and gives null for a
    // member without units. For porosity, UnitChoicesOf is also empty.
    EXPECT_EQ(UnitLabelOf(project, &ModelData::TimeStep), &project.TimeStepUnits);
    EXPECT_EQ(UnitLabelOf(project, &ModelData::SedimentPorosity), nullptr);
    EXPECT_TRUE(UnitChoicesOf(&ModelData::SedimentPorosity).empty());
    EXPECT_EQ(UnitChoicesOf(&Constituent::DecayRateInWaterDissolved).front(), "/s");
}
