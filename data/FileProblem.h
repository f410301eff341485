#pragma once

#include <wx/string.h>

// Why the file at `path` cannot be opened for reading, in the system's words ("No such file or
// directory", "Is a directory", "Permission denied"); empty when it can.
wxString FileOpenProblem(const wxString& path);
