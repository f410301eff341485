#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

class ResultsTable;

// How a table is laid out for a script: one line per value with every label beside it (tidy),
// the table's own shape (wide), or the table dialog's CSV, byte for byte (editor).
enum class TableLayout { Tidy, Wide, Editor };
enum class TableFormat { Csv, Tsv, Json };

struct TableExportOptions {
    TableLayout Layout = TableLayout::Tidy;
    TableFormat Format = TableFormat::Csv;
    std::optional<size_t> Row;     // one stored time only
    std::optional<size_t> Column;  // one node only
};

// Writes `table` to `out`. Numbers are written in full: the shortest text that reads back as the
// same double. Values that are no number (a division by zero solids) are "nan" or "inf", null in
// JSON. The editor layout is CSV only and always the whole table.
void WriteTableExport(std::ostream& out, const ResultsTable& table, const TableExportOptions& options);

// The shortest text that reads back as `value`; "nan", "inf" or "-inf" when it is no number.
std::string ExactNumber(double value);
