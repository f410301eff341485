#pragma once

#include <cstddef>
#include <vector>

#include "engine/MatrixDump.h"
#include "engine/Solids.h"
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
    WaterColumn(ModelData& project, Hydraulics& hydraulics, Loadings& loadings, TransferVelocities& transfer,
                bool dumpMatrices = MatrixDumpWanted());

    // The partition fractions of every constituent and segment from the current solids, kept in
    // the constituents' arrays for the bed and the water column. Steady solids keep them steady,
    // so then they are computed once per run.
    void RefreshFractions();
    // Velocity check of every segment, then the rows of every constituent, from the state at the
    // start of the step and the bed at its end. False when a velocity check failed (its lines
    // posted). Steady solids give the same velocities at every step, so they are checked once.
    bool BuildConstituentRows(double timeDays, const StepNumbers& numbers, RunObserver& observer);
    // Records each constituent system in matrix.txt (unless the record is turned off, see
    // MatrixDumpWanted) and solves it into NewWaterConcentration.
    void SolveConstituents();
    // With the transported solids balance: checks and rows again, solved into NewWaterSolids.
    bool AdvanceSolids(double timeDays, const StepNumbers& numbers, RunObserver& observer);
    // True while the settling, resuspension and burial velocities of every segment are zero.
    bool VelocitiesAllZero() const { return velocitiesAllZero_; }

private:
    // What a constituent's loss rates and the factorised rows depend on; while it stays the
    // same, so do they.
    struct RowInputs {
        double volatilization, massTransfer, depth;
        StepNumbers numbers;
        unsigned fractions, velocities;  // generations of the fractions and the velocities
        bool operator==(const RowInputs&) const = default;
    };
    // Without the matrix record a constituent's rows are factorised once per change of inputs.
    struct FactoredConstituent {
        FactoredTransport rows;
        RowInputs inputs{};
        bool valid = false;
        std::vector<double> sourceWeights, sources, losses;  // per segment
    };
    bool CheckSegmentVelocities(RunObserver& observer);
    void BuildPlainRows(size_t k, double timeDays, double depthM, const StepNumbers& numbers);
    void BuildFactoredRows(size_t k, double timeDays, double depthM, const StepNumbers& numbers);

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
    std::vector<TableVelocities> tableVelocities_;
    std::vector<FactoredConstituent> factored_;
    bool solidsSteady_;
    bool velocitiesSettled_ = false, velocitiesAllZero_ = true, fractionsStored_ = false;
    unsigned fractionsGeneration_ = 0, velocitiesGeneration_ = 0;
};
