#pragma once

// Running the toolkit's events from a test, which has no main loop of its own.

#include <wx/app.h>
#include <wx/time.h>
#include <wx/utils.h>

// Runs pending and idle events for about `ms` milliseconds.
inline void RunEvents(int ms)
{
    const wxLongLong end = wxGetLocalTimeMillis() + ms;
    do {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    } while (wxGetLocalTimeMillis() < end);
}

// Runs events until `condition` holds or about `seconds` have passed (long enough for a busy
// machine); whether it holds.
template <class Condition>
bool WaitFor(Condition condition, double seconds = 20)
{
    const wxLongLong deadline = wxGetLocalTimeMillis() + static_cast<long>(seconds * 1000);
    while (!condition()) {
        if (wxGetLocalTimeMillis() > deadline)
            return false;
        RunEvents(20);
    }
    return true;
}
