// Water-column transport: the rows of one implicit advection-dispersion step for both advection
// schemes, and the tridiagonal solver that advances constituents and suspended solids.

#include "engine/Transport.h"

namespace {

// The entries of one row, written as the formulas read: th* are the time weightings, alpha the
// half Courant number, cr the Courant number, k the dispersion number.
struct RowTerms {
    double ta, td, to;
    double cr, alpha, k, dt;
    double loss, source;
};

void CentralRow(TridiagonalSystem& s, size_t i, const std::vector<double>& x, double xbStart,
                double xbEnd, const RowTerms& r)
{
    const size_t last = s.Size() - 1;
    const double ta = r.ta, td = r.td, to = r.to, alpha = r.alpha, k = r.k, dt = r.dt;
    const double loss = r.loss;
    if (i == 0) {
        s.lower[i] = 0.0;
        s.diagonal[i] = 1 + td * k + to * loss * dt;
        s.upper[i] = ta * alpha - td * k;
        s.rhs[i] = (1 - (1 - td) * k - (1 - to) * loss * dt) * x[0]
                   + ((1 - td) * k - (1 - ta) * alpha) * x[1]
                   + alpha * ((1 - ta) * xbStart + ta * xbEnd) + r.source * dt;
    } else if (i < last) {
        s.lower[i] = -(ta * alpha + td * k);
        s.diagonal[i] = 1 + 2 * td * k + to * loss * dt;
        s.upper[i] = ta * alpha - td * k;
        s.rhs[i] = ((1 - ta) * alpha + (1 - td) * k) * x[i - 1]
                   + (1 - 2 * (1 - td) * k - (1 - to) * loss * dt) * x[i]
                   + ((1 - td) * k - (1 - ta) * alpha) * x[i + 1] + r.source * dt;
    } else {
        s.lower[i] = -(ta * alpha + td * k);
        s.diagonal[i] = 1 + td * k + ta * alpha + to * loss * dt;
        s.upper[i] = 0.0;
        s.rhs[i] = ((1 - ta) * alpha + (1 - td) * k) * x[last - 1]
                   + (1 - (1 - td) * k - (1 - ta) * alpha - (1 - to) * loss * dt) * x[last]
                   + r.source * dt;
    }
}

void UpwindRow(TridiagonalSystem& s, size_t i, const std::vector<double>& x, double xbStart,
               double xbEnd, const RowTerms& r)
{
    const size_t last = s.Size() - 1;
    const double ta = r.ta, td = r.td, to = r.to, cr = r.cr, k = r.k, dt = r.dt;
    const double loss = r.loss;
    if (i == 0) {
        s.lower[i] = 0.0;
        s.diagonal[i] = 1 + td * k + to * loss * dt + ta * cr;
        s.upper[i] = -td * k;
        s.rhs[i] = (1 - (1 - ta) * cr - (1 - td) * k - (1 - to) * loss * dt) * x[0]
                   + (1 - td) * k * x[1] + cr * ((1 - ta) * xbStart + ta * xbEnd) + r.source * dt;
    } else if (i < last) {
        s.lower[i] = -(ta * cr + td * k);
        s.diagonal[i] = 1 + ta * cr + 2 * td * k + to * loss * dt;
        s.upper[i] = -td * k;
        s.rhs[i] = ((1 - ta) * cr + (1 - td) * k) * x[i - 1]
                   + (1 - (1 - ta) * cr - 2 * (1 - td) * k - (1 - to) * loss * dt) * x[i]
                   + (1 - td) * k * x[i + 1] + r.source * dt;
    } else {
        s.lower[i] = -(ta * cr + td * k);
        s.diagonal[i] = 1 + ta * cr + td * k + to * loss * dt;
        s.upper[i] = 0.0;
        s.rhs[i] = ((1 - ta) * cr + (1 - td) * k) * x[last - 1]
                   + (1 - (1 - ta) * cr - (1 - td) * k - (1 - to) * loss * dt) * x[last]
                   + r.source * dt;
    }
}

}  // namespace

void TridiagonalSystem::Resize(size_t n)
{
    lower.resize(n);
    diagonal.resize(n);
    upper.resize(n);
    rhs.resize(n);
}

void BuildTransportRow(TridiagonalSystem& system, size_t i, const std::vector<double>& x,
                       double boundaryAtStart, double boundaryAtEnd, double lossRatePerDay,
                       double sourcePerDay, const StepNumbers& numbers, const TransportSettings& settings)
{
    const RowTerms terms{settings.thetaAdvection, settings.thetaDispersion, settings.thetaOther,
                         numbers.courant, numbers.halfCourant, numbers.dispersionNumber,
                         numbers.timeStepDays, lossRatePerDay, sourcePerDay};
    if (settings.scheme == 0) {
        CentralRow(system, i, x, boundaryAtStart, boundaryAtEnd, terms);
    } else if (settings.scheme == 1) {
        UpwindRow(system, i, x, boundaryAtStart, boundaryAtEnd, terms);
    } else {
        // An unknown scheme contributes nothing; the solve then gives zeros.
        system.lower[i] = system.diagonal[i] = system.upper[i] = system.rhs[i] = 0.0;
    }
}

void SolveTridiagonal(const TridiagonalSystem& system, std::vector<double>& solution,
                      std::vector<double>& workspace)
{
    const size_t n = system.Size();
    const std::vector<double>& a = system.lower;
    const std::vector<double>& b = system.diagonal;
    const std::vector<double>& c = system.upper;
    const std::vector<double>& d = system.rhs;
    std::vector<double>& u = solution;
    std::vector<double>& gamma = workspace;
    u.assign(n, 0.0);
    gamma.assign(n, 0.0);
    if (n == 0 || b[0] == 0.0)
        return;

    double beta = b[0];
    u[0] = d[0] / beta;
    for (size_t j = 1; j < n; ++j) {
        gamma[j] = c[j - 1] / beta;
        beta = b[j] - a[j] * gamma[j];
        if (beta == 0.0)
            return;  // the rows from j on stay zero and nothing is substituted back
        u[j] = (d[j] - a[j] * u[j - 1]) / beta;
    }
    for (size_t j = n - 1; j-- > 0;)
        u[j] = u[j] - gamma[j + 1] * u[j + 1];
}

void SolveTridiagonal(const TridiagonalSystem& system, std::vector<double>& solution)
{
    std::vector<double> workspace;
    SolveTridiagonal(system, solution, workspace);
}
