#pragma once

#include <vector>

#include "results/core/DisplayedValues.h"
#include "results/core/TableText.h"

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
    // The printed pages' heading: the program's name and what the values are, e.g. "Rivo Data:
    // Dissolved Benzene Concentration (mg/L) in Sediment Pore Water".
    wxString PrintHeading() const;

    wxString Title() const override { return title_; }
    size_t RowCount() const override { return values_.Problem().empty() ? values_.Rows() : 0; }
    size_t ColumnCount() const override { return values_.Problem().empty() ? values_.Columns() : 0; }
    wxString RowLabel(size_t row) const override;
    wxString ColumnLabel(size_t column) const override;
    wxString Cell(size_t row, size_t column) const override;

    // The numbers behind the texts: the stored time of a row, the node distance of a column and
    // the displayed value of a cell.
    double Time(size_t row) const { return times_[row]; }
    double Distance(size_t column) const { return NodeDistance(column, segmentLength_); }
    double Value(size_t row, size_t column) const { return values_.Value(row, column); }
    const DisplayedValues& Values() const { return values_; }

private:
    DisplayedValues values_;
    std::vector<double> times_;
    double segmentLength_;
    wxString timeUnits_;
    wxString lengthUnits_;
    wxString unitsText_;
    wxString title_;
};
