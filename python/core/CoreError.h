#pragma once

#include <string>
#include <vector>

// A failure the package reports as one of its exceptions: `kind` names the exception class of
// rivo.errors ("ProjectFileError", "ValidationError", "RunError", "UnitError", "NameError"),
// `messages` are the texts the model program would write for it, one per line.
struct CoreError {
    std::string kind;
    std::vector<std::string> messages;
};
