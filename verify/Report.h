#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "verify/VerificationCases.h"

// The table on the terminal: per case the grids, errors, observed orders, closure and verdict.
void PrintVerificationTable(const std::vector<VerificationCase>& cases, std::FILE* out);

// Writes report.md and, per case, its data, a gnuplot script and the figure (PNG and SVG)
// drawn by gnuplot into `folder`, which is created when missing. False with the reason.
bool WriteVerificationReport(const std::vector<VerificationCase>& cases, const std::string& folder,
                             std::string& error);
