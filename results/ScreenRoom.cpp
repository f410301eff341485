/*
 * Fits a top-level window onto the screen's work area, shrinking one flexible control first and
 * then moving the window.
 */
#include "results/ScreenRoom.h"

#include <algorithm>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

wxRect WorkAreaOf(const wxWindow* window)
{
    int display = wxDisplay::GetFromWindow(window);
    if (display == wxNOT_FOUND && window->GetParent())
        display = wxDisplay::GetFromWindow(window->GetParent());
    // With no display found for the window or its parent, the first display is used.
    return wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
}

void ShrinkIntoArea(wxTopLevelWindow* window, wxWindow* flexible, int floorHeight,
                    const wxRect& area)
{
    const int overflow = window->GetSize().y - area.height;
    const wxSize flexibleMinimum = flexible->GetMinSize();
    if (overflow <= 0 || flexibleMinimum.y <= floorHeight)
        return;
    // A window 900 high in a 768-high area has an overflow of 132: a minimum height of 400 becomes
    // 268, never below floorHeight.
    flexible->SetMinSize(wxSize(flexibleMinimum.x, std::max(floorHeight, flexibleMinimum.y - overflow)));
    window->GetSizer()->SetSizeHints(window);
    window->Fit();
}

void MoveIntoArea(wxTopLevelWindow* window, const wxRect& area)
{
    const wxRect rect = window->GetRect();
    const int x = std::max(area.x, std::min(rect.x, area.GetRight() + 1 - rect.width));
    const int y = std::max(area.y, std::min(rect.y, area.GetBottom() + 1 - rect.height));
    if (x != rect.x || y != rect.y)
        window->Move(x, y);
}
