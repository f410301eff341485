/*
 * Turns result values and tables into text. ScientificText writes a number with two decimals in
 * exponent form. TableCsv builds comma-separated text: a title line, a units note, an empty line,
 * a header of column labels, then one line per row, each line ending in CR LF. Every field goes
 * through CsvField, which quotes only fields that hold a comma, a quote or a line break.
 */
#include "results/TableText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

wxString ScientificText(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2E", value);
    char* exponent = std::strchr(text, 'E');
    if (!exponent)
        return text;  // "INF", "NAN"
    const long power = std::strtol(exponent + 1, nullptr, 10);
    // The exponent is rewritten in place, in the room left in the buffer, with a sign and three
    // digits: 0.000123 prints as 1.23E-04, power is -4, and the text becomes 1.23E-004.
    std::snprintf(exponent, sizeof text - static_cast<size_t>(exponent - text), "E%c%03ld",
                  power < 0 ? '-' : '+', power < 0 ? -power : power);
    return text;
}

std::string CsvField(const wxString& text)
{
    const std::string bytes = text.utf8_string();
    if (bytes.find_first_of(",\"\r\n") == std::string::npos)
        return bytes;
    std::string quoted = "\"";
    for (const char c : bytes) {
        quoted += c;
        // Each quote inside is doubled, so a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

std::string TableCsv(const TableContent& table, const wxString& timeUnits, const wxString& lengthUnits)
{
    const char* const lineEnd = "\r\n";
    std::string csv = CsvField(table.Title()) + lineEnd;
    csv += CsvField(wxString::Format("First column indicates the time step (%s) and the first row "
                                     "indicates downstream distance (%s)",
                                     timeUnits, lengthUnits)) +
           lineEnd;
    csv += lineEnd;
    // The corner cell above the row labels stays empty, and every field, the last included, is
    // followed by a comma.
    csv += ",";
    for (size_t column = 0; column < table.ColumnCount(); ++column)
        csv += CsvField(table.ColumnLabel(column)) + ",";
    csv += lineEnd;
    for (size_t row = 0; row < table.RowCount(); ++row) {
        csv += CsvField(table.RowLabel(row)) + ",";
        for (size_t column = 0; column < table.ColumnCount(); ++column)
            csv += CsvField(table.Cell(row, column)) + ",";
        csv += lineEnd;
    }
    return csv;
}
