#pragma once

#include <cstddef>
#include <optional>
#include <wx/string.h>

#include "data/Constituent.h"
#include "results/core/ValueSelection.h"

class ModelData;

// Partition coefficients of a constituent as the tables and plots use them: derived from its
// octanol-water coefficient when the project says so, otherwise as entered.
struct PartitionCoefficients {
    double Water = 0.0;
    double Sediment = 0.0;
};

// The coefficients of the project constituent named `name`; none when the project has no
// constituent of that name. Results are matched by name, never by position: the constituents of
// the project may have been reordered since the run. The project is left as it is: the entered
// coefficients must survive viewing results.
std::optional<PartitionCoefficients> DisplayCoefficients(const ModelData& project, const wxString& name);

// The values shown for a selection, derived from the stored concentrations: total or dissolved
// in water, total or pore water per litre of bed, or per kilogram of bed solids.
class DisplayedValues {
public:
    // Throws wxUnitsException when "mg/L" cannot be converted to "kg/L". Check Problem() before
    // asking for values.
    DisplayedValues(ModelData& project, const ValueSelection& selection);

    // Why no values can be shown (empty when they can).
    const wxString& Problem() const { return problem_; }
    // The selection as applied: dissolved and per kilogram only where they mean something.
    const ValueSelection& Selection() const { return selection_; }
    // "Suspended Solids" or the constituent's name.
    const wxString& Name() const { return name_; }
    // Stored times that every series in use holds, and the nodes of each.
    size_t Rows() const { return rows_; }
    size_t Columns() const { return columns_; }
    double Value(size_t time, size_t node) const;

private:
    void Choose(const ModelData& project);
    void Limit(const NodeSeries& series);

    ValueSelection selection_;
    const NodeSeries* series_ = nullptr;
    const NodeSeries* solids_ = nullptr;  // suspended or bed solids, where the rule needs them
    PartitionCoefficients coefficients_;
    double porosity_ = 0.0;
    // Bed solids are stored in mg/L; per kilogram needs them in kg/L.
    double kilogramsPerMilligram_ = 0.0;
    wxString name_;
    wxString problem_;
    size_t rows_ = 0;
    size_t columns_ = 0;
};

// Distance of node `node` from the upstream boundary: 0, then the middle of each segment.
double NodeDistance(size_t node, double segmentLength);
