#pragma once

#include <wx/dialog.h>

// The references dialogs resize, so that their lists and long texts can be read whole, and close
// by their close box as by Cancel.
constexpr long kResizableDialog = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER;

// Gives a dialog its usual size, or more where its controls need more room (larger fonts, long
// labels), so nothing is cut off; nor can the user make it smaller than its controls need.
void SizeAtLeast(wxDialog* dialog, const wxSize& usual);
