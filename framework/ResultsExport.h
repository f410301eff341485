#pragma once

#include <cstddef>
#include <vector>
#include <wx/string.h>

class FrameworkSection;
struct UsageLocation;

// Pieces of the results export that stand on their own.

// The value of a stored row at distance `x` (m) along the reach, nodes `dx` apart: between the
// node at or before x - dx/2 and the next one, linearly. The node index is found with a small
// tolerance against rounding and kept inside the row, so a location at the very end of the reach
// still reads its last two nodes.
double ValueAtDistance(const std::vector<double>& row, double x, double dx);

// The framework module a usage location stands for: its LocationID when it has one; otherwise
// the text between the last "(" of its name and its last character ("Pond (SW1)" gives "SW1").
wxString ModuleIdOf(const UsageLocation& location);

// The eight banner lines that open each results file, with their count before them.
std::vector<wxString> BannerLines(const wxString& runName, const wxString& performed);
