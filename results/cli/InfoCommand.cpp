/*
 * Carries out the "info" subcommand. It reads one results file and reports its segment length, its
 * nodes and their distances, its stored times, its constituents and the row counts of its solids,
 * either as plain text or as one JSON object. The whole report is built in a string stream and
 * written to the standard output in one piece. A failed write gives status 1; problems with
 * options or the file arrive as CommandError from the shared helpers.
 */
#include <iostream>
#include <sstream>

#include "results/cli/CommandLine.h"
#include "results/cli/ResultsSource.h"
#include "results/cli/Subcommands.h"
#include "results/core/ResultsSelection.h"
#include "results/core/TableExport.h"

namespace {

const char* const kUsage =
    "Usage: rivoresults info RESULTS.ac2 [--format text|json]\n"
    "\n"
    "Tells what a results file holds: its constituents, the nodes and their distances, the stored\n"
    "times, the segment length and the solids blocks.\n"
    "\n"
    "  --format F   text (default) or json\n"
    "\n"
    "Exit status: 0 done, 2 a file or option that does not fit.\n";

// Quotes text for JSON by escaping quote and backslash. Control bytes below 0x20, such as a
// newline or tab, become spaces rather than escape sequences. Bytes from 0x80 up pass unchanged,
// so UTF-8 text stays whole.
std::string Json(const wxString& text)
{
    std::string quoted = "\"";
    for (const char c : text.utf8_string()) {
        if (c == '"' || c == '\\')
            quoted += '\\', quoted += c;
        else if (static_cast<unsigned char>(c) < 0x20)
            quoted += ' ';
        else
            quoted += c;
    }
    return quoted + "\"";
}

// Gives both writers the same number formatting through ExactNumber.
std::string Number(double value)
{
    return ExactNumber(value);
}

void WriteJson(std::ostream& out, const ResultsSource& source)
{
    const ModelResults& r = source.Project->Results;
    out << "{\"file\":" << Json(wxString::FromUTF8(source.ResultsPath)) << ",\n"
        << "\"segment_length\":" << Number(r.SegmentLength) << ",\"length_units\":" << Json(r.LengthUnits) << ",\n"
        << "\"nodes\":" << r.NodeCount << ",\"segments\":" << r.NodeCount - 1 << ",\n"
        << "\"total_time\":" << Number(r.TotalTime) << ",\"time_units\":" << Json(r.TimeUnits) << ",\n"
        << "\"times\":" << r.Times.size();
    // first_time and last_time are left out when no time is stored, rather than written empty.
    if (!r.Times.empty())
        out << ",\"first_time\":" << Number(r.Times.front()) << ",\"last_time\":" << Number(r.Times.back());
    out << ",\n\"constituents\":[";
    for (size_t k = 0; k < r.ConstituentResults.size(); ++k)
        out << (k ? "," : "") << "{\"name\":" << Json(r.ConstituentResults[k]->ConstituentName)
            << ",\"rows\":" << r.ConstituentResults[k]->WaterSeries.size() << "}";
    out << "],\n\"suspended_solids_rows\":" << r.SuspendedSolids.size()
        << ",\"bed_solids_rows\":" << r.SolidsInBed.size() << ",\n\"distances\":[";
    const std::vector<double> distances = NodeDistances(r);
    for (size_t k = 0; k < distances.size(); ++k)
        out << (k ? "," : "") << Number(distances[k]);
    out << "]}\n";
}

void WriteText(std::ostream& out, const ResultsSource& source)
{
    const ModelResults& r = source.Project->Results;
    out << "File: " << source.ResultsPath << "\n"
        << "Segment length: " << Number(r.SegmentLength) << " " << r.LengthUnits.utf8_string() << "\n"
        << "Nodes: " << r.NodeCount << " (the upstream boundary and " << r.NodeCount - 1 << " segments)\n";
    const std::vector<double> distances = NodeDistances(r);
    // The distance range is printed only when there is at least one node distance.
    if (!distances.empty())
        out << "Distances: " << Number(distances.front()) << " to " << Number(distances.back()) << " "
            << r.LengthUnits.utf8_string() << "\n";
    out << "Total time: " << Number(r.TotalTime) << " " << r.TimeUnits.utf8_string() << "\n"
        << "Stored times: " << r.Times.size();
    if (!r.Times.empty())
        out << ", " << Number(r.Times.front()) << " to " << Number(r.Times.back()) << " " << r.TimeUnits.utf8_string();
    out << "\nConstituents: " << r.ConstituentResults.size() << "\n";
    for (const auto& constituent : r.ConstituentResults)
        out << "  " << constituent->ConstituentName.utf8_string() << " (" << constituent->WaterSeries.size()
            << " rows)\n";
    out << "Suspended Solids: " << r.SuspendedSolids.size() << " rows\n"
        << "Solids in Bed: " << r.SolidsInBed.size() << " rows\n";
}

}  // namespace

int RunInfoCommand(const std::vector<std::string>& words)
{
    if (AnswerHelp(words, kUsage))
        return 0;
    // Only --format is known here, so any other option throws.
    const CommandLine line(words, {{"format"}});
    RequirePositionals(line, 1, "one results file");
    const std::string format = line.Choice("format", {"text", "json"}, "text");
    const ResultsSource source = ReadResultsSource(line, false);
    std::ostringstream text;
    // Any format other than json is text, because Choice has already refused anything else.
    if (format == "json")
        WriteJson(text, source);
    else
        WriteText(text, source);
    std::cout << text.str() << std::flush;
    // The stream state after the flush tells whether the standard output took the report; a failed
    // write gives status 1.
    return std::cout ? 0 : kSystemFailed;
}
