#pragma once

#include <wx/gdicmn.h>

class wxDialog;

// Gives a dialog its usual size, or more where its controls need more room (larger fonts, long
// labels), so nothing is cut off.
void SizeAtLeast(wxDialog* dialog, const wxSize& usual);
