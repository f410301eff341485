#pragma once

#include <string>
#include <vector>

#include "tests/support/Process.h"

// The results of MakeViewedProject written as a real results file "viewed.ac2" in `folder`, with
// its project "viewed.st1" beside it, plus a second constituent "Toluene" (water 2 (t + i), bed
// 20 (t + i)) that the project does not know. Returns the results file's path.
std::string WriteViewedFiles(const std::string& folder);

// Runs the real rivoresults with `arguments`.
ProcessResult RunResultsCommand(const std::vector<std::string>& arguments, const ProcessOptions& options = {});
