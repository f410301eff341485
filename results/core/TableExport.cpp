/*
 * Writes a ResultsTable for scripts in one of three layouts and one of three formats.
 * WriteTableExport builds a Writer. The Writer collects the row and column indices the options
 * select, plus the table's labels. Write then picks the layout: editor hands the whole table to
 * WriteTableCsv, tidy writes one record per selected cell with every label repeated, and wide
 * keeps the grid shape. Numbers go through ExactNumber, so they read back as the same double; JSON
 * escapes strings with JsonString and writes non-finite values as null.
 */
#include "results/core/TableExport.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "results/core/ResultsTable.h"

namespace {

// The texts repeated on every tidy record and written once in wide JSON. Only the constituent
// comes from the results; the other three are fixed words chosen by the selection's flags.
struct Labels {
    std::string Medium, Constituent, Basis, Units;
};

Labels LabelsOf(const ResultsTable& table)
{
    const ValueSelection& selection = table.Values().Selection();
    return {selection.Water ? "water" : "sediment", table.Values().Name().utf8_string(),
            selection.Total ? "total" : "dissolved", selection.PerKilogram ? "mg/kg" : "mg/L"};
}

std::string JsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // Compared as unsigned so that UTF-8 bytes of 0x80 and up, which are negative as a signed
        // char, are not taken for control bytes.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string JsonNumber(double value)
{
    // JSON has no token for NaN or infinity, so these become null instead of ExactNumber's "nan"
    // or "inf".
    return std::isfinite(value) ? ExactNumber(value) : "null";
}

// A text field of a CSV or TSV line; TSV has no quoting, so tabs and line breaks become blanks.
std::string TextField(const std::string& text, TableFormat format)
{
    if (format == TableFormat::Csv)
        return CsvField(wxString::FromUTF8(text));
    std::string field = text;
    for (char& c : field)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return field;
}

// Holds the selection for one export. It keeps references to the stream, table and options, so
// those must outlive it.
class Writer {
public:
    Writer(std::ostream& out, const ResultsTable& table, const TableExportOptions& options)
        : out_(out), table_(table), options_(options), labels_(LabelsOf(table))
    {
        // An unset Row keeps every row, while a Row past the end keeps none, leaving only the
        // header or an empty JSON container. Column is filtered the same way.
        for (size_t row = 0; row < table.RowCount(); ++row)
            if (!options.Row || *options.Row == row)
                rows_.push_back(row);
        for (size_t column = 0; column < table.ColumnCount(); ++column)
            if (!options.Column || *options.Column == column)
                columns_.push_back(column);
        // Only the CSV and TSV writers use the separator; JSON never does.
        separator_ = options.Format == TableFormat::Tsv ? "\t" : ",";
    }

    void Write()
    {
        // The editor layout ignores Format, Row and Column and always writes the dialog's CSV of
        // the whole table.
        if (options_.Layout == TableLayout::Editor)
            WriteTableCsv(out_, table_, table_.TimeUnits(), table_.LengthUnits());
        else if (options_.Format == TableFormat::Json)
            options_.Layout == TableLayout::Tidy ? TidyJson() : WideJson();
        else
            options_.Layout == TableLayout::Tidy ? TidyText() : WideText();
    }

private:
    void TidyText()
    {
        const std::string& s = separator_;
        out_ << "time" << s << "distance" << s << "node" << s << "medium" << s << "constituent" << s << "basis"
             << s << "units" << s << "value\n";
        // Built once for all records. Basis and units are fixed words without separators, so only
        // medium and constituent pass through TextField. For time 0.5 at the distance 1200 of
        // column 3, a CSV line starts "0.5,1200,3," and goes on with these labels and the value.
        const std::string labels = s + TextField(labels_.Medium, options_.Format) + s +
                                   TextField(labels_.Constituent, options_.Format) + s + labels_.Basis + s +
                                   labels_.Units + s;
        std::string line;
        for (const size_t row : rows_) {
            const std::string time = ExactNumber(table_.Time(row)) + s;
            for (const size_t column : columns_) {
                // The node field is the column index counted from 0, not the distance.
                line = time + ExactNumber(table_.Distance(column)) + s + std::to_string(column) + labels +
                       ExactNumber(table_.Value(row, column)) + "\n";
                out_ << line;
            }
        }
    }

