/*
 * Splits a subcommand's words into positional words and options, checking each option against the
 * known list, and then reads option values as text, as numbers or as one of fixed choices. The
 * constructor does all the checking and stores the values of each option in the order they appear.
 * The accessors only look values up afterwards. They throw CommandError with status 2 when a value
 * cannot be read as asked. ParseNumber is shared by the two numeric accessors.
 */
#include "results/cli/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

// An empty list returned for options that were never given, so that Values can hand back a
// reference without adding an entry.
const std::vector<std::string> kNone;

// Joins the names as "--a, --b" for the message about an unknown option.
std::string KnownList(const std::vector<OptionSpec>& known)
{
    std::string list;
    for (const OptionSpec& spec : known)
        list += (list.empty() ? "--" : ", --") + std::string(spec.Name);
    return list;
}

}  // namespace

std::optional<double> ParseNumber(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    // Cleared so that an ERANGE left by an earlier call is not taken for this one.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // Refuses trailing text ("3x"), values out of range ("1e999") and an infinity or NaN written
    // out ("inf").
    if (*end != '\0' || errno == ERANGE || !std::isfinite(value))
        return std::nullopt;
    return value;
}

CommandLine::CommandLine(const std::vector<std::string>& words, const std::vector<OptionSpec>& known)
{
    bool optionsEnded = false;
    for (size_t k = 0; k < words.size(); ++k) {
        const std::string& word = words[k];
        // A word is an option only before the options end, and only when it starts with "--" and
        // has at least one more character. So "-x" is kept as a positional, and every bare "--"
        // ends the options and is dropped.
        if (optionsEnded || word.size() < 3 || word.compare(0, 2, "--") != 0) {
            if (word == "--")
                optionsEnded = true;
            else
                positionals_.push_back(word);
            continue;
        }
        const size_t equals = word.find('=');
        // "--width=5" gives the name "width"; "--animate" gives everything after the dashes.
        const std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const auto spec = std::find_if(known.begin(), known.end(),
                                       [&name](const OptionSpec& s) { return name == s.Name; });
        if (spec == known.end())
            throw CommandError(kAskedWrong, "unknown option --" + name + "; the options are " + KnownList(known));
        // A non-repeatable option given a second time is refused; a repeatable one collects every
        // value.
        if (values_.count(name) && !spec->Repeatable)
            throw CommandError(kAskedWrong, "--" + name + " is given twice");
        std::string value;
        // A flag stores an empty string, so that Has finds it.
        if (!spec->TakesValue) {
            if (equals != std::string::npos)
                throw CommandError(kAskedWrong, "--" + name + " takes no value");
        } else if (equals != std::string::npos) {
            value = word.substr(equals + 1);
        } else if (k + 1 < words.size()) {
            // The following word is taken as the value even when it starts with "--".
            value = words[++k];
        } else {
            throw CommandError(kAskedWrong, "--" + name + " needs a value");
        }
        values_[name].push_back(value);
    }
}

std::optional<std::string> CommandLine::Value(const std::string& name) const
{
    const auto found = values_.find(name);
    if (found == values_.end())
        return std::nullopt;
    // The last value given, which for a repeatable option is its last appearance.
    return found->second.back();
}

std::string CommandLine::Value(const std::string& name, const std::string& fallback) const
{
    return Value(name).value_or(fallback);
}

const std::vector<std::string>& CommandLine::Values(const std::string& name) const
{
    const auto found = values_.find(name);
    return found == values_.end() ? kNone : found->second;
}

std::optional<double> CommandLine::Number(const std::string& name) const
{
    const auto text = Value(name);
    if (!text)
        return std::nullopt;
    const auto number = ParseNumber(*text);
    if (!number)
        throw CommandError(kAskedWrong, "--" + name + " needs a number, not \"" + *text + "\"");
    return number;
}

std::vector<double> CommandLine::Numbers(const std::string& name) const
{
    std::vector<double> numbers;
    for (const std::string& text : Values(name)) {
        const auto number = ParseNumber(text);
        if (!number)
            throw CommandError(kAskedWrong, "--" + name + " needs a number, not \"" + text + "\"");
        numbers.push_back(*number);
    }
    return numbers;
}

std::string CommandLine::Choice(const std::string& name, const std::vector<std::string>& choices,
                                const std::string& fallback) const
{
    // The fallback is checked against the choices as well, so it must be one of them or an absent
    // option throws.
    const std::string value = Value(name, fallback);
    if (std::find(choices.begin(), choices.end(), value) != choices.end())
        return value;
    std::string list;
    for (const std::string& choice : choices)
        list += (list.empty() ? "" : ", ") + choice;
    throw CommandError(kAskedWrong, "--" + name + " " + value + " is not known; it is one of " + list);
}
