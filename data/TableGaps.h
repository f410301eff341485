#pragma once

#include <cstddef>
#include <optional>
#include <wx/string.h>

class ModelData;

// Empty cells of the tables the editor edits, which the project file cannot hold in place.
//
// The velocity table is four lists read side by side: a row is one distance with its settling,
// burial and resuspension velocities. In memory -1 marks an empty table cell; the project file
// leaves such entries out, list by list.

bool IsEmptyEntry(double value);

// A row that has some entries but not all: written out, its empty entry would shift the rest of
// its list against the distances.
struct VelocityTableGap {
    size_t Row;          // from 0
    const char* Column;  // "Distance", "Settling", "Burial" or "Resuspension"
};

// The first such row; rows with no entry at all are left out of the file whole and are no gap.
std::optional<VelocityTableGap> FirstVelocityTableGap(const ModelData& project);
// What the user is told about it, rows counted from 1 as the grid shows them.
wxString VelocityTableGapMessage(const VelocityTableGap& gap);

// When the four lists as read from a file differ in length: a message naming each list and its
// length; empty when they agree.
wxString VelocityListLengthProblem(const ModelData& project);

// A loading point with a time and no value, or a value and no time: the file leaves it out.
struct LoadingTableGap {
    wxString Series;  // "Water", "Suspended Solids" or the constituent's name
    size_t Row;       // from 0
    const char* Column;  // "Time" or the value column's missing entry, "Value"
};

// The first such point over the water, solids and constituent series; points with neither are
// empty rows and no gap.
std::optional<LoadingTableGap> FirstLoadingTableGap(const ModelData& project);
wxString LoadingTableGapMessage(const LoadingTableGap& gap);
