// The mass budget of a run: ledgers per substance and medium, their closures, and the lines
// and print intervals that the balance file and the tables show.

#include "engine/MassBalance.h"

#include <algorithm>
#include <cmath>

// Reset appends this name last, so the solids' index equals the number of constituents.
const char* const MassBalance::kSolids = "(solids)";

namespace {

using T = BalanceTerm;

double Sum(const BalanceLedger& l, std::initializer_list<BalanceTerm> terms)
{
    double sum = 0.0;
    for (BalanceTerm t : terms)
        sum += l[t];
    return sum;
}

// Example: in 10, out 7, initial storage 5, final 7 gives a storage change of 2, a closure of 10 -
// 7 - 2 = 1 and a relative closure of 0.1.
BalanceClosure Close(double in, double out, double initial, double final)
{
    BalanceClosure c;
    c.inKg = in;
    c.outKg = out;
    c.storageChangeKg = final - initial;
    c.closureKg = in - out - c.storageChangeKg;
    c.relative = RelativeClosure(c.closureKg, in, out, initial, final);
    return c;
}

// The exchanges as the water saw them minus as the bed saw them, each counted as mass leaving
// the reach: what left one medium and did not arrive in the other within the step's accounts.
double SettlingDifference(const BalanceLedger& w, const BalanceLedger& b) { return w[T::Settling] - b[T::Settling]; }
// Example: water settling 3 and bed settling 2.5 counts 0.5 as mass leaving the reach.
double UptakeDifference(const BalanceLedger& w, const BalanceLedger& b)
{
    return w[T::PorewaterUptake] - b[T::PorewaterUptake];
}
double ResuspensionDifference(const BalanceLedger& w, const BalanceLedger& b)
{
    return b[T::Resuspension] - w[T::Resuspension];
}
double ReleaseDifference(const BalanceLedger& w, const BalanceLedger& b)
{
    return b[T::PorewaterRelease] - w[T::PorewaterRelease];
}

// Every term is subtracted, giving the mass moved within the interval. The storages are then
// replaced, because a difference of two storages is not a storage: the interval starts with the
// storage at the previous print and ends with the current one.
BalanceLedger Difference(const BalanceLedger& now, const BalanceLedger& before)
{
    BalanceLedger d;
    for (size_t t = 0; t < kBalanceTermCount; ++t)
        d.kg[t] = now.kg[t] - before.kg[t];
    d[T::InitialStorage] = before[T::FinalStorage];
    d[T::FinalStorage] = now[T::FinalStorage];
    return d;
}

}  // namespace

// Example: nothing in or out, storage 4 then 4.2, closure -0.2 gives -0.2 / 4.2. When everything
// is 0, a nonzero closure gives infinity, which WorstClosure then ranks above any finite value.
double RelativeClosure(double closureKg, double inKg, double outKg, double initialKg, double finalKg)
{
    double scale = std::max(std::fabs(inKg), std::fabs(outKg));
    if (scale == 0.0)
        scale = std::max(std::fabs(initialKg), std::fabs(finalKg));
    if (scale == 0.0)
        return closureKg == 0.0 ? 0.0 : HUGE_VAL;
    return closureKg / scale;
}

BalanceClosure WaterClosure(const BalanceLedger& w)
{
    // Loading is left out because it is already part of Inflow. CrossSectionChange is in no sum,
    // so a revaluation of storage shows up in the closure.
    const double in = Sum(w, {T::Inflow, T::Resuspension, T::PorewaterRelease, T::HeldSteady});
    const double out = Sum(w, {T::Outflow, T::DecayDissolved, T::DecayParticulate, T::Volatilization, T::Settling,
                               T::PorewaterUptake});
    return Close(in, out, w[T::InitialStorage], w[T::FinalStorage]);
}

BalanceClosure BedClosure(const BalanceLedger& b)
{
    const double in = Sum(b, {T::Settling, T::PorewaterUptake});
    const double out =
        Sum(b, {T::Resuspension, T::PorewaterRelease, T::Burial, T::DecayDissolved, T::DecayParticulate});
    return Close(in, out, b[T::InitialStorage], b[T::FinalStorage]);
}

