#pragma once

#include <string>
#include <vector>
#include <wx/string.h>

// One row of a run's balance file "<project>.balance.csv".
struct BalanceEntry {
    std::string substance, medium, term;
    double kg = 0.0;
};

// The balance file that belongs to a results file (the same name with ".balance.csv").
wxString BalanceFileOf(const wxString& resultsPath);

// Reads a balance file: '#' lines, the header `constituent,medium,term,kg`, then one row per
// term (fields with commas quoted). False with the file and what is wrong in `error`.
bool ReadBalanceFile(const wxString& path, std::vector<BalanceEntry>& entries, wxString& error);

// Where each substance's load went, for a stacked bar per substance (the solids left out): the
// reach's outflow, decay, volatilization, burial, the exchange differences, the growth of the
// water's and the bed's store, and the closure; one line per substance, tab-separated, the name
// first (double quotes removed). The column titles come from BalanceChartColumns.
std::string BalanceChartData(const std::vector<BalanceEntry>& entries);
std::vector<std::string> BalanceChartColumns();

// The gnuplot commands that draw the data file as stacked bars into a PNG of width x height.
std::string BalanceChartScript(const wxString& dataFile, const wxString& imageFile, int width, int height);
