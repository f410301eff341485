#pragma once

#include <wx/string.h>

// What the time loop tells the outside world, and how it is asked to stop. The model program's
// worker implements it; tests implement it with a recorder. The engine never depends on threads.
class RunObserver {
public:
    virtual ~RunObserver() = default;

    // position and range: -1 for no change.
    virtual void NotifyProgress(int position, const wxString& text, int range) = 0;
    // Whether a step's progress text would be shown now; when not, the loop does not format it.
    virtual bool ProgressDue() { return true; }
    // One line for the error file.
    virtual void NotifyMessage(const wxString& text) = 0;
    // Asked once per time step, after the step has been recorded.
    virtual bool StopRequested() = 0;
};
