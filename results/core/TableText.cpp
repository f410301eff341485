/*
 * Formats numbers in the result table's fixed scientific form and writes the table dialog's CSV.
 * WriteTableCsv streams the CSV line by line through CsvField and CsvNumber, checking the stream
 * and the optional progress callback after each row. TableCsv collects the same text in memory.
 */
#include "results/core/TableText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "results/core/ResultsTable.h"

wxString ScientificText(double value, int significantDigits)
{
    char text[64];
    // At 3 digits printf turns 123.456 into "1.23E+02". The exponent is then rewritten in place as
    // a sign and three digits, giving "1.23E+002"; likewise -0.0045 becomes "-4.50E-03", then
    // "-4.50E-003".
    std::snprintf(text, sizeof text, "%.*E", significantDigits - 1, value);
    char* exponent = std::strchr(text, 'E');
    if (!exponent)
        return text;  // "INF", "NAN"
    const long power = std::strtol(exponent + 1, nullptr, 10);
    std::snprintf(exponent, sizeof text - static_cast<size_t>(exponent - text), "E%c%03ld",
                  power < 0 ? '-' : '+', power < 0 ? -power : power);
    return text;
}

std::string CsvField(const wxString& text)
{
    const std::string bytes = text.utf8_string();
    // A field without comma, quote or line break is written as it is. Otherwise it is enclosed in
    // quotes with each inner quote doubled, so a"b,c becomes "a""b,c".
    if (bytes.find_first_of(",\"\r\n") == std::string::npos)
        return bytes;
    std::string quoted = "\"";
    for (const char c : bytes) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

namespace {

constexpr int kCsvDigits = 6;

std::string CsvNumber(double value)
{
    return ScientificText(value, kCsvDigits).utf8_string();
}

}  // namespace

bool WriteTableCsv(std::ostream& out, const ResultsTable& table, const wxString& timeUnits,
                   const wxString& lengthUnits, const CsvRowProgress& progress)
{
    const char* const lineEnd = "\r\n";
    out << CsvField(table.Title()) << lineEnd;
    out << CsvField(wxString::Format("First column indicates the time step (%s) and the first row "
                                     "indicates downstream distance (%s)",
                                     timeUnits, lengthUnits))
        << lineEnd;
    out << lineEnd;
    // An empty first field sits above the time column. Every field is followed by a comma, so each
    // header and data line ends in ",".
    out << ",";
    for (size_t column = 0; column < table.ColumnCount(); ++column)
        out << CsvNumber(table.Distance(column)) << ",";
    out << lineEnd;
    std::string line;
    for (size_t row = 0; row < table.RowCount(); ++row) {
        line = CsvNumber(table.Time(row)) + ",";
        for (size_t column = 0; column < table.ColumnCount(); ++column)
            line += CsvNumber(table.Value(row, column)) + ",";
        out << line << lineEnd;
        // Stops after the row that made the stream fail or that the callback refused. The callback
        // sees 1 to RowCount rows written.
        if (!out || (progress && !progress(row + 1, table.RowCount())))
            return false;
    }
    return static_cast<bool>(out);
}

std::string TableCsv(const ResultsTable& table, const wxString& timeUnits, const wxString& lengthUnits)
{
    std::ostringstream csv;
    WriteTableCsv(csv, table, timeUnits, lengthUnits);
    return std::move(csv).str();
}
