/*
 * Builds the texts shown when a run of the model program ends and decides whether a run also earns
 * a message box on top of the status-bar line.
 */
#include "editor/RunFeedback.h"

#include <algorithm>
#include <cmath>
#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "editor/MainWindow.h"
#include "editor/ModelProgram.h"
#include "editor/Settings.h"

wxString RunProjectName(const wxString& projectFile)
{
    return projectFile.empty() ? wxString("New Project") : wxFileName(projectFile).GetFullName();
}

wxString RunDurationText(double seconds)
{
    // Negatives are clamped to 0 before rounding to whole seconds, so 59.6 gives "1 min 0 s" and
    // 125.4 gives "2 min 5 s".
    const long whole = std::lround(std::max(0.0, seconds));
    if (whole < 60)
        return wxString::Format("%ld s", whole);
    if (whole < 3600)
        return wxString::Format("%ld min %ld s", whole / 60, whole % 60);
    // Above an hour the seconds are dropped: 3790 gives 3790 / 3600 = 1 h and 190 / 60 = 3 min.
    return wxString::Format("%ld h %ld min", whole / 3600, whole % 3600 / 60);
}

wxString RunStatusLine(const wxString& projectName, int exitCode, double seconds)
{
    switch (exitCode) {
    case kModelSucceeded:
        return wxString::Format("Run of %s finished in %s; its results are ready (F6).", projectName,
                                RunDurationText(seconds));
    case kModelCancelled:
        return wxString::Format("Run of %s cancelled after %s.", projectName,
                                RunDurationText(seconds));
    // Any exit code other than success or cancel reads as a failure.
    default:
        return wxString::Format("Run of %s failed after %s.", projectName, RunDurationText(seconds));
    }
}

double LongRunSeconds(const wxConfigBase& settings)
{
    return settings.ReadDouble("LongRunNotice", 30.0);
}

void AnnounceRunEnd(MainWindow& window, const wxString& projectName, int exitCode, double seconds)
{
    window.SetStatus(RunStatusLine(projectName, exitCode, seconds));
    // The settings are opened on each call. A failed or cancelled run, or a run shorter than the
    // threshold, ends with the status line only.
    if (exitCode != kModelSucceeded || seconds < LongRunSeconds(*OpenSettings()))
        return;
    wxMessageBox(wxString::Format("The run of %s finished after %s.", projectName,
                                  RunDurationText(seconds)),
                 kAppName, wxOK | wxICON_INFORMATION, &window.Window());
}

void ReportCancelledRun(wxWindow* parent)
{
    wxMessageBox("Model execution cancelled by the user.", kAppName, wxOK | wxICON_INFORMATION,
                 parent);
}
