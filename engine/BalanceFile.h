#pragma once

#include <string>
#include <wx/string.h>

class MassBalance;

// A run's budget beside its results: "<project>.balance.csv", long format with the header
// `constituent,medium,term,kg`, one row per term, after '#' lines that define the terms; and
// "<project>.balance-intervals.csv", the closure of every print interval.
wxString BalanceFilePath(const wxString& resultsPath);
wxString BalanceIntervalsFilePath(const wxString& resultsPath);

std::string BalanceCsv(const MassBalance& balance, const wxString& projectName);
std::string BalanceIntervalsCsv(const MassBalance& balance);

// Writes both files atomically; false with the file and the reason in `error`.
bool WriteBalanceFiles(const MassBalance& balance, const wxString& resultsPath, wxString* error);

// Above this relative closure a run's budget is reported as not closing: round-off leaves the
// shipped examples near 1e-14, a part per million of what moved changes no assessment, and a
// scheme that does not conserve or a solve stopped at a zero pivot goes far above it.
inline constexpr double kBalanceClosureTolerance = 1e-6;
