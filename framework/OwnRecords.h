#pragma once

#include <vector>
#include <wx/string.h>

class FrameworkSection;
class ModelData;
class ReferenceList;

// The module's own records: the project's inputs as framework records, read on import and
// written back on save. The water loading, the constituent loadings and OtherParameter are not
// among them.

// Reads the own section into a new, empty project and its references.
void ReadOwnRecords(const FrameworkSection& section, ModelData& project, ReferenceList& references);

// The own records of the project, one line each, in the order the framework expects.
std::vector<wxString> OwnRecordLines(const ModelData& project, const ReferenceList& references);

// One record line: key, 1, item, sub-item, 0, 0, 0, reference ID, unit, unit, value (the value
// as it is to stand in the file, quoted already when it is a text).
wxString RecordLine(const wxString& key, int item, int referenceId, const wxString& units,
                    const wxString& value, int subItem = 0);
