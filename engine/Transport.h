#pragma once

#include <cstddef>
#include <vector>

// Time weightings and advection scheme of the water-column step.
struct TransportSettings {
    double thetaAdvection = 0.55;
    double thetaDispersion = 0.55;
    double thetaOther = 0.55;
    int scheme = 0;  // 0 central difference, 1 upwind difference
};

// Dimensionless numbers of one time step.
struct StepNumbers {
    double courant = 0.0;           // Cr = U dt / dx
    double halfCourant = 0.0;       // Cr / 2
    double dispersionNumber = 0.0;  // K = D dt / dx^2
    double timeStepDays = 0.0;
};

// One tridiagonal system of N rows; a[0] and c[N-1] are never used by the solver.
struct TridiagonalSystem {
    std::vector<double> lower, diagonal, upper, rhs;
    void Resize(size_t n);
    size_t Size() const { return diagonal.size(); }
};

// Fills row i of `system` for the advection-dispersion step of a substance with concentrations x
// (mg/L), upstream inflow concentration at the start and end of the step, first-order loss rate
// (/day) and source (mg/L per day).
void BuildTransportRow(TridiagonalSystem& system, size_t i, const std::vector<double>& x,
                       double boundaryAtStart, double boundaryAtEnd, double lossRatePerDay,
                       double sourcePerDay, const StepNumbers& numbers, const TransportSettings& settings);

// Thomas elimination. A zero first diagonal gives all zeros; a zero pivot at row j stops the
// elimination there and leaves entries j.. at zero without back substitution.
void SolveTridiagonal(const TridiagonalSystem& system, std::vector<double>& solution);

// The same elimination with caller-owned working storage, so that a time loop allocates nothing
// once the vectors have grown to the system's size.
void SolveTridiagonal(const TridiagonalSystem& system, std::vector<double>& solution,
                      std::vector<double>& workspace);
