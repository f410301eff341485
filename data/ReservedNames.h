#pragma once

#include <string_view>
#include <wx/string.h>

// The results file titles its solids blocks with these names; a constituent of the same name
// would be read back as solids and its own results lost.
inline constexpr std::string_view kSuspendedSolidsTitle = "Suspended Solids";
inline constexpr std::string_view kSolidsInBedTitle = "Solids in Bed";

// Whether a results-file line (its line end removed) is `title`, in any ASCII letter case.
bool SameBlockTitle(std::string_view line, std::string_view title);

// Whether the results file cannot carry a constituent of that name: its reader would take the
// block for solids, or a line break would split the block's title line.
bool IsReservedConstituentName(const wxString& name);
// Says that the constituent `name` cannot keep that name, and why.
wxString ReservedConstituentNameMessage(const wxString& name);
