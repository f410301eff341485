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

// The case the public Fortran stream-transport code is measured on: one reach of 5000 segments
// of 10 m, 9600 steps of 9 s (one day), Crank-Nicolson central transport, first-order decay of
// one constituent, no solids, an inert bed, a row every 40 steps. Its name is "bench-peer".
std::unique_ptr<ModelData> MakePeerProject();

// Builds the project in memory, every value in user units as the editor would save it.
std::unique_ptr<ModelData> MakeBenchProject(const BenchProjectShape& shape);
