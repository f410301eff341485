// The balance files: plain CSV that a spreadsheet, a script or the editor reads without a
// parser of its own; each number the shortest text that reads back as the same double.

#include "engine/BalanceFile.h"

#include <charconv>
#include <wx/filename.h>

#include "data/AtomicFile.h"
#include "engine/MassBalance.h"

namespace {

// Drops only the last extension, so "out/run.res" gives "out/run" and "out/a.b.res" gives
// "out/a.b"; the directory stays.
wxString WithoutExtension(const wxString& path)
{
    wxFileName name(path);
    name.ClearExt();
    return name.GetFullPath();
}

// A field quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& text)
{
    // A field with none of these characters is written unchanged, and so is the empty string.
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    // Each quote inside is doubled and the whole field is wrapped in quotes, so a"b,c becomes
    // "a""b,c".
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// The shortest text that reads back as the same double.
void AppendNumber(std::string& out, double value)
{
    // Forty characters hold any double that to_chars writes in its shortest form. Without a format
    // argument it writes the fewest digits that parse back to the same value, with a '.' in any
    // locale, so 0.1 stays "0.1".
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end);
}

// These lines go between the title and the column header, each starting with '#'. Adjacent
// literals join into one string, so each entry becomes exactly one line of the file.
const char* const kDefinitions[] = {
    "# Terms move mass in the direction their name says; a negative value moved the other way.",
    "# water: total_in = inflow_upstream + resuspension + porewater_release + held_steady",
    "# water: total_out = outflow_downstream + decay_dissolved + decay_particulate + volatilization + settling"
    " + porewater_uptake",
    "# bed: total_in = settling + porewater_uptake",
    "# bed: total_out = resuspension + porewater_release + burial + decay_dissolved + decay_particulate",
    "# reach: total_in = inflow_upstream + held_steady",
    "# reach: total_out = outflow_downstream + decay_dissolved + decay_particulate + volatilization + burial"
    " + settling_difference + porewater_uptake_difference + resuspension_difference"
    " + porewater_release_difference",
    "# *_difference: an exchange as the water saw it minus as the bed saw it (settling, uptake) or the other"
    " way round (resuspension, release); the bed step and the water rows use different times within a step",
    "# storage_change = final_storage - initial_storage",
    "# closure = total_in - total_out - storage_change (kg)",
    "# closure_relative = closure / max(|total_in|, |total_out|) (a fraction; against the larger storage"
    " when nothing moved)",
    "# loading: the loading water's share of inflow_upstream (already in it)",
    "# held_steady: steady solids only, the supply that holds the suspended solids at their given value",
    "# cross_section_change: storage revalued when the cross-section changes with the flow; the"
    " concentration form does not conserve it, so it is in no total and shows in the closure",
};

}  // namespace

// "out/run.res" gives "out/run.balance.csv", next to the results.
wxString BalanceFilePath(const wxString& resultsPath)
{
    return WithoutExtension(resultsPath) + ".balance.csv";
}

wxString BalanceIntervalsFilePath(const wxString& resultsPath)
{
    return WithoutExtension(resultsPath) + ".balance-intervals.csv";
}

std::string BalanceCsv(const MassBalance& balance, const wxString& projectName)
{
    std::string csv = "# Rivo mass balance of " + projectName.utf8_string() + ", in kg\n";
    // The unit line appears only when a project mass unit was set; otherwise the values are given
    // in kg alone.
    if (!balance.ProjectMassUnit().empty()) {
        csv += "# The project's loadings are in " + balance.ProjectMassUnit() + ": 1 kg = ";
        AppendNumber(csv, balance.ProjectUnitsPerKg());
        csv += " " + balance.ProjectMassUnit() + "\n";
    }
    for (const char* line : kDefinitions)
        csv += std::string(line) + "\n";
    csv += "constituent,medium,term,kg\n";
    // One row per balance line, in the order Lines() gives. Only the substance name goes through
    // CsvField.
    for (const BalanceLine& line : balance.Lines()) {
        csv += CsvField(line.substance) + "," + MediumName(line.medium) + "," + line.term + ",";
        AppendNumber(csv, line.value);
        csv += '\n';
    }
    return csv;
}

std::string BalanceIntervalsCsv(const MassBalance& balance)
{
    std::string csv = "# Closure of each print interval, in kg; definitions as in the balance file\n";
    csv += "constituent,medium,start_days,end_days,total_in,total_out,storage_change,closure,closure_relative\n";
    // About 160 characters per interval row are reserved, so the string does not regrow row by
    // row.
    csv.reserve(csv.size() + balance.Intervals().size() * 160);
    for (const BalanceInterval& i : balance.Intervals()) {
        const BalanceClosure& c = i.closure;
        csv += CsvField(i.substance);
        csv += ',';
        csv += MediumName(i.medium);
        // The seven numbers follow the header's column order, each after its own comma.
        for (double value : {i.startDays, i.endDays, c.inKg, c.outKg, c.storageChangeKg, c.closureKg, c.relative}) {
            csv += ',';
            AppendNumber(csv, value);
        }
        csv += '\n';
    }
    return csv;
}

bool WriteBalanceFiles(const MassBalance& balance, const wxString& resultsPath, wxString* error)
{
    // The project name is the results file's name without its directory or extension. The && stops
    // at the first failure, so the intervals file is not written when the balance file fails, and
    // error then holds that first failure.
    const wxString projectName = wxFileName(resultsPath).GetName();
    return WriteFileAtomically(BalanceFilePath(resultsPath), BalanceCsv(balance, projectName), error)
           && WriteFileAtomically(BalanceIntervalsFilePath(resultsPath), BalanceIntervalsCsv(balance), error);
}
