/*
 * Implements the "table" subcommand: it reads the results and project, resolves the selected
 * values, builds a ResultsTable from them and writes it in the chosen layout and format to a file
 * or the standard output. Every option and size check runs before the output is opened. A bad
 * request therefore exits with status kAskedWrong before anything is written.
 */
#include "results/cli/CommandLine.h"
#include "results/cli/OutputFile.h"
#include "results/cli/ResultsSource.h"
#include "results/cli/SelectionOptions.h"
#include "results/cli/Subcommands.h"
#include "results/core/ResultsTable.h"
#include "results/core/TableExport.h"

namespace {

const char* const kUsage =
    "Usage: rivoresults table RESULTS.ac2 --constituent NAME [--medium water|sediment]\n"
    "           [--basis total|dissolved] [--units mg/L|mg/kg] [--at-distance D | --at-time T]\n"
    "           [--format csv|tsv|json] [--layout tidy|wide|editor] [--out FILE] [--project FILE.st1]\n"
    "\n"
    "Writes one table of concentrations from a results file, as the editor's table shows it.\n"
    "\n"
    "  --constituent NAME   a constituent of the results, or \"Suspended Solids\" (water only)\n"
    "  --medium M           water (default) or sediment\n"
    "  --basis B            total (default) or dissolved (pore water in the sediment)\n"
    "  --units U            mg/L (default in water), or mg/kg of bed solids (default for total\n"
    "                       sediment values); dissolved values are in mg/L\n"
    "  --at-distance D      only the node at distance D (in the results' length units)\n"
    "  --at-time T          only the stored time T (in the results' time units)\n"
    "  --format F           csv (default), tsv or json\n"
    "  --layout L           tidy (default): time, distance, node, medium, constituent, basis,\n"
    "                       units, value, one line per value at full precision;\n"
    "                       wide: times down, node distances across;\n"
    "                       editor: the editor's \"Save Data\" file, byte for byte (csv only)\n"
    "  --out FILE           write to FILE (replaced whole) instead of the standard output\n"
    "  --project FILE.st1   the project whose partition coefficients give dissolved values;\n"
    "                       default: the project file beside the results\n"
    "\n"
    "Exit status: 0 done, 2 a name, option or file that does not fit, 1 a failure to write.\n";

// Maps --layout and --format to their enums, and --at-distance or --at-time to a column or row
// index; throws CommandError for a combination the layouts cannot hold.
TableExportOptions ExportOptions(const CommandLine& line, const ModelResults& results)
{
    TableExportOptions options;
    const std::string layout = line.Choice("layout", {"tidy", "wide", "editor"}, "tidy");
    const std::string format = line.Choice("format", {"csv", "tsv", "json"}, "csv");
    options.Layout = layout == "tidy" ? TableLayout::Tidy : layout == "wide" ? TableLayout::Wide : TableLayout::Editor;
    options.Format = format == "csv" ? TableFormat::Csv : format == "tsv" ? TableFormat::Tsv : TableFormat::Json;
    const auto distance = line.Number("at-distance");
    const auto time = line.Number("at-time");
    if (distance && time)
        throw CommandError(kAskedWrong, "give --at-distance or --at-time, not both");
    // The editor layout reproduces one fixed CSV file of the whole table, so it refuses other
    // formats and any single row or column.
    if (options.Layout == TableLayout::Editor && options.Format != TableFormat::Csv)
        throw CommandError(kAskedWrong, "--layout editor is the editor's CSV file: it has no --format " + format);
    if (options.Layout == TableLayout::Editor && (distance || time))
        throw CommandError(kAskedWrong, "--layout editor is the editor's whole table: it takes no --at-distance "
                                        "or --at-time");
    wxString problem;
    if (distance) {
        // When FindEntry returns no index, the message it left in `problem` becomes the error
        // text.
        options.Column = FindEntry(NodeDistances(results), *distance, "distance", results.LengthUnits, problem);
        if (!options.Column)
            throw CommandError(kAskedWrong, problem.utf8_string());
    }
    if (time) {
        options.Row = FindEntry(results.Times, *time, "time", results.TimeUnits, problem);
        if (!options.Row)
            throw CommandError(kAskedWrong, problem.utf8_string());
    }
    return options;
}

}  // namespace

int RunTableCommand(const std::vector<std::string>& words)
{
    if (AnswerHelp(words, kUsage))
        return 0;
    std::vector<OptionSpec> known = SelectionOptionSpecs();
    // The shared selection options include --project, so a table can use a project other than the
    // one beside the results.
    known.insert(known.end(), {{"at-distance"}, {"at-time"}, {"format"}, {"layout"}, {"out"}});
    const CommandLine line(words, known);
    RequirePositionals(line, 1, "one results file");
    // ReadResultsSource reads the first positional word, which RequirePositionals has just made
    // sure exists.
    ResultsSource source = ReadResultsSource(line);
    ModelData& project = *source.Project;
    const ResolvedSelection selection = SelectionFromOptions(line, project.Results);
    const TableExportOptions options = ExportOptions(line, project.Results);
    const ResultsTable table(project, selection.Values, selection.UnitsText);
    if (!table.Problem().empty())
        throw CommandError(kAskedWrong, table.Problem().utf8_string());
    // A table of no rows is refused instead of being written empty.
    if (table.RowCount() == 0)
        throw CommandError(kAskedWrong, source.ResultsPath + " holds no stored times for " +
                                            selection.ConstituentText.utf8_string());
    // The index was found among all stored times or node distances of the results, but the table
    // may end sooner. For example, a row index of 12 in a table of 10 rows is refused here instead
    // of being read past the end.
    if ((options.Row && *options.Row >= table.RowCount()) || (options.Column && *options.Column >= table.ColumnCount()))
        throw CommandError(kAskedWrong, "the values of " + selection.ConstituentText.utf8_string() +
                                            " end before the time or distance asked for");
    // An empty --out means the standard output. Commit runs only after the whole write, so an
    // exception from WriteTableExport leaves it uncalled.
    OutputFile out(line.Value("out", ""));
    WriteTableExport(out.Stream(), table, options);
    out.Commit();
    return 0;
}
