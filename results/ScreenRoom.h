#pragma once

#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

// The work area of the screen that shows the window, or its parent's before it is shown.
wxRect WorkAreaOf(const wxWindow* window);

// A window taller than `area` takes the difference from `flexible`, the control whose sizer row
// grows, down to `floorHeight`, so that every other control stays in reach on a small screen.
void ShrinkIntoArea(wxTopLevelWindow* window, wxWindow* flexible, int floorHeight,
                    const wxRect& area);

// Moves the window, as little as it can, so that it lies inside `area` (its top-left corner
// first when it is larger).
void MoveIntoArea(wxTopLevelWindow* window, const wxRect& area);
