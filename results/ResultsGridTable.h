#pragma once

#include <wx/grid.h>

#include "results/core/TableText.h"

// Lets a wxGrid show a table without copying it: cells are formatted when they come into view,
// so a table of millions of cells opens at once.
class ResultsGridTable : public wxGridTableBase {
public:
    explicit ResultsGridTable(const TableContent& table) : table_(table) {}

    int GetNumberRows() override { return static_cast<int>(table_.RowCount()); }
    int GetNumberCols() override { return static_cast<int>(table_.ColumnCount()); }
    wxString GetValue(int row, int column) override;
    void SetValue(int, int, const wxString&) override {}
    bool IsEmptyCell(int, int) override { return false; }
    wxString GetRowLabelValue(int row) override;
    wxString GetColLabelValue(int column) override;

private:
    const TableContent& table_;
};
