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
    bool operator==(const StepNumbers&) const = default;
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

// The rows of a substance factorised once for as long as its loss rates, the step numbers and
// the settings stay the same: a step then only forms each right-hand side and substitutes, in
// one pass. The arithmetic is that of BuildTransportRow and SolveTridiagonal, term for term, so
// the solution is the same to the last bit.
class FactoredTransport {
public:
    // False for a scheme without rows; the plain path then applies.
    bool Factor(const std::vector<double>& lossRatesPerDay, const StepNumbers& numbers,
                const TransportSettings& settings);
    // x and the sources (mg/L per day) have one entry per row, at least two rows.
    void Solve(const std::vector<double>& x, double boundaryAtStart, double boundaryAtEnd,
               const std::vector<double>& sourcesPerDay, std::vector<double>& solution) const;

private:
    struct FactoredRow {
        double lower, gamma, pivot;    // a[j], c[j-1] over the previous pivot, the pivot
        double previous, self, next;   // right-hand side weights of x[j-1], x[j], x[j+1]
    };
    std::vector<FactoredRow> rows_;
    size_t stop_ = 0;  // the first row whose pivot is zero, or the row count
    double inflow_ = 0.0, thetaAdvection_ = 0.0, dt_ = 0.0;
};
