// Water-column transport: the rows of one implicit advection-dispersion step for both advection
// schemes, and the tridiagonal solver that advances constituents and suspended solids.

#include "engine/Transport.h"

#include <algorithm>
#include <cstddef>

namespace {

// The entries of one row, written as the formulas read: t* are the time weightings, alpha the
// half Courant number, cr the Courant number, k the dispersion number.
struct RowTerms {
    double ta, td, to;
    double cr, alpha, k, dt;
    int scheme;
};

// The weightings and scheme come from the settings, and the Courant, dispersion and step numbers
// from the step.
RowTerms TermsOf(const StepNumbers& numbers, const TransportSettings& settings)
{
    return {settings.thetaAdvection, settings.thetaDispersion, settings.thetaOther, numbers.courant,
            numbers.halfCourant, numbers.dispersionNumber, numbers.timeStepDays, settings.scheme};
}

// Row i of n: the matrix entries, and the right-hand side's weights of x[i-1], x[i], x[i+1] and
// of the inflow (row 0 only). The right-hand side then is their sum in that order plus the source.
struct RowCoefficients {
    // A zero lower entry in row 0 and a zero upper entry in the last row are kept by the defaults.
    double lower = 0.0, diagonal = 0.0, upper = 0.0;
    double previous = 0.0, self = 0.0, next = 0.0, inflow = 0.0;
};

// This is the central-difference row: implicit entries on the left and (1 − θ) explicit weights on
// the right. Row 0 takes its upstream neighbour from the inflow, and the last row moves its
// outflow advection onto the diagonal. Both end rows have only one dispersive neighbour. With no
// loss, each row's right-hand weights sum to 1, so a uniform field stays uniform. For example, the
// interior gives alpha + k + (1 − 2k) + (k − alpha) = 1 when θ = 0.
RowCoefficients CentralRow(size_t i, size_t last, double loss, const RowTerms& r)
{
    const double ta = r.ta, td = r.td, to = r.to, alpha = r.alpha, k = r.k, dt = r.dt;
    RowCoefficients c;
    if (i == 0) {
        c.diagonal = 1 + td * k + to * loss * dt;
        c.upper = ta * alpha - td * k;
        c.self = 1 - (1 - td) * k - (1 - to) * loss * dt;
        c.next = (1 - td) * k - (1 - ta) * alpha;
        c.inflow = alpha;
    } else if (i < last) {
        c.lower = -(ta * alpha + td * k);
        c.diagonal = 1 + 2 * td * k + to * loss * dt;
        c.upper = ta * alpha - td * k;
        c.previous = (1 - ta) * alpha + (1 - td) * k;
        c.self = 1 - 2 * (1 - td) * k - (1 - to) * loss * dt;
        c.next = (1 - td) * k - (1 - ta) * alpha;
    } else {
        c.lower = -(ta * alpha + td * k);
        c.diagonal = 1 + td * k + ta * alpha + to * loss * dt;
        c.previous = (1 - ta) * alpha + (1 - td) * k;
        c.self = 1 - (1 - td) * k - (1 - ta) * alpha - (1 - to) * loss * dt;
    }
    return c;
}

// Upwind rows take advection only from the upstream neighbour, with the full Courant number on the
// diagonal and the lower entry. The upper entry and next weight carry dispersion alone. Row 0
// weights the inflow by cr, where the central scheme uses cr/2.
RowCoefficients UpwindRow(size_t i, size_t last, double loss, const RowTerms& r)
{
    const double ta = r.ta, td = r.td, to = r.to, cr = r.cr, k = r.k, dt = r.dt;
    RowCoefficients c;
    if (i == 0) {
        c.diagonal = 1 + td * k + to * loss * dt + ta * cr;
        c.upper = -td * k;
        c.self = 1 - (1 - ta) * cr - (1 - td) * k - (1 - to) * loss * dt;
        c.next = (1 - td) * k;
        c.inflow = cr;
    } else if (i < last) {
        c.lower = -(ta * cr + td * k);
        c.diagonal = 1 + ta * cr + 2 * td * k + to * loss * dt;
        c.upper = -td * k;
        c.previous = (1 - ta) * cr + (1 - td) * k;
        c.self = 1 - (1 - ta) * cr - 2 * (1 - td) * k - (1 - to) * loss * dt;
        c.next = (1 - td) * k;
    } else {
        c.lower = -(ta * cr + td * k);
        c.diagonal = 1 + ta * cr + td * k + to * loss * dt;
        c.previous = (1 - ta) * cr + (1 - td) * k;
        c.self = 1 - (1 - ta) * cr - (1 - td) * k - (1 - to) * loss * dt;
    }
    return c;
}

// An unknown scheme gives rows of zeros, and the solve then gives zeros.
RowCoefficients RowOf(size_t i, size_t last, double loss, const RowTerms& r)
{
    // Scheme 0 selects central differences and scheme 1 selects upwind differences.
    if (r.scheme == 0)
        return CentralRow(i, last, loss, r);
    if (r.scheme == 1)
        return UpwindRow(i, last, loss, r);
    return {};
}

// The inflow over the step, weighted by the advection weighting.
double InflowTerm(double inflow, double xbStart, double xbEnd, double ta)
{
    // The boundary value is interpolated across the step. For example, with ta = 0.55, a start of
    // 10 and an end of 20 give 0.45·10 + 0.55·20 = 15.5, which is then multiplied by the inflow
    // weight.
    return inflow * ((1 - ta) * xbStart + ta * xbEnd);
}

}  // namespace

