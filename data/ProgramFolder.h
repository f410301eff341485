#pragma once

#include <wx/string.h>

// Where the two programs find themselves, their shipped data and the folder they write to. They
// run in one of two layouts:
// - a program folder that also holds the shipped data, as a build tree's bin/ folder or a copy of
//   it: data is read there, and files are written there while it is writable;
// - an installation: the programs in <prefix>/bin, the data in <prefix>/share/rivo. Nothing is
//   ever written below the prefix, even when it is writable; writes go to the per-user folder.
// Both programs of one installation share the program folder, so each finds the other there.

// The folder that holds the running executable, without trailing separator.
wxString ProgramFolder();

// The read-only data folder (conversion table, help book, pictures) of a program folder: the
// program folder itself when it holds the conversion table, else the installation's
// "<prefix>/share/rivo" when that holds it, else the program folder.
wxString DataFolderOf(const wxString& programFolder);
wxString DataFolder();
// A shipped read-only file, e.g. DataFile("help.htb").
wxString DataFile(const wxString& name);

// Where both programs keep the files they write for each other (error file, temporary run
// files, plot work folder): the program folder when it holds the data and is writable; otherwise
// the per-user data folder "$XDG_DATA_HOME/Rivo" (default ~/.local/share/Rivo), created on demand.
wxString WritableFolderOf(const wxString& programFolder);
wxString WritableFolder();
