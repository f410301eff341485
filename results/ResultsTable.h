#pragma once

#include <vector>
#include <wx/grid.h>

#include "results/DisplayedValues.h"
#include "results/TableText.h"

// One concentration table of the loaded results: stored times down, nodes across, each value by
// the displayed-value rule, every text in the table's scientific form.
class ResultsTable : public TableContent {
public:
    // `unitsText` is the units choice of the results form ("mg/L", "mg/kg").
    ResultsTable(ModelData& project, const ValueSelection& selection, const wxString& unitsText);

    const wxString& Problem() const { return values_.Problem(); }
    const wxString& TimeUnits() const { return timeUnits_; }
    const wxString& LengthUnits() const { return lengthUnits_; }
    // "* Rows indicate the time step (day) and Columns indicate downstream distance (m)"
    wxString Note() const;

    wxString Title() const override { return title_; }
    size_t RowCount() const override { return values_.Problem().empty() ? values_.Rows() : 0; }
    size_t ColumnCount() const override { return values_.Problem().empty() ? values_.Columns() : 0; }
    wxString RowLabel(size_t row) const override;
    wxString ColumnLabel(size_t column) const override;
    wxString Cell(size_t row, size_t column) const override;

private:
    DisplayedValues values_;
    std::vector<double> times_;
    double segmentLength_;
    wxString timeUnits_;
    wxString lengthUnits_;
    wxString title_;
};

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
