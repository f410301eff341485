/*
 * Stores and restores the sizes of top-level windows in the user's settings: one Width/Height pair
 * per name, plus a Maximized flag for windows that use RestoreWindowSize and SaveWindowSize.
 * Reading turns absent or out-of-range values into wxDefaultSize, and each restored size is
 * clamped to the screen before use.
 */
#include "editor/WindowGeometry.h"

#include <algorithm>
#include <wx/confbase.h>
#include <wx/toplevel.h>

#include "editor/Settings.h"
#include "results/ScreenRoom.h"

wxSize ReadWindowSize(const wxConfigBase& settings, const wxString& name)
{
    const long width = settings.ReadLong(name + "Width", 0);
    const long height = settings.ReadLong(name + "Height", 0);
    // Zero means nothing is stored; sizes above 100000 are rejected too, so the int casts below
    // cannot overflow.
    if (width <= 0 || height <= 0 || width > 100000 || height > 100000)
        return wxDefaultSize;
    return wxSize(static_cast<int>(width), static_cast<int>(height));
}

void WriteWindowSize(wxConfigBase& settings, const wxString& name, const wxSize& size)
{
    settings.Write(name + "Width", static_cast<long>(size.x));
    settings.Write(name + "Height", static_cast<long>(size.y));
}

wxSize FitToScreen(const wxTopLevelWindow& window, const wxSize& wanted)
{
    const wxRect area = WorkAreaOf(&window);
    const wxSize minimum = window.GetMinSize();
    // The minimum wins over the work area: wanting 2000x1500 on a 1920x1040 area with a minimum of
    // 800x600 gives 1920x1040.
    return wxSize(std::max(minimum.x, std::min(wanted.x, area.width)),
                  std::max(minimum.y, std::min(wanted.y, area.height)));
}

void RestoreWindowSize(wxTopLevelWindow& window, const wxString& name, const wxSize& fallback)
{
    const auto settings = OpenSettings();
    const wxSize kept = ReadWindowSize(*settings, name);
    // The size is set before maximising, so un-maximising returns to it.
    window.SetSize(FitToScreen(window, kept == wxDefaultSize ? fallback : kept));
    if (settings->ReadBool(name + "Maximized", false))
        window.Maximize();
}

void SaveWindowSize(const wxTopLevelWindow& window, const wxString& name)
{
    const auto settings = OpenSettings();
    const bool maximized = window.IsMaximized();
    settings->Write(name + "Maximized", maximized);
    // A maximised or minimised size is not stored, so the last normal size stays for the next
    // restore.
    if (!maximized && !window.IsIconized())
        WriteWindowSize(*settings, name, window.GetSize());
}

wxSize KeptWindowSize(const wxString& name)
{
    const wxSize kept = ReadWindowSize(*OpenSettings(), name);
    if (kept == wxDefaultSize)
        return kept;
    wxSize size = kept;
    // Shrinks only to the main display's work area; no window minimum applies here.
    size.DecTo(wxGetClientDisplayRect().GetSize());
    return size;
}

void KeepWindowSize(const wxString& name, const wxSize& size)
{
    WriteWindowSize(*OpenSettings(), name, size);
}
