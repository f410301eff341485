#pragma once

#include <string>
#include <vector>

// What the benchmark program was asked to run.
struct BenchOptions {
    std::vector<int> segments{50, 200, 1000};
    int repeats = 5;
    std::string modelProgram;   // rivomdl, for the end-to-end figures
    std::string projectFolder;  // where the generated projects are written for it
};
