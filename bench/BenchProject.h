#pragma once

#include <memory>
#include <string>

class ModelData;

// The shape of a generated benchmark project: a 10 km creek with daily steps for ten years.
struct BenchProjectShape {
    int segments = 50;        // N after preparation
    int constituents = 1;
    bool adaptiveRk4 = false; // adaptive bed step with Runge-Kutta; otherwise fixed-step Euler
    bool solidsExchange = true;
    double totalTimeDays = 3650.0;

    std::string Name() const;  // e.g. "bench-n200-c3-euler"
};

// Builds the project in memory, every value in user units as the editor would save it.
std::unique_ptr<ModelData> MakeBenchProject(const BenchProjectShape& shape);
