/*
 * Builds a concentration table on DisplayedValues: values_ is declared first, so it is built first
 * and may throw wxUnitsException. The times, segment length and unit names are copied from the
 * project's results when the table is built. Row and column labels and cells come from Time,
 * Distance and Value, written through ScientificText.
 */
#include "results/core/ResultsTable.h"

#include "data/ModelData.h"
#include "results/core/ConcentrationLabel.h"

ResultsTable::ResultsTable(ModelData& project, const ValueSelection& selection,
                           const wxString& unitsText)
    : values_(project, selection),
      times_(project.Results.Times),
      segmentLength_(project.Results.SegmentLength),
      timeUnits_(project.Results.TimeUnits),
      lengthUnits_(project.Results.LengthUnits),
      unitsText_(unitsText)
{
    // Name() is "Suspended Solids" or the constituent's name, so a title might read "Water column
    // values for Benzene (mg/L)".
    const wxString format = selection.Water ? "Water column values for %s (%s)" : "Sediment values for %s (%s)";
    title_ = wxString::Format(format, values_.Name(), unitsText);
}

wxString ResultsTable::Note() const
{
    return wxString::Format(
        "* Rows indicate the time step (%s) and Columns indicate downstream distance (%s)",
        timeUnits_, lengthUnits_);
}

wxString ResultsTable::PrintHeading() const
{
    // The label uses the selection as DisplayedValues applied it, not as it was requested.
    return "Rivo Data: " + LabelOf(values_.Selection(), values_.Name(), unitsText_).Text();
}

wxString ResultsTable::RowLabel(size_t row) const
{
    return ScientificText(Time(row));
}

wxString ResultsTable::ColumnLabel(size_t column) const
{
    return ScientificText(Distance(column));
}

wxString ResultsTable::Cell(size_t row, size_t column) const
{
    return ScientificText(Value(row, column));
}
