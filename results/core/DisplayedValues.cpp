/*
 * Works out the concentrations a table or graph shows. The constructor settles the choice; Choose
 * then picks the stored series and the solids and partition coefficients it needs. Value converts
 * one stored value when asked. Limit trims rows and columns to what every used series holds, and
 * problem_ records why values cannot be shown.
 */
#include "results/core/DisplayedValues.h"

#include <algorithm>

#include "data/ModelData.h"
#include "engine/Partitioning.h"

std::optional<PartitionCoefficients> DisplayCoefficients(const ModelData& project, const wxString& name)
{
    const auto found = std::find_if(project.Constituents.begin(), project.Constituents.end(),
                                    [&name](const auto& constituent) { return constituent->ConstituentName == name; });
    if (found == project.Constituents.end())
        return std::nullopt;
    const Constituent& constituent = **found;
    // Without the Kow choice, the project's entered coefficients are used; with it, both come from
    // Kow and each medium's fraction of organic carbon.
    if (!constituent.EnterKow)
        return PartitionCoefficients{constituent.PartitionCoefficientInWater,
                                     constituent.PartitionCoefficientInSediment};
    const double kow = constituent.OctanolWaterPartitionCoefficient;
    return PartitionCoefficients{KowPartitionCoefficient(project.FractionOrganicCarbonWater, kow),
                                 KowPartitionCoefficient(project.FractionOrganicCarbonSediment, kow)};
}

double NodeDistance(size_t node, double segmentLength)
{
    // Node 0 is at distance 0, and later nodes are at their segment's midpoint: node 3 with
    // segments of 100 is at 250.
    return node == 0 ? 0.0 : (static_cast<double>(node) - 0.5) * segmentLength;
}

DisplayedValues::DisplayedValues(ModelData& project, const ValueSelection& selection)
    : selection_(selection), porosity_(project.SedimentPorosity)
{
    // Per-kilogram values exist only for the bed and suspended solids only for the water, so the
    // flag that does not fit is cleared; both choices are always totals.
    if (selection_.Water)
        selection_.PerKilogram = false;
    else
        selection_.SuspendedSolids = false;
    if (selection_.SuspendedSolids || selection_.PerKilogram)
        selection_.Total = true;
    if (selection_.PerKilogram)
        kilogramsPerMilligram_ = project.Converter.Convert(1.0, "mg/L", "kg/L");
    Choose(project);
}

void DisplayedValues::Choose(const ModelData& project)
{
    const ModelResults& results = project.Results;
    // A negative NodeCount gives no columns.
    columns_ = static_cast<size_t>(std::max(results.NodeCount, 0));
    rows_ = results.Times.size();
    if (selection_.SuspendedSolids) {
        name_ = "Suspended Solids";
        series_ = &results.SuspendedSolids;
        Limit(*series_);
        return;
    }
    const auto& constituents = results.ConstituentResults;
    // An index outside the results sets problem_ and returns before any series is chosen, so Value
    // must not be called.
    if (selection_.Constituent < 0 || static_cast<size_t>(selection_.Constituent) >= constituents.size()) {
        problem_ = "The results hold no such constituent.";
        return;
    }
    const Constituent& constituent = *constituents[static_cast<size_t>(selection_.Constituent)];
    name_ = constituent.ConstituentName;
    series_ = selection_.Water ? &constituent.WaterSeries : &constituent.SedimentSeries;
    Limit(*series_);
    const bool needsCoefficients = !selection_.Total;
    const bool needsSolids = !selection_.Total || selection_.PerKilogram;
    if (needsSolids) {
        solids_ = selection_.Water ? &results.SuspendedSolids : &results.SolidsInBed;
        Limit(*solids_);
    }
    if (needsCoefficients) {
        const auto coefficients = DisplayCoefficients(project, name_);
        // Without coefficients the problem is recorded, but the series and solids stay chosen.
        if (!coefficients)
            problem_ = "The project has no constituent named \"" + name_ +
                       "\", so its partition coefficients are unknown; only its total "
                       "concentrations can be shown.";
        else
            coefficients_ = *coefficients;
    }
}

// Series read from one file can differ in length; only what all of them hold is shown.
void DisplayedValues::Limit(const NodeSeries& series)
{
    rows_ = std::min(rows_, series.size());
    for (size_t t = 0; t < rows_; ++t)
        columns_ = std::min(columns_, series[t].size());
}

// Callers keep time and node within the limited rows and columns. Totals in water and suspended
// solids are the stored values. Every other choice is converted with the solids at the same time
// and node.
double DisplayedValues::Value(size_t time, size_t node) const
{
    const double stored = (*series_)[time][node];
    if (selection_.SuspendedSolids)
        return stored;
    if (selection_.Total && !selection_.PerKilogram)
        return stored;
    const double solids = (*solids_)[time][node];
    if (selection_.Water)
        return DissolvedFractionInWater(coefficients_.Water, solids) * stored;
    if (selection_.PerKilogram)
        return stored / (solids * kilogramsPerMilligram_);
    return PoreWaterRatio(coefficients_.Sediment, solids, porosity_) * stored;
}

