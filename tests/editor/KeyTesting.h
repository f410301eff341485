#pragma once

// Keys pressed as a user presses them: real key events through the X server (XTest) to the
// window that holds the input focus, so that the toolkit's own focus handling and every key
// handler of the editor see them. No window manager runs under Xvfb: the test gives its frame
// the input focus itself.

#include <string>
#include <vector>
#include <wx/defs.h>
#include <wx/string.h>

#include "tests/support/EventLoop.h"

class wxWindow;

// Makes `control`'s frame the active window and gives `control` the keyboard focus; false when
// that did not happen within a few seconds.
bool FocusOn(wxWindow* control);

// Presses and releases a key (WXK_... or a character) with modifiers (wxMOD_...), then runs
// events until the key has reached the window. The frame of the last FocusOn takes the input
// focus back first when another window took it.
void SendKey(int key, int modifiers = wxMOD_NONE);
// Types the characters of `text` one by one.
void SendText(const wxString& text);

// The control below `top` that holds the keyboard focus, as the user sees it: the choice, grid
// or text box itself rather than an inner part of it; nullptr when the focus is elsewhere.
wxWindow* FocusedControl(wxWindow* top);

// Presses Tab (Shift+Tab when `backward`) and waits until the focus leaves the control that
// held it; returns the control that holds it then (nullptr when it left `top`).
wxWindow* TabFrom(wxWindow* top, bool backward = false);

// "wxTextCtrl 10025", "wxRadioButton 'Stream width and depth:'": a control as a failure
// message names it.
std::string Describe(const wxWindow* control);
std::string Describe(const std::vector<wxWindow*>& controls);

