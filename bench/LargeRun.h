#pragma once

#include <memory>
#include <string>

class ModelData;

// The large run of the results benchmarks: N = 1000, 3 constituents "Compound 1" to "Compound 3",
// 1600 daily rows; its results file is about 106 MiB.
constexpr int kSegments = 1000;
constexpr int kConstituents = 3;
constexpr int kRows = 1600;

// The run in memory, ready for WriteResults to `resultsPath`.
std::unique_ptr<ModelData> MakeLargeRun(const std::string& resultsPath);
