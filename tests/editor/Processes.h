#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

// Real `rivoui` processes: each test gives them a home (settings store, single-instance lock)
// and a runtime folder (hand-over socket) of its own.
ProcessOptions EditorEnvironment(const TempDir& home, const std::string& workingDir = {});
std::string RivouiPath();

// Titles of the windows of one process on the display (tests run side by side on one display).
std::vector<std::string> WindowTitles(pid_t pid);
// Waits until the process has a window with exactly this title.
bool WaitForWindow(pid_t pid, const std::string& title, double seconds = 30);

// A copy of the fixture project "creek.st1" under `name` in `folder`; returns its path.
std::string CopyCreekProject(const TempDir& folder, const std::string& name);
