#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxConfigBase;
class wxTopLevelWindow;

// The sizes of the editor's resizable windows, kept in the user's settings between sessions
// under "<name>Width", "<name>Height" and, for the main window, "<name>Maximized".

// The kept size; wxDefaultSize when none is kept.
wxSize ReadWindowSize(const wxConfigBase& settings, const wxString& name);
void WriteWindowSize(wxConfigBase& settings, const wxString& name, const wxSize& size);

// `wanted` brought within the window's minimum and the work area of the screen that shows it.
wxSize FitToScreen(const wxTopLevelWindow& window, const wxSize& wanted);

// Gives the window its kept size (and maximised state), or `fallback` when none is kept.
void RestoreWindowSize(wxTopLevelWindow& window, const wxString& name, const wxSize& fallback);
// Keeps the window's size; a maximised window keeps the size it comes back to when restored.
void SaveWindowSize(const wxTopLevelWindow& window, const wxString& name);

// For windows that keep their own size: the kept size within the main screen's work area
// (wxDefaultSize when none is kept), and keeping a size.
wxSize KeptWindowSize(const wxString& name);
void KeepWindowSize(const wxString& name, const wxSize& size);
