#pragma once

#include <optional>
#include <vector>
#include <wx/string.h>

#include "results/core/ValueSelection.h"

struct ModelResults;

// The name under which the results form lists the suspended solids, after the constituents.
extern const char* const kSuspendedSolidsName;

// Whether "Dissolved" may be chosen: never for the suspended solids, never per kilogram.
bool DissolvedAllowed(bool suspendedSolids, bool perKilogram);

// The results form's list for the x-axis: every stored time when curves run over distance, every
// node distance when they run over time; each written with "%G".
std::vector<wxString> AxisEntries(const ModelResults& results, bool timeAxis);
// "Select Times (day):" or "Select Distances (m):"
wxString AxisListLabel(const ModelResults& results, bool timeAxis);

// A selection by names, as a script gives it: medium "water" or "sediment", basis "total" or
// "dissolved", units "mg/L" or "mg/kg" (letter case does not matter).
struct NamedSelection {
    wxString Constituent;
    wxString Medium = "water";
    wxString Basis = "total";
    wxString Units = "mg/L";
};

// A named selection turned into what the form would have chosen.
struct ResolvedSelection {
    ValueSelection Values;
    wxString ConstituentText;  // as the form lists it
    wxString UnitsText;        // "mg/L" or "mg/kg"
};

// The selection the form offers for `named`; none, with the reason in `problem`, when the results
// hold no such constituent or the form would refuse the combination. Every reason names what was
// asked and what exists.
std::optional<ResolvedSelection> ResolveSelection(const ModelResults& results, const NamedSelection& named,
                                                  wxString& problem);

// The entry of `entries` equal to `wanted` (to the six significant digits the results file
// keeps); none, with the reason in `problem`, when no entry is. `what` names the entries in the
// reason ("time", "distance") and `units` their units.
std::optional<size_t> FindEntry(const std::vector<double>& entries, double wanted, const wxString& what,
                                const wxString& units, wxString& problem);

// The distance of every node of the results, upstream to downstream.
std::vector<double> NodeDistances(const ModelResults& results);