    void WideText()
    {
        // Header: "time", then each selected distance. Each later line holds one time and that
        // row's values in the same column order.
        out_ << "time";
        for (const size_t column : columns_)
            out_ << separator_ << ExactNumber(table_.Distance(column));
        out_ << "\n";
        std::string line;
        for (const size_t row : rows_) {
            line = ExactNumber(table_.Time(row));
            for (const size_t column : columns_)
                line += separator_ + ExactNumber(table_.Value(row, column));
            out_ << line << "\n";
        }
    }

    void TidyJson()
    {
        out_ << "[";
        const std::string labels = ",\"medium\":" + JsonString(labels_.Medium) +
                                   ",\"constituent\":" + JsonString(labels_.Constituent) +
                                   ",\"basis\":" + JsonString(labels_.Basis) + ",\"units\":" + JsonString(labels_.Units);
        // first puts "\n" before the first record and ",\n" before the others, so the array never
        // ends in a comma. An empty selection gives "[\n]\n".
        bool first = true;
        std::string line;
        for (const size_t row : rows_) {
            const std::string time = "{\"time\":" + JsonNumber(table_.Time(row));
            for (const size_t column : columns_) {
                line = (first ? "\n" : ",\n") + time + ",\"distance\":" + JsonNumber(table_.Distance(column)) +
                       ",\"node\":" + std::to_string(column) + labels +
                       ",\"value\":" + JsonNumber(table_.Value(row, column)) + "}";
                out_ << line;
                first = false;
            }
        }
        out_ << "\n]\n";
    }

    void WideJson()
    {
        // One object: the four labels and both unit names, then the distances and times arrays,
        // then values with one array per selected row. values[k][c] belongs to times[k] and
        // distances[c].
        out_ << "{\"medium\":" << JsonString(labels_.Medium) << ",\"constituent\":" << JsonString(labels_.Constituent)
             << ",\"basis\":" << JsonString(labels_.Basis) << ",\"units\":" << JsonString(labels_.Units)
             << ",\"time_units\":" << JsonString(table_.TimeUnits().utf8_string())
             << ",\"distance_units\":" << JsonString(table_.LengthUnits().utf8_string()) << ",\n\"distances\":[";
        for (size_t k = 0; k < columns_.size(); ++k)
            out_ << (k ? "," : "") << JsonNumber(table_.Distance(columns_[k]));
        out_ << "],\n\"times\":[";
        for (size_t k = 0; k < rows_.size(); ++k)
            out_ << (k ? "," : "") << JsonNumber(table_.Time(rows_[k]));
        out_ << "],\n\"values\":[";
        std::string line;
        for (size_t k = 0; k < rows_.size(); ++k) {
            line = k ? ",\n[" : "\n[";
            for (size_t c = 0; c < columns_.size(); ++c)
                line += (c ? "," : "") + JsonNumber(table_.Value(rows_[k], columns_[c]));
            out_ << line << "]";
        }
        out_ << "\n]}\n";
    }

    std::ostream& out_;
    const ResultsTable& table_;
    const TableExportOptions& options_;
    Labels labels_;
    std::vector<size_t> rows_, columns_;
    std::string separator_;
};

}  // namespace

// Non-finite values are spelled out. For the rest, to_chars with no format or precision gives the
// shortest text that reads back exactly: 0.1 becomes "0.1", not its 17-digit expansion.
std::string ExactNumber(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

void WriteTableExport(std::ostream& out, const ResultsTable& table, const TableExportOptions& options)
{
    // The temporary Writer lives until Write returns, so its references stay valid throughout.
    Writer(out, table, options).Write();
}
