/*
 * Drives the engine's transport rows and tridiagonal solver on a uniform reach and keeps a running
 * budget beside the concentrations. Each Step derives the Courant and dispersion numbers from dt,
 * builds and solves the rows, adds the inlet and outlet fluxes, the first-order loss and a
 * round-off bound, then swaps the old and new vectors. The tallies start at zero and only grow, so
 * SetConcentrations, which records the starting store, must come before any stepping for the
 * closure to balance.
 */
#include "verify/TransportDriver.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/BalanceAccountant.h"
#include "engine/MassBalance.h"

// dx is length / segments; both vectors start at zero, the clean reach the closed forms assume.
TransportDriver::TransportDriver(const ReachPhysics& reach, double length, int segments,
                                 const TransportSettings& settings)
    : reach_(reach), settings_(settings), dx_(length / segments),
      x_(static_cast<size_t>(segments), 0.0), next_(x_.size(), 0.0)
{
    system_.Resize(x_.size());
}

void TransportDriver::SetConcentrations(const std::function<double(double)>& initial)
{
    for (size_t i = 0; i < x_.size(); ++i)
        x_[i] = initial(Centre(i));
    // Store per unit cross-section, sum of values times dx; the closure measures the change from
    // this.
    initialStore_ = std::accumulate(x_.begin(), x_.end(), 0.0) * dx_;
}

void TransportDriver::Step(double dt)
{
    StepNumbers numbers;
    // For example U = 1 m/day, dx = 0.5 m and dt = 0.25 day give a Courant number of 0.5.
    numbers.courant = reach_.velocity * dt / dx_;
    numbers.halfCourant = numbers.courant / 2.0;
    numbers.dispersionNumber = reach_.dispersion * dt / (dx_ * dx_);
    numbers.timeStepDays = dt;
    for (size_t i = 0; i < x_.size(); ++i)
        BuildTransportRow(system_, i, x_, reach_.inflow, reach_.inflow, reach_.lossRate, 0.0, numbers,
                          settings_);
    SolveTridiagonal(system_, next_);
    // The end fluxes use both the old and the new values, so they must be taken before the swap
    // below.
    const EndFluxes ends = EndFluxesOf(x_, next_, reach_.inflow, reach_.inflow, numbers, settings_);
    in_ += ends.inflow * dx_;
    out_ += ends.outflow * dx_;
    // The per-step bound 16 eps N (1 + Cr + 4K); with N = 48, Cr = 0.5 and K = 0 this adds 16 eps
    // × 72.
    roundOff_ += 16 * 2.220446049250313e-16 * static_cast<double>(x_.size())
                 * (1 + numbers.courant + 4 * numbers.dispersionNumber);
    const double to = settings_.thetaOther;
    // The loss is weighted by thetaOther between new and old values; at 0.5 it uses their average.
    for (size_t i = 0; i < x_.size(); ++i)
        lost_ += reach_.lossRate * dt * (to * next_[i] + (1 - to) * x_[i]) * dx_;
    // After the swap x_ holds the new step; next_ keeps stale values until the next solve
    // overwrites them.
    x_.swap(next_);
    time_ += dt;
}

void TransportDriver::Advance(double endTime, int steps)
{
    // dt is taken from the time still left; `steps` must be positive.
    const double dt = (endTime - time_) / steps;
    for (int n = 0; n < steps; ++n)
        Step(dt);
    // Setting the time exactly keeps summed dt round-off from drifting the clock.
    time_ = endTime;
}

int TransportDriver::RunToSteady(double dt, double tolerance, int maxSteps)
{
    for (int n = 1; n <= maxSteps; ++n) {
        const std::vector<double> before = x_;
        Step(dt);
        double change = 0.0;
        for (size_t i = 0; i < x_.size(); ++i)
            change = std::max(change, std::abs(x_[i] - before[i]));
        if (change <= tolerance)
            return n;
    }
    // x_ is left at the state after maxSteps steps.
    return -1;
}

double TransportDriver::MaxError(const std::function<double(double)>& exact) const
{
    double worst = 0.0;
    for (size_t i = 0; i < x_.size(); ++i)
        worst = std::max(worst, std::abs(x_[i] - exact(Centre(i))));
    return worst;
}

double TransportDriver::RelativeClosure() const
{
    const double store = std::accumulate(x_.begin(), x_.end(), 0.0) * dx_;
    // The residual is what came in minus what left, was lost or stayed; the shared RelativeClosure
    // scales it.
    return ::RelativeClosure(in_ - out_ - lost_ - (store - initialStore_), in_, out_ + lost_, initialStore_, store);
}

double TransportDriver::ClosureBound() const
{
    const double store = std::accumulate(x_.begin(), x_.end(), 0.0) * dx_;
    const double moved = std::max(std::fabs(in_), std::fabs(out_ + lost_));
    const double scale = std::max({moved, std::fabs(initialStore_), std::fabs(store)});
    // Divides by the mass moved, or by the larger store when nothing moved, so a still reach stays
    // finite.
    return roundOff_ * scale / (moved > 0.0 ? moved : scale);
}

std::string CaseName(const TransportSettings& settings)
{
    const double a = settings.thetaAdvection, d = settings.thetaDispersion, o = settings.thetaOther;
    // Exact comparisons: only 1/1/1 is Implicit and 0.5/0.5/0.5 CrankNicolson; (1, 0.5, 0.75)
    // falls to Mixed.
    const char* weighting = a == 1.0 && d == 1.0 && o == 1.0   ? "Implicit"
                            : a == 0.5 && d == 0.5 && o == 0.5 ? "CrankNicolson"
                                                               : "Mixed";
    // Scheme 1 names upwind, any other value central.
    return std::string(settings.scheme == 1 ? "Upwind" : "Central") + weighting;
}

void PrintTo(const TransportSettings& settings, std::ostream* out)
{
    *out << (settings.scheme == 1 ? "upwind" : "central") << " rows, theta advection "
         << settings.thetaAdvection << ", dispersion " << settings.thetaDispersion << ", other "
         << settings.thetaOther;
}
