/*
 * Turns a selection given by names into the flags and index of a ValueSelection, and finds list
 * entries by number. Each failure fills `problem` with what was asked and what exists.
 * ResolveSelection checks medium, then basis, units and constituent, and finally the dissolved
 * rule, stopping at the first check that fails. The axis helpers build the form's x-axis list and
 * its label from the stored times or the node distances.
 */
#include "results/core/ResultsSelection.h"

#include <algorithm>
#include <cmath>

#include "data/ModelResults.h"
#include "results/core/DisplayedValues.h"

const char* const kSuspendedSolidsName = "Suspended Solids";

namespace {

// "a, b, c" with each name quoted.
wxString QuotedList(const std::vector<wxString>& names)
{
    wxString list;
    for (const wxString& name : names)
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    return list.empty() ? wxString("none") : list;
}

wxString NumberList(const std::vector<double>& entries)
{
    constexpr size_t kShown = 8;
    wxString list;
    for (size_t k = 0; k < entries.size() && k < kShown; ++k)
        list += (k ? ", " : "") + wxString::Format("%G", entries[k]);
    // With 20 entries, the first eight are followed by ", ... 19 (20 in all)", where 19 is the
    // last entry.
    if (entries.size() > kShown)
        list += wxString::Format(", ... %G (%zu in all)", entries.back(), entries.size());
    return list.empty() ? wxString("none") : list;
}

bool SameNumber(double a, double b)
{
    // The tolerance is relative to the larger value: 1.23457 and 1.234567 differ by 3e-6, which is
    // within 6.2e-6, so they match. A nonzero value never matches 0.
    return a == b || std::abs(a - b) <= 5e-6 * std::max(std::abs(a), std::abs(b));
}

}  // namespace

bool DissolvedAllowed(bool suspendedSolids, bool perKilogram)
{
    return !suspendedSolids && !perKilogram;
}

std::vector<double> NodeDistances(const ModelResults& results)
{
    std::vector<double> distances;
    // A NodeCount of zero or less gives an empty list.
    for (int node = 0; node < results.NodeCount; ++node)
        distances.push_back(NodeDistance(static_cast<size_t>(node), results.SegmentLength));
    return distances;
}

std::vector<wxString> AxisEntries(const ModelResults& results, bool timeAxis)
{
    std::vector<wxString> entries;
    // Curves over time are nodes, so their list holds node distances; curves over distance are
    // times.
    for (const double value : timeAxis ? NodeDistances(results) : results.Times)
        entries.push_back(wxString::Format("%G", value));
    return entries;
}

wxString AxisListLabel(const ModelResults& results, bool timeAxis)
{
    return timeAxis ? wxString::Format("Select Distances (%s):", results.LengthUnits)
                    : wxString::Format("Select Times (%s):", results.TimeUnits);
}

std::optional<ResolvedSelection> ResolveSelection(const ModelResults& results, const NamedSelection& named,
                                                  wxString& problem)
{
    ResolvedSelection resolved;
    ValueSelection& values = resolved.Values;
    if (named.Medium.IsSameAs("water", false) || named.Medium.IsSameAs("sediment", false)) {
        values.Water = named.Medium.IsSameAs("water", false);
    } else {
        problem = "No medium \"" + named.Medium + "\": the media are \"water\" and \"sediment\".";
        return std::nullopt;
    }
    if (named.Basis.IsSameAs("total", false) || named.Basis.IsSameAs("dissolved", false)) {
        values.Total = named.Basis.IsSameAs("total", false);
    } else {
        problem = "No basis \"" + named.Basis + "\": the bases are \"total\" and \"dissolved\".";
        return std::nullopt;
    }
    // Water values exist only per litre; sediment values exist per litre or per kilogram of bed
    // solids.
    const std::vector<wxString> units = values.Water ? std::vector<wxString>{"mg/L"}
                                                     : std::vector<wxString>{"mg/L", "mg/kg"};
    const auto unit = std::find_if(units.begin(), units.end(),
                                   [&named](const wxString& u) { return u.IsSameAs(named.Units, false); });
    if (unit == units.end()) {
        problem = "No units \"" + named.Units + "\" for " + named.Medium.Lower() + " values: they are in " +
                  QuotedList(units) + ".";
        return std::nullopt;
    }
    // UnitsText takes the list's spelling, so "MG/KG" resolves to "mg/kg".
    resolved.UnitsText = *unit;
    values.PerKilogram = *unit == "mg/kg";

    std::vector<wxString> names;
    for (const auto& constituent : results.ConstituentResults)
        names.push_back(constituent->ConstituentName);
    // Constituent names must match exactly, letter case included; the first match gives the index
    // into ConstituentResults.
    const auto found = std::find(names.begin(), names.end(), named.Constituent);
    if (found != names.end()) {
        values.Constituent = static_cast<int>(found - names.begin());
        resolved.ConstituentText = *found;
    } else if (values.Water && named.Constituent.IsSameAs(kSuspendedSolidsName, false)) {
        values.SuspendedSolids = true;
        // The suspended solids take the index one past the last constituent, where the form lists
        // them.
        values.Constituent = static_cast<int>(names.size());
        resolved.ConstituentText = kSuspendedSolidsName;
    } else {
        // Suspended solids are offered only for water, so only a water failure names them.
        if (values.Water)
            names.push_back(kSuspendedSolidsName);
        problem = "No constituent \"" + named.Constituent + "\" in the " + named.Medium.Lower() +
                  " results; they hold " + QuotedList(names) + ".";
        return std::nullopt;
    }
    // This check has to come after the constituent, because it depends on SuspendedSolids.
    if (!values.Total && !DissolvedAllowed(values.SuspendedSolids, values.PerKilogram)) {
        problem = values.SuspendedSolids
                      ? wxString("The suspended solids have no dissolved part: only \"total\" applies.")
                      : wxString("Values per kilogram of bed solids are totals: \"dissolved\" applies "
                                 "only in mg/L.");
        return std::nullopt;
    }
    return resolved;
}

std::optional<size_t> FindEntry(const std::vector<double>& entries, double wanted, const wxString& what,
                                const wxString& units, wxString& problem)
{
    // The first matching entry wins.
    for (size_t k = 0; k < entries.size(); ++k)
        if (SameNumber(entries[k], wanted))
            return k;
    problem = wxString::Format("No %s %G %s in the results; the %ss (%s) are %s.", what, wanted, units, what,
                               units, NumberList(entries));
    return std::nullopt;
}
