#pragma once

#include <cstddef>
#include <vector>

#include "engine/MatrixDump.h"
#include "engine/Transport.h"

class Hydraulics;
class Loadings;
class ModelData;
class RunObserver;
class TransferVelocities;

// The water-column part of a step: the velocity checks and transport rows of every segment, the
// constituent solves with their matrix.txt record, and the transported suspended solids.
class WaterColumn {
public:
    // The constituents and segments of `project` are fixed for the life of this object.
    WaterColumn(ModelData& project, Hydraulics& hydraulics, Loadings& loadings, TransferVelocities& transfer);

    // Velocity check and row of every constituent for each segment, from the state at the start
    // of the step and the bed at its end. False when a velocity check failed (its lines posted).
    bool BuildConstituentRows(double timeDays, const StepNumbers& numbers, RunObserver& observer);
    // Records each constituent system in matrix.txt (unless the record is turned off, see
    // MatrixDumpWanted) and solves it into NewWaterConcentration.
    void SolveConstituents();
    // With the transported solids balance: checks and rows again, solved into NewWaterSolids.
    bool AdvanceSolids(double timeDays, const StepNumbers& numbers, RunObserver& observer);

private:
    ModelData& project_;
    Hydraulics& hydraulics_;
    Loadings& loadings_;
    TransferVelocities& transfer_;
    TransportSettings settings_;
    std::vector<TridiagonalSystem> constituentSystems_;
    TridiagonalSystem solidsSystem_;
    std::vector<double> boundaryAtStart_, boundaryAtEnd_, workspace_;
    bool dumpMatrices_;
    MatrixDump dump_;
};