// All four vectors are resized together, because Size() reads the diagonal and the solver indexes
// all of them to that length.
void TridiagonalSystem::Resize(size_t n)
{
    lower.resize(n);
    diagonal.resize(n);
    upper.resize(n);
    rhs.resize(n);
}

// The system must already hold one row per segment. Row 0 reads x[1] and the last row reads x[last
// − 1], so at least two rows are needed.
void BuildTransportRow(TridiagonalSystem& system, size_t i, const std::vector<double>& x,
                       double boundaryAtStart, double boundaryAtEnd, double lossRatePerDay,
                       double sourcePerDay, const StepNumbers& numbers, const TransportSettings& settings)
{
    const RowTerms terms = TermsOf(numbers, settings);
    const size_t last = system.Size() - 1;
    const RowCoefficients c = RowOf(i, last, lossRatePerDay, terms);
    system.lower[i] = c.lower;
    system.diagonal[i] = c.diagonal;
    system.upper[i] = c.upper;
    // The source, given per day, becomes the concentration added over one step.
    const double source = sourcePerDay * terms.dt;
    // An unknown scheme leaves a zero right-hand side to match its zero matrix entries.
    if (terms.scheme != 0 && terms.scheme != 1)
        system.rhs[i] = 0.0;
    else if (i == 0)
        system.rhs[i] = c.self * x[0] + c.next * x[1] + InflowTerm(c.inflow, boundaryAtStart, boundaryAtEnd, terms.ta)
                        + source;
    else if (i < last)
        system.rhs[i] = c.previous * x[i - 1] + c.self * x[i] + c.next * x[i + 1] + source;
    else
        system.rhs[i] = c.previous * x[last - 1] + c.self * x[last] + source;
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
    // Both outputs are set to n zeros first, so every early return leaves them at full size.
    u.assign(n, 0.0);
    gamma.assign(n, 0.0);
    if (n == 0 || b[0] == 0.0)
        return;

    double beta = b[0];
    u[0] = d[0] / beta;
    // Forward sweep: gamma[j] holds c[j−1] divided by the previous pivot, and u holds the
    // eliminated right-hand side.
    for (size_t j = 1; j < n; ++j) {
        gamma[j] = c[j - 1] / beta;
        beta = b[j] - a[j] * gamma[j];
        if (beta == 0.0)
            return;  // the rows from j on stay zero and nothing is substituted back
        u[j] = (d[j] - a[j] * u[j - 1]) / beta;
    }
    // Back substitution runs j from n−2 down to 0. The j-- > 0 form stops at zero without unsigned
    // wraparound, and with one row it does not run.
    for (size_t j = n - 1; j-- > 0;)
        u[j] = u[j] - gamma[j + 1] * u[j + 1];
}

