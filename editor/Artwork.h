#pragma once

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/iconbndl.h>

class wxImageList;

// Small pictures of the editor: menu icons from the art provider, and pictures drawn here so
// that they look the same whatever icon theme the desktop has.

wxBitmap MenuIcon(const wxArtID& id);
// The picture of entry `number` (1 to 10) of the recent-file list.
wxBitmap RecentFileIcon(int number);
// The five page icons of the model book, 24 x 24.
wxImageList* CreatePageIcons();
// The icon of the main window.
wxIconBundle ProgramIcons();
