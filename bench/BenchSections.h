#pragma once

#include "bench/BenchOptions.h"

// Each benchmark section prints its figures with their floors and ratios.
void RunEngineBench(const BenchOptions& options);
void RunBalanceBench(const BenchOptions& options);
void RunMatrixDumpBench(const BenchOptions& options);
void RunResultsFileBench(const BenchOptions& options);
void RunProjectFileBench(const BenchOptions& options);
void RunModelProgramBench(const BenchOptions& options);
void RunExportBench(const BenchOptions& options);

// The child side of the results-file memory figure: reads the results of `projectPath` and
// prints the resident memory it took.
int ReadResultsInChild(const char* projectPath);
