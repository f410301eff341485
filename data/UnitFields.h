#pragma once

#include <span>
#include <wx/arrstr.h>
#include <wx/string.h>

#include "data/ModelData.h"

// The values of a project that carry a unit label: the member holding the label and the labels
// it accepts. The input pages build their fields' unit choices from this table and the scripting
// core checks labels against it, so both accept the same labels for the same member. (The
// loading and sedimentation grids offer shorter lists of their own, see UnitLists.h.)
template <class Record>
struct UnitField {
    const char* valueName;  // the value's element name; null for the label of a series' times
    double Record::*value;  // null where no page field edits it (table columns, series, floats)
    const char* labelName;  // the label's element name
    wxString Record::*label;
    wxArrayString (*accepted)();
};

// The table of each kind of record, in project file order.
template <class Record>
std::span<const UnitField<Record>> UnitFields();
template <>
std::span<const UnitField<ModelData>> UnitFields<ModelData>();
template <>
std::span<const UnitField<Constituent>> UnitFields<Constituent>();
template <>
std::span<const UnitField<UsageLocation>> UnitFields<UsageLocation>();

// The entry of the value `value`; null when it has no unit label.
template <class Record>
const UnitField<Record>* UnitFieldOf(double Record::*value)
{
    for (const UnitField<Record>& field : UnitFields<Record>()) {
        if (field.value && field.value == value)
            return &field;
    }
    return nullptr;
}

// The member of `record` holding the unit label of `value`; null when it has none.
template <class Record>
wxString* UnitLabelOf(Record& record, double Record::*value)
{
    const UnitField<Record>* field = UnitFieldOf(value);
    return field ? &(record.*field->label) : nullptr;
}

// The labels `value` accepts; empty when it has no unit label.
template <class Record>
wxArrayString UnitChoicesOf(double Record::*value)
{
    const UnitField<Record>* field = UnitFieldOf(value);
    return field ? field->accepted() : wxArrayString();
}
