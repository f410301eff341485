#pragma once

#include <wx/string.h>

// The folder that holds the running executable, without trailing separator. Read-only data
// (conversion table, help book, pictures) is found there.
wxString ProgramFolder();

// Where both programs keep the files they write for each other (error file, temporary run
// files, plot work folder): the program folder when it is writable, as in a build tree;
// otherwise the per-user data folder "$XDG_DATA_HOME/Rivo" (default ~/.local/share/Rivo),
// created on demand.
wxString WritableFolder();
