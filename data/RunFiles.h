#pragma once

#include <wx/string.h>

// Files that one run of the model program leaves beside its project, named after it, so that runs
// of different projects, at the same time or one after the other, never share one.

// The messages of a failed run: same folder and name as the project, extension ".ste".
wxString ErrorFileOf(const wxString& projectPath);
