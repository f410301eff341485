#pragma once

#include <memory>
#include <string>

#include "data/ModelData.h"

class CommandLine;

// A results file read for a subcommand, with the project whose constituents give the partition
// coefficients and whose usage locations label the plots: the one named by --project, else the
// project file beside the results (same name, ".st1") when there is one.
struct ResultsSource {
    std::unique_ptr<ModelData> Project;
    std::string ResultsPath;
    std::string ProjectPath;  // empty when no project was found
};

// Reads the file named by the first positional word and, `withProject`, its project. A missing,
// unreadable or damaged file, or a project that cannot be read, throws CommandError with status 2.
ResultsSource ReadResultsSource(const CommandLine& line, bool withProject = true);

// Fails with status 2 unless exactly `count` positional words were given.
void RequirePositionals(const CommandLine& line, size_t count, const std::string& usage);
