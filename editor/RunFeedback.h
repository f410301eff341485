#pragma once

#include <wx/string.h>

class MainWindow;
class wxConfigBase;
class wxWindow;

// What the user learns around a run of the model program: the project's name in the progress
// window, a status-bar line at the end, a notice after a long run, and a cancel told as news
// rather than as an error.

// The project as a run names it: its file's name, or "New Project" for one never saved.
wxString RunProjectName(const wxString& projectFile);

// "45 s", "2 min 5 s", "1 h 3 min".
wxString RunDurationText(double seconds);

// The status-bar line after a run ended with `exitCode` (ModelExit) after `seconds`.
wxString RunStatusLine(const wxString& projectName, int exitCode, double seconds);

// Successful runs that take at least this many seconds also end with a notice (settings key
// "LongRunNotice", 30 when not set).
double LongRunSeconds(const wxConfigBase& settings);

// Writes the status line into the main window and, after a long successful run, shows a short
// notice.
void AnnounceRunEnd(MainWindow& window, const wxString& projectName, int exitCode, double seconds);

// "Model execution cancelled by the user." as information over `parent`.
void ReportCancelledRun(wxWindow* parent);
