#pragma once

#include <wx/cmndata.h>

class wxPrintout;
class wxWindow;

// Opens "Demo Print Preview" for the two printouts (one shown, one printed), which it takes over.
// The preview keeps `parent` disabled while it is open: its printouts read what the parent shows.
// Without a usable preview it says so and deletes them.
void ShowPrintPreview(wxWindow* parent, wxPrintout* shown, wxPrintout* printed,
                     wxPrintDialogData& data);
