/*
 * Finds the first incomplete row of the velocity table and of the loading tables, and builds the
 * messages shown for them. The four velocity lists are reached through the member pointers in
 * kLists, so every check walks them in column order. Loading series are checked water first, then
 * suspended solids, then each constituent in turn. Rows are counted from 0 in the gap structs, and
 * the messages add 1.
 */
#include "data/TableGaps.h"

#include <algorithm>
#include <vector>

#include "data/FluxPoint.h"
#include "data/ModelData.h"

namespace {

// Column names the grid column, ListName names the list in the length message, and Values points
// to the list in ModelData.
struct VelocityList {
    const char* Column;
    const char* ListName;
    std::vector<double> ModelData::*Values;
};

// The order decides which missing column a gap names, and the length message puts its full stop
// after the fourth entry.
const VelocityList kLists[] = {
    {"Distance", "VelocityDistances", &ModelData::VelocityDistances},
    {"Settling", "SettlingVelocities", &ModelData::SettlingVelocities},
    {"Burial", "BurialVelocities", &ModelData::BurialVelocities},
    {"Resuspension", "ResuspensionVelocities", &ModelData::ResuspensionVelocities},
};

// A row past a list's end counts as empty, so a shorter list shows gaps at its tail.
bool HasEntry(const std::vector<double>& values, size_t row)
{
    return row < values.size() && !IsEmptyEntry(values[row]);
}

}  // namespace

// An exact comparison: a real value of -1 cannot be told apart from an empty cell.
bool IsEmptyEntry(double value)
{
    return value == -1;
}

std::optional<VelocityTableGap> FirstVelocityTableGap(const ModelData& project)
{
    // The longest list sets the row count, so rows that only some lists reach are still checked.
    size_t rows = 0;
    for (const VelocityList& list : kLists)
        rows = std::max(rows, (project.*list.Values).size());
    for (size_t row = 0; row < rows; ++row) {
        const VelocityList* missing = nullptr;
        bool anyEntry = false;
        for (const VelocityList& list : kLists) {
            if (HasEntry(project.*list.Values, row))
                anyEntry = true;
            else if (!missing)
                missing = &list;
        }
        // Row 2 with Distance 5, no Settling and Burial 1 gives {2, "Settling"}; a row with no
        // entries at all is passed over.
        if (anyEntry && missing)
            return VelocityTableGap{row, missing->Column};
    }
    return std::nullopt;
}

wxString VelocityTableGapMessage(const VelocityTableGap& gap)
{
    return wxString::Format("Row %zu of the sedimentation parameters table has no %s value. Fill it "
                            "in or clear the whole row.",
                            gap.Row + 1, gap.Column);
}

wxString VelocityListLengthProblem(const ModelData& project)
{
    const size_t distances = project.VelocityDistances.size();
    bool differ = false;
    // Lists differ when any list's length differs from the distances' length.
    for (const VelocityList& list : kLists)
        differ = differ || (project.*list.Values).size() != distances;
    if (!differ)
        return wxString();
    wxString message = "The velocity lists differ in length:";
    for (const VelocityList& list : kLists)
        message += wxString::Format(" %s %zu%s", list.ListName, (project.*list.Values).size(),
                                    &list == &kLists[3] ? "." : ",");
    return message + " Each distance needs one settling, one burial and one resuspension velocity.";
}

namespace {

std::optional<LoadingTableGap> FirstGap(const wxString& series, const std::vector<FluxPoint>& points)
{
    for (size_t row = 0; row < points.size(); ++row) {
        const bool time = !IsEmptyEntry(points[row].Time), value = !IsEmptyEntry(points[row].Value);
        // A gap is a point with exactly one of its two entries.
        if (time != value)
            return LoadingTableGap{series, row, time ? "Value" : "Time"};
    }
    return std::nullopt;
}

}  // namespace

std::optional<LoadingTableGap> FirstLoadingTableGap(const ModelData& project)
{
    if (auto gap = FirstGap("Water", project.WaterFlux))
        return gap;
    if (auto gap = FirstGap("Suspended Solids", project.SolidsFlux))
        return gap;
    for (const auto& constituent : project.Constituents)
        if (auto gap = FirstGap(constituent->ConstituentName, constituent->ConstituentFlux))
            return gap;
    return std::nullopt;
}

wxString LoadingTableGapMessage(const LoadingTableGap& gap)
{
    // Column holds the missing entry, so {"Water", 0, "Value"} reads "Row 1 of the loading data of
    // Water has a time and no value."
    return wxString::Format("Row %zu of the loading data of %s has a %s and no %s. Fill it in or "
                            "clear the whole row.",
                            gap.Row + 1, gap.Series,
                            wxString(gap.Column) == "Time" ? "value" : "time",
                            wxString(gap.Column).Lower());
}