BalanceClosure ReachClosure(const BalanceLedger& w, const BalanceLedger& b)
{
    // Exchanges between water and bed are internal to the reach. Only their mismatches between the
    // two ledgers count, as mass leaving.
    const double in = w[T::Inflow] + w[T::HeldSteady];
    const double out = w[T::Outflow] + w[T::DecayDissolved] + w[T::DecayParticulate] + b[T::DecayDissolved]
                       + b[T::DecayParticulate] + w[T::Volatilization] + b[T::Burial] + SettlingDifference(w, b)
                       + UptakeDifference(w, b) + ResuspensionDifference(w, b) + ReleaseDifference(w, b);
    // The reach stores what the water and the bed store together.
    return Close(in, out, w[T::InitialStorage] + b[T::InitialStorage], w[T::FinalStorage] + b[T::FinalStorage]);
}

const char* MediumName(BalanceMedium medium)
{
    switch (medium) {
    case BalanceMedium::Water:
        return "water";
    case BalanceMedium::Bed:
        return "bed";
    case BalanceMedium::Reach:
        return "reach";
    }
    // Reached only for a value outside the three enumerators.
    return "";
}

void MassBalance::Reset(const std::vector<std::string>& constituents)
{
    names_ = constituents;
    projectMassUnit_.clear();
    projectUnitsPerKg_ = 0.0;
    names_.push_back(kSolids);
    // Both ledger vectors get one zeroed ledger per name, solids included.
    water_.assign(names_.size(), BalanceLedger());
    bed_.assign(names_.size(), BalanceLedger());
    intervals_.clear();
    // The baseline taken here is the empty ledgers at time 0. It must be taken again once the
    // initial storage is written, or the first interval starts from zero storage.
    StartIntervals(0.0);
}

// Any medium other than Water or Bed gives the reach closure.
BalanceClosure MassBalance::Closure(size_t s, BalanceMedium medium) const
{
    if (medium == BalanceMedium::Water)
        return WaterClosure(water_[s]);
    if (medium == BalanceMedium::Bed)
        return BedClosure(bed_[s]);
    return ReachClosure(water_[s], bed_[s]);
}

void MassBalance::StartIntervals(double timeDays)
{
    // Whole copies of the cumulative ledgers, the baseline that CloseInterval subtracts.
    waterAtLastPrint_ = water_;
    bedAtLastPrint_ = bed_;
    lastPrintDays_ = timeDays;
}

// Each substance adds three records, water, bed and reach in that order, all spanning from the
// previous print to timeDays.
void MassBalance::CloseInterval(double timeDays)
{
    for (size_t s = 0; s < names_.size(); ++s) {
        const BalanceLedger w = Difference(water_[s], waterAtLastPrint_[s]);
        const BalanceLedger b = Difference(bed_[s], bedAtLastPrint_[s]);
        intervals_.push_back({names_[s], BalanceMedium::Water, lastPrintDays_, timeDays, WaterClosure(w)});
        intervals_.push_back({names_[s], BalanceMedium::Bed, lastPrintDays_, timeDays, BedClosure(b)});
        intervals_.push_back({names_[s], BalanceMedium::Reach, lastPrintDays_, timeDays, ReachClosure(w, b)});
    }
    // Moves the baseline here, so the next interval starts where this one ended.
    StartIntervals(timeDays);
}

namespace {

struct NamedTerm {
    BalanceTerm term;
    const char* name;
};

// Five lines in a fixed order follow the terms of each medium.
void AddClosureLines(std::vector<BalanceLine>& lines, const std::string& name, BalanceMedium m,
                     const BalanceClosure& c)
{
    lines.push_back({name, m, "storage_change", c.storageChangeKg});
    lines.push_back({name, m, "total_in", c.inKg});
    lines.push_back({name, m, "total_out", c.outKg});
    lines.push_back({name, m, "closure", c.closureKg});
    lines.push_back({name, m, "closure_relative", c.relative});
}

void AddTerms(std::vector<BalanceLine>& lines, const std::string& name, BalanceMedium m, const BalanceLedger& l,
              std::initializer_list<NamedTerm> terms)
{
    for (const NamedTerm& t : terms)
        lines.push_back({name, m, t.name, l[t.term]});
}

constexpr NamedTerm kStorage[] = {{T::InitialStorage, "initial_storage"}, {T::FinalStorage, "final_storage"}};

}  // namespace

