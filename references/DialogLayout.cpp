/*
 * Sizes a dialog to the larger of its usual size and its sizer's need, and makes that need the
 * minimum size.
 */
#include "references/DialogLayout.h"

#include <algorithm>
#include <wx/dialog.h>
#include <wx/sizer.h>

void SizeAtLeast(wxDialog* dialog, const wxSize& usual)
{
    const wxSize needed = dialog->ClientToWindowSize(dialog->GetSizer()->GetMinSize());
    dialog->SetMinSize(needed);
    dialog->SetSize(wxSize(std::max(usual.x, needed.x), std::max(usual.y, needed.y)));
}
