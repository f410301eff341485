/*
 * Turns the selection options into a ResolvedSelection checked against the results; a missing or
 * unmatched name throws CommandError with status kAskedWrong.
 */
#include "results/cli/SelectionOptions.h"

#include "data/ModelResults.h"

std::vector<OptionSpec> SelectionOptionSpecs()
{
    return {{"constituent"}, {"medium"}, {"basis"}, {"units"}, {"project"}};
}

ResolvedSelection SelectionFromOptions(const CommandLine& line, const ModelResults& results)
{
    NamedSelection named;
    const auto constituent = line.Value("constituent");
    // Without --constituent, the error lists every constituent name in the results, each quoted,
    // and adds "Suspended Solids".
    if (!constituent) {
        std::string names;
        for (const auto& result : results.ConstituentResults)
            names += (names.empty() ? "\"" : ", \"") + result->ConstituentName.utf8_string() + "\"";
        throw CommandError(kAskedWrong, "--constituent is needed; the results hold " +
                                            (names.empty() ? std::string("no constituents") : names) +
                                            " and \"Suspended Solids\"");
    }
    named.Constituent = wxString::FromUTF8(*constituent);
    named.Medium = wxString::FromUTF8(line.Value("medium", "water"));
    named.Basis = wxString::FromUTF8(line.Value("basis", "total"));
    // The form shows sediment per kilogram unless dissolved values are asked for.
    const bool perKilogram = named.Medium.IsSameAs("sediment", false) && named.Basis.IsSameAs("total", false);
    // The comparison ignores case. Example: --medium Sediment with the default basis gives mg/kg;
    // --medium sediment --basis dissolved gives mg/L.
    const std::string defaultUnits = perKilogram ? "mg/kg" : "mg/L";
    named.Units = wxString::FromUTF8(line.Value("units", defaultUnits));
    wxString problem;
    const auto resolved = ResolveSelection(results, named, problem);
    if (!resolved)
        throw CommandError(kAskedWrong, problem.utf8_string());
    return *resolved;
}
