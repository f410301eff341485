#pragma once

#include <wx/app.h>

#include "model/ModelRun.h"

// The model program with its progress window: startup and exit routine of the run, the exit code
// as the main loop's result, and the last resort for an exception that escapes an event handler.
class wxBrelMdlApp : public wxApp {
public:
    bool OnInit() override;
    int OnRun() override;
    int OnExit() override;
    bool OnExceptionInMainLoop() override;

private:
    ModelRun run_;
};
