#pragma once

#include <memory>
#include <wx/confbase.h>

// The application name: the settings store's name and the first part of window titles.
inline const char* const kAppName = "Rivo";

// The per-user settings store "Rivo" (no vendor); the machine-wide file serves as a fallback when
// reading. Changes are written when the returned object is destroyed.
std::unique_ptr<wxConfigBase> OpenSettings();

// How a run treats a project with unsaved changes; at most one is chosen by the user.
struct ExecutionOptions {
    bool SaveOnRun = false;    // save the project to its own file
    bool TempOnRun = false;    // save a temporary copy and run that
    bool PromptOnRun = true;   // ask each time
};

// Reads the options; when none is set, asking is chosen.
ExecutionOptions ReadExecutionOptions(wxConfigBase& settings);
void WriteExecutionOptions(wxConfigBase& settings, const ExecutionOptions& options);

// The installation's default solids balance type (0 when not set).
int ReadDefaultSolidsBalanceType(wxConfigBase& settings);