void SolveTridiagonal(const TridiagonalSystem& system, std::vector<double>& solution)
{
    std::vector<double> workspace;
    SolveTridiagonal(system, solution, workspace);
}

// This runs the forward elimination of SolveTridiagonal once, with no right-hand side. Each row
// keeps its lower entry, its gamma, its pivot and its right-hand weights, so Solve only has to
// form d and substitute. An unknown scheme returns false before rows_ or any other member is
// touched.
bool FactoredTransport::Factor(const std::vector<double>& lossRatesPerDay, const StepNumbers& numbers,
                               const TransportSettings& settings)
{
    const RowTerms terms = TermsOf(numbers, settings);
    if (terms.scheme != 0 && terms.scheme != 1)
        return false;
    const size_t n = lossRatesPerDay.size(), last = n - 1;
    rows_.resize(n);
    dt_ = terms.dt;
    thetaAdvection_ = terms.ta;
    stop_ = n;
    // These carry the previous row's pivot and upper entry into the next row, just as c[j−1]/beta
    // does in SolveTridiagonal.
    double beta = 0.0, upper = 0.0;
    for (size_t j = 0; j < n; ++j) {
        const RowCoefficients c = RowOf(j, last, lossRatesPerDay[j], terms);
        FactoredRow& row = rows_[j];
        row = {c.lower, 0.0, 0.0, c.previous, c.self, c.next};
        if (j == 0) {
            // Only row 0 has an inflow weight, so a single value is kept.
            inflow_ = c.inflow;
            beta = c.diagonal;
        } else {
            row.gamma = upper / beta;
            beta = c.diagonal - c.lower * row.gamma;
        }
        row.pivot = beta;
        upper = c.upper;
        // At a zero pivot the factorisation stops. Rows after stop_ are never read by Solve.
        if (beta == 0.0) {
            stop_ = j;
            break;
        }
    }
    return true;
}

// Each right-hand side is formed and eliminated in the same forward pass, in the same term order
// as BuildTransportRow, then back substitution follows.
void FactoredTransport::Solve(const std::vector<double>& x, double boundaryAtStart, double boundaryAtEnd,
                              const std::vector<double>& sourcesPerDay, std::vector<double>& solution) const
{
    const size_t n = x.size(), last = n - 1;
    std::vector<double>& u = solution;
    u.resize(n);
    // Entries from the zero pivot onward are zeroed, as the plain solver leaves them.
    if (stop_ < n)
        std::fill(u.begin() + static_cast<std::ptrdiff_t>(stop_), u.end(), 0.0);
    if (stop_ == 0)
        return;
    const FactoredRow* row = rows_.data();
    // The terms are summed in the order BuildTransportRow uses, so the rounding agrees.
    u[0] = (row[0].self * x[0] + row[0].next * x[1] + InflowTerm(inflow_, boundaryAtStart, boundaryAtEnd, thetaAdvection_)
            + sourcesPerDay[0] * dt_)
           / row[0].pivot;
    // Interior rows stop before the last row, which has no next neighbour. They also stop at a
    // zero pivot, whichever comes first.
    const size_t interiorEnd = std::min(stop_, last);
    for (size_t j = 1; j < interiorEnd; ++j) {
        const double d = row[j].previous * x[j - 1] + row[j].self * x[j] + row[j].next * x[j + 1] + sourcesPerDay[j] * dt_;
        u[j] = (d - row[j].lower * u[j - 1]) / row[j].pivot;
    }
    if (stop_ < n)
        return;  // the rows from the zero pivot on stay zero and nothing is substituted back
    // The last row has no next weight and takes its lower term from u[last − 1].
    const double d = row[last].previous * x[last - 1] + row[last].self * x[last] + sourcesPerDay[last] * dt_;
    u[last] = (d - row[last].lower * u[last - 1]) / row[last].pivot;
    for (size_t j = last; j-- > 0;)
        u[j] = u[j] - row[j + 1].gamma * u[j + 1];
}
