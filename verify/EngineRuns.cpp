// Whole-engine verification runs: a conservative tracer's budget and the bed's decay clock.

#include "verify/EngineRuns.h"

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <wx/fileconf.h>
#include <wx/memconf.h>

#include "data/ModelData.h"
#include "engine/MassBalance.h"
#include "engine/RunObserver.h"
#include "engine/Simulation.h"
#include "verify/TracerReach.h"

namespace {

// Keeps the step texts of a run (for the bed's error bound) and its messages.
class StepTexts : public RunObserver {
public:
    void NotifyProgress(int, const wxString& text, int) override
    {
        // Only progress texts that begin with the time-step label are kept; BedClockCase reads the
        // number after their '=' as each step's length.
        if (text.StartsWith("Time step = "))
            texts.push_back(text.utf8_string());
    }
    // Messages are joined with '; ' so that RunWithBudget can add them all to a failure text.
    void NotifyMessage(const wxString& text) override { messages += text.utf8_string() + "; "; }
    bool StopRequested() override { return false; }

    std::vector<std::string> texts;
    std::string messages;
};

// A private folder for the results files, gone with the object.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "rivoverify-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place and creates the folder; if it fails, path_ stays
        // empty and the destructor removes nothing.
        if (mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Runs a prepared project to its end with a budget; false with the reason when it fails.
bool RunWithBudget(ModelData& p, MassBalance& balance, StepTexts& observer, std::string& failure)
{
    // The folder, and the results file in it, lives only until this function returns, after the
    // run has finished.
    ScratchFolder scratch;
    p.ResultsPath = wxString::FromUTF8(scratch.File("verify.ac2"));
    PrepareModelData(p);
    // An empty in-memory configuration, so the run starts from no stored defaults.
    wxMemoryConfig noStoredDefaults;
    if (RunTimeLoop(p, observer, &noStoredDefaults, &balance) == RunOutcome::Completed)
        return true;
    failure = "the run did not complete: " + observer.messages;
    return false;
}

}  // namespace

VerificationCase TracerBalanceCase(int scheme)
{
    VerificationCase c;
    c.id = scheme == 1 ? "tracer-balance-upwind" : "tracer-balance-central";
    c.title = std::string("Conservative tracer's mass balance through the whole engine, ") +
              (scheme == 1 ? "upwind" : "central") + " rows, weightings 0.55, a loading that changes every few days";
    c.xLabel = "time (days)";
    c.yLabel = "mass (kg)";
    // This value is overwritten on each level, so the tolerance is that of the last and finest
    // run, as are c.closure and the figure data.
    c.closureTolerance = 0.0;
    for (int level = 0; level < 4; ++level) {
        // For levels 0 to 3, the first argument doubles (4, 8, 16, 32) while the second halves
        // (0.25, 0.125, 0.0625, 0.03125), so both are refined together.
        const int entered = 4 << level;
        auto p = TracerReach(entered, 0.25 / (1 << level), 20.0);
        p->AdvectionScheme = scheme;
        p->DispersionCoefficient = 50.0;
        p->FlowRate = 25.0 * 365.25 / 2;
        p->WaterFlux = {FluxPoint{25.0 * 365.25 / 2, 0.0}};
        p->WaterFluxTimeUnits = "day";
        p->ConstituentLoadingType = "Constituent Concentration";
        Constituent& tracer = *p->Constituents[0];
        tracer.ConstituentFlux = {FluxPoint{0.0, 0.0}, FluxPoint{20.0, 5.0}, FluxPoint{3.0, 12.0}, FluxPoint{0.0, 15.0}};
        tracer.ConstituentFluxUnits = "mg/L";
        MassBalance balance;
        StepTexts observer;
        // A failed run returns the case at once with c.failure set, keeping the results that the
        // coarser levels have already pushed.
        if (!RunWithBudget(*p, balance, observer, c.failure))
            return c;
        const BalanceClosure water = balance.Closure(0, BalanceMedium::Water);
        // The number of steps, rounded up so that a shorter final step still counts; e.g. a total
        // time of 20 with a step of 0.25 gives 80.
        const double steps = std::ceil(p->TotalTime / p->TimeStep);
        const double courant = p->MeanVelocity * p->TimeStep / p->SegmentLength;
        const double k = p->DispersionCoefficient * p->TimeStep / (p->SegmentLength * p->SegmentLength);
        // moved is the larger of the water's in and out masses; scale also takes in the initial
        // and final storage, so it is the largest mass the arithmetic handles.
        const double moved = std::max(std::fabs(water.inKg), std::fabs(water.outKg));
        const double scale = std::max({moved, balance.Water(0)[BalanceTerm::InitialStorage],
                                       balance.Water(0)[BalanceTerm::FinalStorage]});
        c.refinements.push_back(p->NumberOfSegments);
        c.errors.push_back(std::fabs(balance.Closure(0, BalanceMedium::Reach).relative));
        c.closure = balance.Closure(0, BalanceMedium::Reach).relative;
        // The round-off bound 16 eps N (1 + Cr + 4K) per step, summed over every step and
        // multiplied by the largest mass, then expressed as a fraction of moved.
        c.closureTolerance = 16 * DBL_EPSILON * p->NumberOfSegments * (1 + courant + 4 * k) * steps * scale / moved;
        // The figure: the store's change against what went in minus out, interval by interval.
        c.x.clear();
        c.model.clear();
        c.exact.clear();
        double inMinusOut = 0.0, stored = 0.0;
        for (const BalanceInterval& i : balance.Intervals()) {
            // Only the tracer's water intervals enter the figure; intervals of other substances or
            // media are skipped.
            if (i.substance != "Tracer" || i.medium != BalanceMedium::Water)
                continue;
            // Both sums run from the start, so the two curves coincide wherever every interval so
            // far has closed.
            inMinusOut += i.closure.inKg - i.closure.outKg;
            stored += i.closure.storageChangeKg;
            c.x.push_back(i.endDays);
            c.model.push_back(stored);
            c.exact.push_back(inMinusOut);
        }
    }
    return c;
}

std::vector<BedClockSetup> BedClockSetups()
{
    // Euler starts from a 0.1-day step and Runge-Kutta from a 1-day step, each with a fixed and an
    // adaptive variant.
    return {{"bed-clock-euler", false, false, 0.1},
            {"bed-clock-euler-adaptive", false, true, 0.1},
            {"bed-clock-runge-kutta", true, false, 1.0},
            {"bed-clock-runge-kutta-adaptive", true, true, 1.0}};
}

VerificationCase BedClockCase(const BedClockSetup& clock)
{
    const double decayPerDay = 0.05, totalDays = 100.0;
    VerificationCase c;
    c.id = clock.id;
    c.title = std::string("Bed decay clock: particulate decay 0.05/day for 100 days, ") +
              (clock.rungeKutta ? "fourth-order Runge-Kutta" : "Euler") +
              (clock.adaptive ? ", adaptive step" : ", fixed step") + " from " + wxString::Format("%g", clock.baseStepDays).utf8_string()
              + " day";
    c.xLabel = "time (days)";
    c.yLabel = "bed concentration (mg/L bulk)";
    auto p = TracerReach(4, clock.baseStepDays, totalDays);
    p->AdaptiveSed = clock.adaptive ? 1 : 0;
    p->SedimentRK4 = clock.rungeKutta ? 1 : 0;
    p->DrySedimentDensity = 2e6;
    p->DrySedimentDensityUnits = "mg/L";
    Constituent& tracer = *p->Constituents[0];
    tracer.InitialConcentrationInSediment = 100.0;
    tracer.PartitionCoefficientInSediment = 1e4;
    tracer.DecayRateInSedimentParticulate = decayPerDay;
    MassBalance balance;
    StepTexts observer;
    if (!RunWithBudget(*p, balance, observer, c.failure))
        return c;
    const double start = tracer.InitialConcentrationInSediment;
    const double porosity = p->SedimentPorosity;
    // 1 - n / (m Kd + n) equals m Kd / (m Kd + n), the particulate share, with Kd = 1e4 as set on
    // the tracer, m the first bed solids value scaled by 1e-6 and n the porosity; only that share
    // decays.
    const double rate = decayPerDay * (1 - porosity / (p->BedSolids[0] * 1e4 * 1e-6 + porosity));
    // |ln(integrated / exact)| per step of z = k fpb dt (dt as the progress text names it, four
    // decimals rounded up): Euler at most z^2/2 + z^3, Runge-Kutta at most z^5/100.
    double bound = 1e-12;
    for (const std::string& text : observer.texts) {
        // 'Time step = 0.1000' gives dt = 0.10005: stod reads the text after the '=', and half a
        // unit of the fourth decimal is added so that the bound never uses a step shorter than the
        // real one.
        const double z = rate * (std::stod(text.substr(text.find('=') + 1)) + 0.00005);
        bound += clock.rungeKutta ? std::pow(z, 5) / 100 : z * z / 2 + z * z * z;
    }
    double worst = 0.0;
    // Each recorded bed value is compared with start exp(-rate t) at the matching result time; the
    // log difference is the relative error that the bound limits.
    for (size_t row = 0; row < tracer.SedimentSeries.size(); ++row) {
        const double t = p->Results.Times[row];
        const double bed = tracer.SedimentSeries[row][1];
        worst = std::max(worst, std::fabs(std::log(bed / start) + rate * t));
        c.x.push_back(t);
        c.model.push_back(bed);
        c.exact.push_back(start * std::exp(-rate * t));
    }
    // There is only one run, so the grid column shows the number of steps taken, one per progress
    // text.
    c.refinements.push_back(static_cast<int>(observer.texts.size()));
    c.errors.push_back(worst);
    c.errorBound = bound;
    c.closure = balance.Closure(0, BalanceMedium::Reach).relative;
    c.closureTolerance = 1e-12;
    return c;
}
