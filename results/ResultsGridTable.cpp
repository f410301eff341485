/*
 * Hands each grid request on to the table, casting wxGrid's int indexes to the size_t the table
 * takes.
 */
#include "results/ResultsGridTable.h"

wxString ResultsGridTable::GetValue(int row, int column)
{
    return table_.Cell(static_cast<size_t>(row), static_cast<size_t>(column));
}

wxString ResultsGridTable::GetRowLabelValue(int row)
{
    return table_.RowLabel(static_cast<size_t>(row));
}

wxString ResultsGridTable::GetColLabelValue(int column)
{
    return table_.ColumnLabel(static_cast<size_t>(column));
}
