#pragma once

#include <memory>

#include "data/UnitFields.h"
#include "editor/FieldRow.h"

// The field row of a real member of `record`, with the unit label and choices the data
// library's table gives it (none where it has no units).
template <class Record>
std::unique_ptr<FieldRow> RecordFieldRow(wxWindow* page, const FieldSpec& spec, Record& record,
                                         double Record::*value)
{
    return std::make_unique<FieldRow>(page, spec, &(record.*value), UnitLabelOf(record, value),
                                      UnitChoicesOf(value));
}
