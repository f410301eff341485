#pragma once

#include <wx/string.h>

class ReferenceList;

// The framework's references file (base path + ".ref"): a header line, then one line per
// reference: ID, short citation, long citation.

// Appends the references of the file, each with its own ID; lines without exactly three fields,
// or with a quote that is not closed, are passed over. Throws FrameworkFileError when the file is
// not a text file.
void ReadReferencesFile(const wxString& path, ReferenceList& references);

// Writes the file through a temporary file; false with `problem` set when it fails.
bool WriteReferencesFile(const wxString& path, const ReferenceList& references, wxString* problem);
