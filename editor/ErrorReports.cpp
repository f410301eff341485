/*
 * Routes failures to the user through the wx error log or a message box. A unit-conversion
 * exception from an event handler is caught and logged, so the program goes on.
 */
#include "editor/ErrorReports.h"

#include <wx/log.h>
#include <wx/msgdlg.h>

#include "data/ModelData.h"
#include "data/UnitsException.h"

void ReportUnitsError(const wxUnitsException& error)
{
    wxLogError("A unit conversion error occurred while converting %s to %s.", error.From, error.To);
}

void RunGuardedAgainstUnitsErrors(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const wxUnitsException& error) {
        ReportUnitsError(error);
    }
}

void InstallValidationMessageBox()
{
    SetValidationMessageHook([](const wxString& message) {
        wxMessageBox(message, "Invalid Input Parameter", wxOK | wxICON_ERROR);
    });
}

void ReportUnhandledException()
{
    wxLogError("Unhandled exception caught, program will terminate.");
    // Shown at once, because the program ends before the log would be flushed on its own.
    wxLog::FlushActive();
}

void ReportFatalException()
{
    wxLogError("Fatal exception occurred, program will terminate.");
    wxLog::FlushActive();
}

wxString ShortenedForMessage(const wxString& text)
{
    constexpr size_t kLongest = 160;
    constexpr size_t kEachEnd = 78;
    if (text.length() <= kLongest)
        return text;
    // Example: a 200-character name keeps its first 78 and last 78 characters, which gives 159
    // characters with the dots.
    return text.Left(kEachEnd) + "..." + text.Right(kEachEnd);
}
