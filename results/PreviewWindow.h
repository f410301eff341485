#pragma once

#include <wx/cmndata.h>
#include <wx/string.h>

class wxPrintout;
class wxWindow;

// Opens the print preview `title` for the two printouts (one shown, one printed), which it
// takes over, and returns when the user has closed it (its Close button, Escape or the close
// box). While it is open it alone takes input: the windows below it, often modal themselves,
// wait for it. Without a usable preview it says so and deletes them.
void ShowPrintPreview(wxWindow* parent, const wxString& title, wxPrintout* shown,
                      wxPrintout* printed, wxPrintDialogData& data);
