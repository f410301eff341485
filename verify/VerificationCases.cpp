// The verification cases. Their physics, grids and tolerances are those of the closed-form tests
// (tests/engine_analytic and tests/engine), so a passing report and a passing suite say the same.

#include "verify/VerificationCases.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "verify/ClosedForms.h"
#include "verify/EngineRuns.h"
#include "verify/Orders.h"
#include "verify/TransportDriver.h"

namespace {

// Three weightings (advection, dispersion, other) for each scheme, 0 central and 1 upwind, giving
// six cases per kind.
const TransportSettings kSettings[] = {
    {0.5, 0.5, 0.5, 0}, {1.0, 1.0, 1.0, 0}, {1.0, 0.5, 0.75, 0},
    {0.5, 0.5, 0.5, 1}, {1.0, 1.0, 1.0, 1}, {1.0, 0.5, 0.75, 1},
};
// Each level doubles the segments by a shift: 48, 96, 192, 384 for the injection.
const int kGrids = 4;  // the coarsest and three refinements

std::string Id(const std::string& kind, const TransportSettings& s)
{
    // Each capital becomes a dash and a lower-case letter, so kind "injection" with
    // "UpwindImplicit" gives "injection-upwind-implicit".
    std::string name = CaseName(s);  // e.g. "UpwindImplicit"
    std::string id = kind;
    for (char c : name) {
        if (std::isupper(static_cast<unsigned char>(c)))
            id += '-';
        id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return id;
}

std::string Describe(const TransportSettings& s)
{
    std::ostringstream text;
    PrintTo(s, &text);
    return text.str();
}

// Called on every level and overwriting each time, so after the loop the case holds the finest
// run's profile and closure.
void KeepProfile(VerificationCase& c, const TransportDriver& run, const std::function<double(double)>& exact)
{
    c.xLabel = "distance (m)";
    c.yLabel = "concentration (mg/L)";
    c.x.clear();
    c.model = run.Concentrations();
    c.exact.clear();
    for (size_t i = 0; i < c.model.size(); ++i) {
        c.x.push_back(run.Centre(i));
        c.exact.push_back(exact(run.Centre(i)));
    }
    c.closure = run.RelativeClosure();
    c.closureTolerance = run.ClosureBound();
}

// U = 1 m/day, D = 0.5 m^2/day, no loss, 24 m, compared at 8 days, Cr = 0.5, from 48 segments.
VerificationCase Injection(const TransportSettings& s)
{
    const ReachPhysics reach{1.0, 0.5, 0.0, 1.0};
    const double length = 24.0, time = 8.0;
    // The closed form depends on how the scheme's rows treat the inlet.
    const Inlet inlet = InletOfScheme(s.scheme);
    VerificationCase c;
    c.id = Id("injection", s);
    c.title = "Continuous injection into a clean reach (U 1 m/day, D 0.5 m^2/day), " + Describe(s);
    const auto exact = [&](double x) { return InjectionFront(reach, inlet, x, time); };
    for (int level = 0; level < kGrids; ++level) {
        TransportDriver run(reach, length, 48 << level, s);
        // Courant number 0.5 at every level: 48 segments give dx = 0.5 m, dt = 0.25 day and 32
        // steps to 8 days.
        const double dt = 0.5 * run.SegmentLength() / reach.velocity;
        // lround makes the step count whole; Advance then lands on `time` exactly.
        run.Advance(time, static_cast<int>(std::lround(time / dt)));
        c.refinements.push_back(48 << level);
        c.errors.push_back(run.MaxError(exact));
        KeepProfile(c, run, exact);
    }
    c.expectedOrder = 1.0;
    c.orderHalfWidth = 0.25;
    return c;
}

// U = 1 m/day, D = 2 m^2/day, k = 0.1 /day on 20 m, run to the steady state, from 16 segments.
VerificationCase SteadyProfileCase(const TransportSettings& s)
{
    const ReachPhysics reach{1.0, 2.0, 0.1, 1.0};
    const double length = 20.0;
    const Inlet inlet = InletOfScheme(s.scheme);
    VerificationCase c;
    c.id = Id("steady", s);
    c.title = "Steady profile with first-order decay (U 1 m/day, D 2 m^2/day, k 0.1/day), " + Describe(s);
    const auto exact = [&](double x) { return SteadyProfile(reach, inlet, x, length); };
    const bool implicit = s.thetaAdvection == 1.0 && s.thetaDispersion == 1.0 && s.thetaOther == 1.0;
    for (int level = 0; level < kGrids; ++level) {
        TransportDriver run(reach, length, 16 << level, s);
        // The implicit weighting takes a very long step to reach the steady state quickly; others
        // use Courant 1, e.g. dx = dt = 1.25 at 16 segments.
        const double dt = implicit ? 1e4 : run.SegmentLength() / reach.velocity;
        // A missed steady state is noted but the grid is still measured; Judge keeps this text at
        // the front of its reasons.
        if (run.RunToSteady(dt, 1e-12, 20000) < 0)
            c.failure = "no steady state with " + std::to_string(16 << level) + " segments";
        c.refinements.push_back(16 << level);
        c.errors.push_back(run.MaxError(exact));
        KeepProfile(c, run, exact);
    }
    c.expectedOrder = 1.0;
    c.orderHalfWidth = 0.25;
    return c;
}

}  // namespace

PulseSetup PulseCaseSetup()
{
    // The fields in PulseSetup order: 48 m, mass 10, released at 8 m with age 2 days, followed 12
    // days from 192 segments at Courant 0.5, so dx = 0.25 m, dt = 0.125 day and 96 steps.
    return {ReachPhysics{1.0, 0.5, 0.1, 0.0}, 48.0, 10.0, 8.0, 2.0, 12.0, 192, 0.5};
}

double PulseExpectedOrder(const TransportSettings& s)
{
    // Central rows with both transport weightings at 1/2 are second order in space and time; an
    // upwind row or a weighting of 1 adds a first-order numerical dispersion.
    return s.scheme == 0 && s.thetaAdvection == 0.5 && s.thetaDispersion == 0.5 ? 2.0 : 1.0;
}

VerificationCase PulseCase(const TransportSettings& s)
{
    const PulseSetup p = PulseCaseSetup();
    VerificationCase c;
    c.id = Id("pulse", s);
    c.title = "Pulse carried, spread and decayed (U 1 m/day, D 0.5 m^2/day, k 0.1/day), " + Describe(s);
    // The start is the closed form at time 0, already spread by its age t0.
    const auto initial = [&](double x) { return Pulse(p.reach, p.massPerArea, p.x0, p.t0, x, 0.0); };
    const auto exact = [&](double x) { return Pulse(p.reach, p.massPerArea, p.x0, p.t0, x, p.time); };
    for (int level = 0; level < kGrids; ++level) {
        const int segments = p.coarsestSegments << level;
        TransportDriver run(p.reach, p.length, segments, s);
        run.SetConcentrations(initial);
        const double dt = p.courant * run.SegmentLength() / p.reach.velocity;
        run.Advance(p.time, static_cast<int>(std::lround(p.time / dt)));
        c.refinements.push_back(segments);
        c.errors.push_back(run.MaxError(exact));
        KeepProfile(c, run, exact);
    }
    c.expectedOrder = PulseExpectedOrder(s);
    c.orderHalfWidth = 0.25;
    return c;
}

void Judge(VerificationCase& c)
{
    // Orders are only computed when an order is asserted; otherwise the vector stays empty.
    if (c.orderHalfWidth > 0.0)
        c.orders = ObservedOrders(c.errors);
    std::ostringstream why;
    if (!c.failure.empty())
        why << c.failure << "; ";
    if (c.orderHalfWidth > 0.0)
        for (double order : c.orders)
            if (!(std::fabs(order - c.expectedOrder) <= c.orderHalfWidth))
                why << "observed order " << order << " outside " << c.expectedOrder << " +- " << c.orderHalfWidth
                    << "; ";
    // Reads the finest error, so a case with a bound needs at least one grid.
    if (c.errorBound > 0.0 && !(c.errors.back() <= c.errorBound))
        why << "error " << c.errors.back() << " above " << c.errorBound << "; ";
    if (!(std::fabs(c.closure) <= c.closureTolerance))
        why << "closure " << c.closure << " above " << c.closureTolerance << "; ";
    // Replaces the earlier failure text with the full list of reasons; empty means passed.
    c.failure = why.str();
    c.passed = c.failure.empty();
}

std::vector<VerificationCase> RunVerificationCases()
{
    std::vector<VerificationCase> cases;
    // Cases come in a fixed order: injection, pulse and steady profile per setting, then the
    // tracer budget per scheme and the bed clocks.
    for (const TransportSettings& s : kSettings)
        cases.push_back(Injection(s));
    for (const TransportSettings& s : kSettings)
        cases.push_back(PulseCase(s));
    for (const TransportSettings& s : kSettings)
        cases.push_back(SteadyProfileCase(s));
    for (int scheme : {0, 1})
        cases.push_back(TracerBalanceCase(scheme));
    for (const BedClockSetup& clock : BedClockSetups())
        cases.push_back(BedClockCase(clock));
    // Judging runs only after every case is built, over all of them.
    for (VerificationCase& c : cases)
        Judge(c);
    return cases;
}
