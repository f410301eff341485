#pragma once

#include <wx/dialog.h>

// What Rivo is, who made it, its version and the date of this build, beside Rivo's picture
// (stream.bmp in the program folder).
class wxAboutDlg : public wxDialog {
public:
    wxAboutDlg(wxWindow* parent, const wxString& dataVersion, const wxString& programFolder);
};

// The day this program was built, e.g. "13 December 2026".
wxString BuildDate();
