#pragma once

#include <vector>

#include "results/cli/CommandLine.h"
#include "results/core/ResultsSelection.h"

struct ModelResults;

// The options that choose values, shared by "table" and "plot".
std::vector<OptionSpec> SelectionOptionSpecs();

// The selection named by --constituent, --medium, --basis and --units, as the results form would
// take it; throws CommandError (status 2) naming what was asked and what exists.
ResolvedSelection SelectionFromOptions(const CommandLine& line, const ModelResults& results);