// Each substance gives its water terms and closure, then its bed terms and closure, then the reach
// lines. The reach shows exchanges only as water-bed differences. Loading is listed for
// information only and enters no closure.
std::vector<BalanceLine> MassBalance::Lines() const
{
    std::vector<BalanceLine> lines;
    for (size_t s = 0; s < names_.size(); ++s) {
        const std::string& name = names_[s];
        const BalanceLedger& w = water_[s];
        const BalanceLedger& b = bed_[s];
        AddTerms(lines, name, BalanceMedium::Water, w,
                 {kStorage[0], kStorage[1], {T::Inflow, "inflow_upstream"}, {T::Loading, "loading"},
                  {T::Outflow, "outflow_downstream"}, {T::DecayDissolved, "decay_dissolved"},
                  {T::DecayParticulate, "decay_particulate"}, {T::Volatilization, "volatilization"},
                  {T::Settling, "settling"}, {T::PorewaterUptake, "porewater_uptake"},
                  {T::Resuspension, "resuspension"}, {T::PorewaterRelease, "porewater_release"},
                  {T::HeldSteady, "held_steady"}, {T::CrossSectionChange, "cross_section_change"}});
        AddClosureLines(lines, name, BalanceMedium::Water, WaterClosure(w));
        AddTerms(lines, name, BalanceMedium::Bed, b,
                 {kStorage[0], kStorage[1], {T::Settling, "settling"}, {T::PorewaterUptake, "porewater_uptake"},
                  {T::Resuspension, "resuspension"}, {T::PorewaterRelease, "porewater_release"},
                  {T::Burial, "burial"}, {T::DecayDissolved, "decay_dissolved"},
                  {T::DecayParticulate, "decay_particulate"}, {T::CrossSectionChange, "cross_section_change"}});
        AddClosureLines(lines, name, BalanceMedium::Bed, BedClosure(b));

        const BalanceMedium r = BalanceMedium::Reach;
        lines.push_back({name, r, "initial_storage", w[T::InitialStorage] + b[T::InitialStorage]});
        lines.push_back({name, r, "final_storage", w[T::FinalStorage] + b[T::FinalStorage]});
        lines.push_back({name, r, "inflow_upstream", w[T::Inflow]});
        lines.push_back({name, r, "loading", w[T::Loading]});
        lines.push_back({name, r, "outflow_downstream", w[T::Outflow]});
        lines.push_back({name, r, "decay_dissolved", w[T::DecayDissolved] + b[T::DecayDissolved]});
        lines.push_back({name, r, "decay_particulate", w[T::DecayParticulate] + b[T::DecayParticulate]});
        lines.push_back({name, r, "volatilization", w[T::Volatilization]});
        lines.push_back({name, r, "burial", b[T::Burial]});
        lines.push_back({name, r, "held_steady", w[T::HeldSteady]});
        lines.push_back({name, r, "settling_difference", SettlingDifference(w, b)});
        lines.push_back({name, r, "porewater_uptake_difference", UptakeDifference(w, b)});
        lines.push_back({name, r, "resuspension_difference", ResuspensionDifference(w, b)});
        lines.push_back({name, r, "porewater_release_difference", ReleaseDifference(w, b)});
        lines.push_back({name, r, "cross_section_change", w[T::CrossSectionChange] + b[T::CrossSectionChange]});
        AddClosureLines(lines, name, r, ReachClosure(w, b));
    }
    return lines;
}

const BalanceLine* WorstClosure(const std::vector<BalanceLine>& lines)
{
    const BalanceLine* worst = nullptr;
    for (const BalanceLine& line : lines)
        if (line.term == "closure_relative" && (!worst || !(std::fabs(line.value) <= std::fabs(worst->value))))
            worst = &line;
    return worst;
}
