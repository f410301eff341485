#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A failure that ends a subcommand with a message on the error output and an exit status: 2 when
// what was asked does not fit the file or the options, 1 when the system failed (a program that
// would not run, a file that could not be written).
struct CommandError : std::runtime_error {
    CommandError(int status, const std::string& message) : std::runtime_error(message), Status(status) {}
    int Status;
};

inline constexpr int kAskedWrong = 2;
inline constexpr int kSystemFailed = 1;

// An option a subcommand knows: "--name VALUE" (or "--name=VALUE"), or a flag "--name".
struct OptionSpec {
    const char* Name;
    bool TakesValue = true;
    bool Repeatable = false;
};

// The words after the subcommand, checked against the options it knows. Unknown options, missing
// values and repeated single options throw CommandError with status 2.
class CommandLine {
public:
    CommandLine(const std::vector<std::string>& words, const std::vector<OptionSpec>& known);

    const std::vector<std::string>& Positionals() const { return positionals_; }
    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    std::optional<std::string> Value(const std::string& name) const;
    std::string Value(const std::string& name, const std::string& fallback) const;
    const std::vector<std::string>& Values(const std::string& name) const;

    // The value as a number; a text that is no number throws CommandError naming the option.
    std::optional<double> Number(const std::string& name) const;
    std::vector<double> Numbers(const std::string& name) const;
    // The value, which must be one of `choices`.
    std::string Choice(const std::string& name, const std::vector<std::string>& choices,
                       const std::string& fallback) const;

private:
    std::vector<std::string> positionals_;
    std::map<std::string, std::vector<std::string>> values_;
};

// A number written in full (no trailing text); none when the text is no number.
std::optional<double> ParseNumber(const std::string& text);
