#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <wx/string.h>

class ResultsTable;

// A number as the result table writes it: two decimals, an upper-case E, the sign and three
// exponent digits ("1.23E+002", "-4.50E-003", "0.00E+000"). With more significant digits the
// form stays the same ("1.23457E+002").
wxString ScientificText(double value, int significantDigits = 3);

// What a result table shows: a title, row labels (times), column labels (node distances) and
// cells, all as texts.
class TableContent {
public:
    virtual ~TableContent() = default;
    virtual wxString Title() const = 0;
    virtual size_t RowCount() const = 0;
    virtual size_t ColumnCount() const = 0;
    virtual wxString RowLabel(size_t row) const = 0;
    virtual wxString ColumnLabel(size_t column) const = 0;
    virtual wxString Cell(size_t row, size_t column) const = 0;
};

// The text of a results table's CSV file: title, explanation with the time and distance units, an
// empty line, the header and one line per row, each line ending in "," and CR LF. Times,
// distances and values carry six significant digits, the precision of the results file, so that
// no two distinct entries look alike. Fields holding a comma, a quote or a line break are quoted
// so that spreadsheets read them whole.
std::string TableCsv(const ResultsTable& table, const wxString& timeUnits, const wxString& lengthUnits);
// Told after each row of values with the rows written and the table's row count; false stops
// the writing.
using CsvRowProgress = std::function<bool(size_t rowsWritten, size_t rowCount)>;
// The same text, written to `out` line by line. False when `progress` stopped it or `out` failed
// (the writing stops there).
bool WriteTableCsv(std::ostream& out, const ResultsTable& table, const wxString& timeUnits,
                   const wxString& lengthUnits, const CsvRowProgress& progress = {});

// A field of a CSV line, quoted where needed.
std::string CsvField(const wxString& text);
