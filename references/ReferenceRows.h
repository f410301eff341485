#pragma once

#include <vector>
#include <wx/string.h>

class ReferenceList;
struct Reference;
struct ReferenceField;

// One row of a reference list: a reference and, in the list of all references, one of its links
// to an input field (none for a reference without links, and in the list to choose from).
struct ReferenceRow {
    const Reference* Ref = nullptr;
    const ReferenceField* Link = nullptr;
};

// The columns of the lists, in the order they are shown.
enum ReferenceColumn { kIdColumn, kShortColumn, kLongColumn, kFieldColumn, kConstituentColumn };

wxString ReferenceRowText(const ReferenceRow& row, int column);

// One row per reference, in list order.
std::vector<ReferenceRow> ReferenceRowsOnly(const ReferenceList& references);
// One row per link of each reference (the reference repeated), in list order; a reference
// without links keeps one row with empty link columns.
std::vector<ReferenceRow> ReferenceRowsWithLinks(const ReferenceList& references);

// The last column sorted (-1: none yet) and its direction. A click on the same column turns the
// direction over; a click on another one sorts that column ascending.
struct ReferenceSortState {
    int Column = -1;
    bool Ascending = true;

    void Click(int column);
};

// Sorts by the state's column: IDs as numbers, texts by their bytes (letter case counts); rows of
// equal keys keep their order.
void SortReferenceRows(std::vector<ReferenceRow>& rows, const ReferenceSortState& state);
