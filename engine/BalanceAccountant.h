#pragma once

#include <cstddef>
#include <vector>

#include "engine/Transport.h"

// What crosses the two ends of a reach in one step, in concentration times segment volume: the
// inflow as row 0 of the transport rows lets it in, the outflow as the last row lets it out.
struct EndFluxes {
    double inflow = 0.0, outflow = 0.0;
    double boundaryWeight = 0.0;  // what multiplies the inflow concentration in row 0
};
EndFluxes EndFluxesOf(const std::vector<double>& x, const std::vector<double>& u, double boundaryAtStart,
                      double boundaryAtEnd, const StepNumbers& numbers, const TransportSettings& settings);

class BedSweep;
class Hydraulics;
class Loadings;
class MassBalance;
class ModelData;
class TransferVelocities;
class WaterColumn;

// Fills a MassBalance during a run. It only reads what the step computed (the states before and
// after, the rates, fractions, velocities and step numbers the rows and the bed step used), so
// the run's results are the same with it and without it.
class BalanceAccountant {
public:
    BalanceAccountant(ModelData& project, Hydraulics& hydraulics, Loadings& loadings, TransferVelocities& transfer,
                      const WaterColumn& waterColumn, const BedSweep& bedSweep, MassBalance& balance);

    // The initial storage, from the initial state at time 0.
    void Begin();
    // One step from `startDays` with the numbers it used, after the solves and before the new
    // state is taken over. `bedSwept`: the bed step ran in this step (an inert bed skips it).
    void Step(double startDays, const StepNumbers& numbers, bool bedSwept);

private:
    struct Geometry {
        double areaM2, depthM, widthM;
    };
    Geometry GeometryAt(double timeDays);
    void RevalueStorage(const Geometry& g);
    void AccountConstituentWater(size_t k, double startDays, const StepNumbers& numbers, const Geometry& g);
    void AccountConstituentBed(size_t k, double stepDays, const Geometry& g);
    void AccountSolids(const StepNumbers& numbers, const Geometry& g);
    // The loading water's share of constituent k's inflow concentration at a time (mg/L).
    double LoadingShare(double timeDays, size_t k);
    void FindProjectMassUnit();
    double WaterKgPerMgL(const Geometry& g) const;  // kg in a segment's water at 1 mg/L
    double BedKgPerMgL(const Geometry& g) const;    // kg in a segment's bed at 1 mg/L (bulk)

    ModelData& project_;
    Hydraulics& hydraulics_;
    Loadings& loadings_;
    TransferVelocities& transfer_;
    const WaterColumn& waterColumn_;
    const BedSweep& bedSweep_;
    MassBalance& balance_;
    Geometry last_{};
    std::vector<double> loadingShareAtStart_;
};
