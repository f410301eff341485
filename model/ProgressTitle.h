#pragma once

#include <wx/string.h>

// The environment variable in which the editor names the project it runs, which may be a
// temporary copy under another name.
inline constexpr char kProjectNameVariable[] = "RIVO_PROJECT_NAME";

// The progress window's title: "Rivo - " and the project's name (the editor's name for it, or
// the file's name).
wxString ProgressTitle(const wxString& projectPath);
