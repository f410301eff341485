/*
 * Spots texts that fail to read as numbers only because they use a comma as decimal separator. The
 * hint goes into the box's tool tip and into field 0 of its frame's status bar.
 */
#include "editor/DecimalCommaHint.h"

#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "editor/FieldRow.h"

namespace {

const char* const kUsePoint = "Not a number: use a point as decimal separator.";

// Does nothing outside a frame with a status bar. An empty hint clears field 0 only while it still
// shows this hint, so other status messages stay.
void ShowInStatusBar(wxWindow* control, const wxString& hint)
{
    auto* frame = dynamic_cast<wxFrame*>(wxGetTopLevelParent(control));
    wxStatusBar* bar = frame ? frame->GetStatusBar() : nullptr;
    if (!bar)
        return;
    if (!hint.empty())
        bar->SetStatusText(hint, 0);
    else if (bar->GetStatusText(0) == kUsePoint)
        bar->SetStatusText(wxString(), 0);
}

}  // namespace

wxString DecimalCommaHint(const wxString& text)
{
    // No hint for a text without a comma, or for one that ReadsAsShown already accepts with its
    // comma.
    if (!text.Contains(",") || ReadsAsShown(text, false))
        return wxString();
    wxString pointed = text;
    // Every comma becomes a point: "1,5" becomes "1.5", and "1,2,3" becomes "1.2.3", which gets
    // the hint only if ReadsAsShown accepts it.
    pointed.Replace(",", ".");
    return ReadsAsShown(pointed, false) ? wxString(kUsePoint) : wxString();
}

void ExplainDecimalComma(wxTextCtrl* box, const wxString& toolTip)
{
    // A disabled box gets no hint. The tool tip is rebuilt on each call, so a fixed text gets the
    // plain tool tip back.
    const wxString hint = box->IsEnabled() ? DecimalCommaHint(box->GetValue()) : wxString();
    box->SetToolTip(hint.empty() ? toolTip : hint + "\n\n" + toolTip);
    if (box->HasFocus())
        ShowInStatusBar(box, hint);
}

void ExplainDecimalCommaInStatusBar(wxWindow* control, const wxString& text)
{
    ShowInStatusBar(control, DecimalCommaHint(text));
}
