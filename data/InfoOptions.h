#pragma once

#include <cstdio>
#include <optional>

// "--help" and "--version", the two options both programs answer before they start a window or a
// run. Either counts only as the sole argument, so every other command line keeps its meaning;
// a project file really named "--help" is given as "./--help".

struct ProgramInfo {
    const char* Name;     // "rivomdl"
    const char* Version;  // "1.0.2"
    const char* Usage;    // the text "--help" shows
};

// When the command line asks for help or the version, writes the answer to `out` and returns the
// exit status: 0, or 1 when the text could not be written. Returns nothing otherwise.
std::optional<int> AnswerInfoOption(int argc, const char* const* argv, const ProgramInfo& info,
                                    std::FILE* out = stdout);
