#pragma once

#include <cstddef>
#include <vector>

class ModelData;
class TransferVelocities;

// Everything the bed balance of one constituent in one segment needs during one step.
struct BedSegment {
    double waterConcentration = 0.0;  // cw, mg/L, held fixed during the step
    double dissolvedWater = 0.0;      // fd
    double particulateWater = 0.0;    // fp
    double poreWaterRatio = 0.0;      // r
    double particulateBed = 0.0;      // fpb
    double settlingMPerDay = 0.0;     // Vs
    double resuspensionMPerDay = 0.0; // Vr
    double burialMPerDay = 0.0;       // Vb
    double massTransferMPerDay = 0.0; // vd
    double dissolvedDecayPerDay = 0.0;    // kbd
    double particulateDecayPerDay = 0.0;  // kbp
    double bedDepthM = 0.0;               // h
};

// Rate of change of the bulk bed concentration y (mg/L per day).
double BedRate(const BedSegment& bed, double y);

// The bed concentration after one step of `stepDays` from y: fourth-order Runge-Kutta or Euler.
// No clipping at zero.
double AdvanceBed(const BedSegment& bed, double y, double stepDays, bool rungeKutta);

// The bed balances of every constituent and segment for the current step, flattened constituent
// by constituent, and sweeps that advance all of them at once.
// A bed that nothing acts on: no decay, exchange, settling, resuspension or burial, and a depth
// that divides. One step then leaves every finite bed value as it was (and a -0 becomes 0).
bool BedIsInert(const ModelData& project, TransferVelocities& transfer, double timeDays, bool velocitiesAllZero);

class BedSweep {
public:
    // Takes the water concentrations, the partition fractions kept for this step, the velocities
    // left by the previous step's checks and the mass transfer velocity at `timeDays`; starts
    // from BedConcentration.
    void Gather(ModelData& project, TransferVelocities& transfer, double timeDays);
    // Balances built elsewhere, one segment each, starting from `start`.
    void Assign(std::vector<BedSegment> segments, std::vector<double> start, bool rungeKutta);

    // One step of `stepDays` for every balance, from `from` into `to`.
    void Advance(const std::vector<double>& from, std::vector<double>& to, double stepDays) const;

    // Copies flat bed values into NewBedConcentration of every constituent.
    void Scatter(const std::vector<double>& values, ModelData& project) const;
    // Gives back the memory of the balances; the next Gather builds them again.
    void Release();

    const std::vector<double>& Start() const { return start_; }
    const std::vector<BedSegment>& Segments() const { return segments_; }
    bool RungeKutta() const { return rungeKutta_; }

private:
    std::vector<BedSegment> segments_;
    std::vector<double> start_;
    size_t segmentCount_ = 0;
    bool rungeKutta_ = false;
};
