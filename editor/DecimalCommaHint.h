#pragma once

#include <wx/string.h>

class wxTextCtrl;
class wxWindow;

// Why a text that would be a number with a decimal point ("1,5") is not one; empty for any other
// text, which is a number or plainly not one.
wxString DecimalCommaHint(const wxString& text);

// Puts that hint before the box's own tool tip while the box shows such a text, and in the
// status bar of its frame while the box has the focus; takes it away again once the text is
// fixed. Other status texts stay.
void ExplainDecimalComma(wxTextCtrl* box, const wxString& toolTip);

// The status-bar part alone, for a text just stored from `control` (a grid cell).
void ExplainDecimalCommaInStatusBar(wxWindow* control, const wxString& text);
