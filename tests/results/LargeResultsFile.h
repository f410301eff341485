#pragma once

#include <wx/string.h>

#include "data/Constituent.h"

// The benchmark's large run: 1000 segments, 3 constituents "Compound 1" to "Compound 3", 1600
// stored rows; its results file is about 106 MiB.
constexpr int kSegments = 1000;
constexpr int kConstituents = 3;
constexpr int kRows = 1600;

// Row `row` of series `series` (constituent k: water 2k, bed 2k + 1; suspended solids 7, bed
// solids 8).
NodeRow LargeRow(int row, int series);

// Writes the large run's results beside `projectPath` through the program's own writer.
void WriteLargeResults(const wxString& projectPath);
