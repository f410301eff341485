#pragma once

#include <memory>
#include <string>

#include "data/Constituent.h"

class ModelData;

// The large run of the results benchmarks: N = 1000, 3 constituents "Compound 1" to "Compound 3",
// 1600 daily rows; its results file is about 106 MiB.
constexpr int kSegments = 1000;
constexpr int kConstituents = 3;
constexpr int kRows = 1600;

// Row `row` of series `series` (constituent k: water 2k, bed 2k + 1; suspended solids 7, bed
// solids 8).
NodeRow LargeRow(int row, int series);

// The run in memory, ready for WriteResults to `resultsPath`. The results tests write and read
// the same file.
std::unique_ptr<ModelData> MakeLargeRun(const std::string& resultsPath);
