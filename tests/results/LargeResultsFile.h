#pragma once

#include <wx/string.h>

#include "bench/LargeRun.h"

// Writes the benchmarks' large run's results beside `projectPath` through the program's own
// writer.
void WriteLargeResults(const wxString& projectPath);
