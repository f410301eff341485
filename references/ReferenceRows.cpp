/*
 * Builds rows for the reference lists from the project's references, gives the text of each column
 * and sorts rows by one column. Rows hold pointers into the reference list, so they are good only
 * while its references live. SortReferenceRows takes its column and direction from a
 * ReferenceSortState, which Click updates.
 */
#include "references/ReferenceRows.h"

#include <algorithm>

#include "data/ReferenceList.h"

wxString ReferenceRowText(const ReferenceRow& row, int column)
{
    switch (column) {
    case kIdColumn: return wxString::Format("%i", row.Ref->ID);
    case kShortColumn: return row.Ref->Short;
    case kLongColumn: return row.Ref->Long;
    case kFieldColumn: return row.Link ? row.Link->FieldName : wxString();
    case kConstituentColumn: return row.Link ? row.Link->ConstituentName : wxString();
    default: return wxString();
    }
}

std::vector<ReferenceRow> ReferenceRowsOnly(const ReferenceList& references)
{
    std::vector<ReferenceRow> rows;
    for (const auto& reference : references.References)
        rows.push_back({reference.get(), nullptr});
    return rows;
}

std::vector<ReferenceRow> ReferenceRowsWithLinks(const ReferenceList& references)
{
    std::vector<ReferenceRow> rows;
    for (const auto& reference : references.References) {
        bool linked = false;
        // Every link is scanned for every reference, and each match adds a row, in the order of
        // the links list.
        for (const auto& link : references.ReferenceFields) {
            if (link->ID == reference->ID) {
                rows.push_back({reference.get(), link.get()});
                linked = true;
            }
        }
        if (!linked)
            rows.push_back({reference.get(), nullptr});
    }
    return rows;
}

void ReferenceSortState::Click(int column)
{
    // From none, a click on column 1 sorts it ascending, a second click on it descending, and a
    // click on column 2 ascending again.
    Ascending = column == Column ? !Ascending : true;
    Column = column;
}

void SortReferenceRows(std::vector<ReferenceRow>& rows, const ReferenceSortState& state)
{
    const int column = state.Column;
    if (column < 0)
        return;
    const auto less = [column](const ReferenceRow& a, const ReferenceRow& b) {
        if (column == kIdColumn)
            return a.Ref->ID < b.Ref->ID;
        // Code-point order of the texts, which is the byte order of their UTF-8 form.
        return ReferenceRowText(a, column).compare(ReferenceRowText(b, column)) < 0;
    };
    // Descending swaps the arguments instead of reversing an ascending result, so rows with equal
    // keys still keep their order.
    if (state.Ascending)
        std::stable_sort(rows.begin(), rows.end(), less);
    else
        std::stable_sort(rows.begin(), rows.end(),
                         [&less](const ReferenceRow& a, const ReferenceRow& b) { return less(b, a); });
}
