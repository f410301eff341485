#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The mass budget of a run, in kg: per substance (each constituent, then the solids) a ledger
// for the water column and one for the bed, accumulated step by step from the coefficients and
// states the solver used. The reach's figures follow from the two ledgers. Nothing here changes
// a result of the run.
//
// Sign convention: every term is a mass moved in the direction its name says (settling moves
// mass out of the water and into the bed), so a negative value moved the other way.
enum class BalanceTerm {
    InitialStorage,
    FinalStorage,
    Inflow,              // across the upstream end, as the transport rows count it
    Loading,             // the loading water's share of Inflow (not counted again)
    Outflow,             // across the downstream end
    DecayDissolved,
    DecayParticulate,
    Volatilization,
    Settling,            // water: as the water rows lose it; bed: as the bed step gains it
    PorewaterUptake,     // dissolved matter from the water into the bed
    Resuspension,        // water: as the water rows gain it; bed: as the bed step loses it
    PorewaterRelease,    // pore water from the bed into the water
    Burial,
    HeldSteady,          // steady solids: the supply that holds the water's solids constant
    CrossSectionChange,  // storage revalued when the cross-section changes (not conserved)
    Count
};
inline constexpr size_t kBalanceTermCount = static_cast<size_t>(BalanceTerm::Count);

enum class BalanceMedium { Water, Bed, Reach };

struct BalanceLedger {
    std::array<double, kBalanceTermCount> kg{};
    double& operator[](BalanceTerm term) { return kg[static_cast<size_t>(term)]; }
    double operator[](BalanceTerm term) const { return kg[static_cast<size_t>(term)]; }
};

// What went in, what went out and what the store kept, for one medium over some time.
// Closure = in - out - storage change; relative to the larger of |in| and |out| (to the larger
// storage when nothing moved at all; 0 when that is 0 too).
struct BalanceClosure {
    double inKg = 0.0, outKg = 0.0, storageChangeKg = 0.0, closureKg = 0.0, relative = 0.0;
};

// One line of the budget: a substance, a medium, a term name and its value (kg, or a fraction
// for "closure_relative").
struct BalanceLine {
    std::string substance;
    BalanceMedium medium;
    std::string term;
    double value;
};

// The closure of one substance and medium over one print interval.
struct BalanceInterval {
    std::string substance;
    BalanceMedium medium;
    double startDays, endDays;
    BalanceClosure closure;
};

class MassBalance {
public:
    // Name of the solids' substance in lines and intervals.
    static const char* const kSolids;

    // Starts an empty budget for these substances (the constituents in project order, then the
    // solids); what a previous run left is dropped.
    void Reset(const std::vector<std::string>& constituents);

    // The mass unit of the project's loadings (e.g. "lb" of "lb/d") and how many of it make a kg;
    // empty when the loadings are concentrations or their units have no common mass unit.
    void SetProjectMassUnit(const std::string& unit, double perKg)
    {
        projectMassUnit_ = unit;
        projectUnitsPerKg_ = perKg;
    }
    const std::string& ProjectMassUnit() const { return projectMassUnit_; }
    double ProjectUnitsPerKg() const { return projectUnitsPerKg_; }

    size_t SubstanceCount() const { return names_.size(); }
    const std::string& SubstanceName(size_t s) const { return names_[s]; }
    BalanceLedger& Water(size_t s) { return water_[s]; }
    BalanceLedger& Bed(size_t s) { return bed_[s]; }
    const BalanceLedger& Water(size_t s) const { return water_[s]; }
    const BalanceLedger& Bed(size_t s) const { return bed_[s]; }
    // The reach: water and bed together, exchanges between them replaced by their differences.
    BalanceClosure Closure(size_t s, BalanceMedium medium) const;

    // Marks the start of the first print interval, once the initial storage is in the ledgers.
    void StartIntervals(double timeDays);
    // Ends a print interval at `timeDays`: the closures since the previous one (or the start).
    // The ledgers' FinalStorage must hold the storage at that time.
    void CloseInterval(double timeDays);
    const std::vector<BalanceInterval>& Intervals() const { return intervals_; }

    // Every term of every substance and medium, in a fixed order, with the closure lines.
    std::vector<BalanceLine> Lines() const;

private:
    std::vector<std::string> names_;
    std::vector<BalanceLedger> water_, bed_;
    std::vector<BalanceLedger> waterAtLastPrint_, bedAtLastPrint_;
    double lastPrintDays_ = 0.0;
    std::vector<BalanceInterval> intervals_;
    std::string projectMassUnit_;
    double projectUnitsPerKg_ = 0.0;
};

const char* MediumName(BalanceMedium medium);

// Closures of one ledger pair, exposed for the tests and the interval records.
BalanceClosure WaterClosure(const BalanceLedger& water);
BalanceClosure BedClosure(const BalanceLedger& bed);
BalanceClosure ReachClosure(const BalanceLedger& water, const BalanceLedger& bed);
// The "closure_relative" line of the largest magnitude (a value that is not a number counts as
// the largest), or null when there is none.
const BalanceLine* WorstClosure(const std::vector<BalanceLine>& lines);
// Relative closure as defined above.
double RelativeClosure(double closureKg, double inKg, double outKg, double initialKg, double finalKg);
