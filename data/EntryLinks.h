#pragma once

#include <wx/string.h>

class ReferenceList;

// The reference links of the entry (constituent or usage location) `oldName`, letter case
// ignored, follow it to `newName`. Links with an empty entry name belong to project-wide fields
// and never follow an entry.
void RenameEntryLinks(ReferenceList& references, const wxString& oldName, const wxString& newName);
