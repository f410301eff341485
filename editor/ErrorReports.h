#pragma once

#include <functional>
#include <wx/string.h>

class wxUnitsException;

// Reports that reach the user through the error log (a message box in the interactive modes).

// Reports a failed unit conversion through the error log:
// "A unit conversion error occurred while converting <from> to <to>."
void ReportUnitsError(const wxUnitsException& error);

// Runs an event handler; a failed unit conversion inside it is reported and the program goes on.
void RunGuardedAgainstUnitsErrors(const std::function<void()>& handler);

// Shows a failed interactive validation in the message box "Invalid Input Parameter".
void InstallValidationMessageBox();

// The last resorts: an exception that left the main loop, and a fatal signal.
void ReportUnhandledException();
void ReportFatalException();

// A name of the user's (a file name) as a message quotes it: at most 160 characters, the middle
// left out, so that the message box fits on the screen.
wxString ShortenedForMessage(const wxString& text);
