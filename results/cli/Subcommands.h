#pragma once

#include <string>
#include <vector>

// Each subcommand of rivoresults takes the words after its name and returns the exit status;
// "--help" prints its usage.
int RunTableCommand(const std::vector<std::string>& words);
int RunPlotCommand(const std::vector<std::string>& words);
int RunNetcdfCommand(const std::vector<std::string>& words);
int RunInfoCommand(const std::vector<std::string>& words);

// Whether `words` ask for help; prints `usage` when they do.
bool AnswerHelp(const std::vector<std::string>& words, const char* usage);
