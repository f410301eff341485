// A run's mass balance as the editor shows it: the rows of the balance file, and the stacked
// bars of where each constituent's load went.

#include "results/core/BalanceTable.h"

#include <algorithm>
#include <cstdlib>
#include <wx/file.h>
#include <wx/filename.h>

#include "results/core/PlotScript.h"

namespace {

// Splits one CSV line; a quoted field may hold commas and doubled quotes.
std::vector<std::string> CsvFields(const std::string& line)
{
    // Starts with one empty field, so an empty line gives one empty field and a,,b gives three. A
    // quote toggles quoting and is not kept; a doubled quote inside quotes gives one quote.
    // Carriage returns are dropped, so CRLF files parse like LF ones.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else if (c != '\r') {
            fields.back() += c;
        }
    }
    return fields;
}

// Returns the kilograms of the first entry that matches substance, medium and term. It returns 0
// when there is none, so a term missing from the file adds nothing to a bar.
double Value(const std::vector<BalanceEntry>& entries, const std::string& substance, const char* medium,
             const char* term)
{
    for (const BalanceEntry& e : entries)
        if (e.substance == substance && e.medium == medium && e.term == term)
            return e.kg;
    return 0.0;
}

}  // namespace

// ClearExt removes only the last extension: "/runs/a.ac2" gives "/runs/a.balance.csv".
wxString BalanceFileOf(const wxString& resultsPath)
{
    wxFileName name(resultsPath);
    name.ClearExt();
    return name.GetFullPath() + ".balance.csv";
}

bool ReadBalanceFile(const wxString& path, std::vector<BalanceEntry>& entries, wxString& error)
{
    entries.clear();
    wxFile file;
    wxString text;
    // The text is read as UTF-8; a missing file, a failed open and a failed read all give the same
    // message.
    if (!wxFileName::FileExists(path) || !file.Open(path) || !file.ReadAll(&text, wxConvUTF8)) {
        error = wxString::Format("The mass balance file %s could not be read.", path);
        return false;
    }
    const std::string bytes = text.utf8_string();
    size_t start = 0, lineNumber = 0;
    bool header = false;
    // Splits on newlines by hand; the last line need not end with one. lineNumber counts every
    // line, skipped ones included, so messages point at the file's real lines.
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Empty and '#' lines are skipped both before and after the header.
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = CsvFields(line);
        if (!header) {
            // The first other line must hold exactly these four names in this order; quoted names
            // pass, since CsvFields drops the quotes.
            header = fields == std::vector<std::string>{"constituent", "medium", "term", "kg"};
            if (!header) {
                error = wxString::Format("%s is not a mass balance file: line %zu should be "
                                         "\"constituent,medium,term,kg\".", path, lineNumber);
                return false;
            }
            continue;
        }
        char* rest = nullptr;
        const double kg = fields.size() == 4 ? std::strtod(fields[3].c_str(), &rest) : 0.0;
        // The kg field must be non-empty and read whole by strtod: "12.5" passes, "12.5 kg" fails
        // at the space. `rest` is read only when there are four fields, which is the only case
        // where strtod has set it.
        if (fields.size() != 4 || fields[3].empty() || *rest != '\0') {
            error = wxString::Format("Line %zu of the mass balance file %s is not \"constituent,medium,term,kg\".",
                                     lineNumber, path);
            return false;
        }
        entries.push_back({fields[0], fields[1], fields[2], kg});
    }
    // A file of only comments and blank lines has no header and is rejected.
    if (!header) {
        error = wxString::Format("%s is not a mass balance file: it has no header line.", path);
        return false;
    }
    return true;
}

std::vector<std::string> BalanceChartColumns()
{
    return {"outflow downstream", "decay", "volatilization", "burial", "water-bed exchange differences",
            "stored in water", "stored in bed", "closure"};
}

std::string BalanceChartData(const std::vector<BalanceEntry>& entries)
{
    // Substances keep the order in which they first appear, one bar each; "(solids)" gets no bar.
    std::vector<std::string> substances;
    for (const BalanceEntry& e : entries)
        if (e.substance != "(solids)" && std::find(substances.begin(), substances.end(), e.substance) == substances.end())
            substances.push_back(e.substance);
    std::string data;
    for (const std::string& s : substances) {
        std::string name;
        // Double quotes are dropped because the name is written inside quotes as the bar's label.
        for (char c : s)
            if (c != '"')
                name += c;
        const auto reach = [&](const char* term) { return Value(entries, s, "reach", term); };
        // Kept in the order of BalanceChartColumns. Decay sums both phases, and the exchange
        // column sums the four reach differences.
        const double values[] = {
            reach("outflow_downstream"),
            reach("decay_dissolved") + reach("decay_particulate"),
            reach("volatilization"),
            reach("burial"),
            reach("settling_difference") + reach("porewater_uptake_difference") + reach("resuspension_difference")
                + reach("porewater_release_difference"),
            Value(entries, s, "water", "storage_change"),
            Value(entries, s, "bed", "storage_change"),
            reach("closure"),
        };
        data += "\"" + name + "\"";
        for (double v : values)
            data += "\t" + wxString::Format("%.9g", v).utf8_string();
        data += "\n";
    }
    return data;
}

std::string BalanceChartScript(const wxString& dataFile, const wxString& imageFile, int width, int height)
{
    const std::vector<std::string> columns = BalanceChartColumns();
    std::string script = "set terminal png size " + std::to_string(width) + "," + std::to_string(height) + "\n";
    script += "set output " + GnuplotQuoted(imageFile) + "\n";
    script += "set style data histograms\nset style histogram rowstacked\nset style fill solid 0.8 border -1\n"
              "set boxwidth 0.6\nset key outside right top\nset ylabel 'kg'\nset grid ytics\n"
              "set title 'Where the load went (reach)'\nset datafile separator '\\t'\n";
    script += "plot ";
    // Column 1 of the data is the name, so title c reads column c + 2. Only the first series takes
    // the x tick labels from column 1, and rowstacked stacks the others on it.
    for (size_t c = 0; c < columns.size(); ++c) {
        script += (c == 0 ? "" : ", ") + GnuplotQuoted(dataFile) + " using " + std::to_string(c + 2)
                  + (c == 0 ? ":xtic(1)" : "") + " title '" + columns[c] + "'";
    }
    // Unsetting the output makes gnuplot finish and close the PNG.
    script += "\nunset output\n";
    return script;
}
