// WriteResults and ReadResults of a large run against writing the same bytes, and reading them
// and splitting them into lines; and the memory a read takes beside the doubles it holds.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <wx/init.h>

#include "bench/BenchFiles.h"
#include "bench/LargeRun.h"
#include "bench/BenchSections.h"
#include "bench/Timing.h"
#include "data/ModelData.h"

namespace {

// The second write floor: the same values formatted with the standard library's six-digit
// general form into memory, then written in one call.
void FormatAndWrite(const ModelData& run, const std::string& path, std::string& text)
{
    // text lives outside the timed lambda, so after the first turn its capacity is kept and
    // clearing it adds no allocation.
    text.clear();
    char number[32];
    const auto put = [&](const NodeSeries& series) {
        for (const NodeRow& row : series) {
            for (double value : row) {
                // to_chars fills the 32-byte buffer and returns the end of the digits, so exactly
                // those characters are appended; 5037.5 gives "5037.5" and 0.1 gives "0.1".
                text.append(number, std::to_chars(number, number + sizeof number, value, std::chars_format::general, 6).ptr);
                text += ',';
            }
            // Every value gets a trailing comma, including the last in a row, and then CRLF ends
            // the row.
            text += "\r\n";
        }
    };
    // Each constituent's water and sediment series come first, followed by the suspended and bed
    // solids series.
    for (const auto& c : run.Constituents) {
        put(c->WaterSeries);
        put(c->SedimentSeries);
    }
    put(run.SuspendedSolidsSeries);
    put(run.BedSolidsSeries);
    WriteBytesOnce(path, text);
}

// The second read floor: the lines split at commas and every field parsed by std::from_chars.
size_t ReadAndParse(const std::string& path)
{
    size_t numbers = 0;
    double sum = 0.0;
    ForEachLine(path, [&](std::string_view line) {
        const char* next = line.data();
        const char* end = next + line.size();
        while (next < end) {
            double value = 0.0;
            // When a field does not parse, stop equals next, so the field is not counted and value
            // stays 0.0; the comma search then starts from stop.
            const char* stop = std::from_chars(next, end, value).ptr;
            numbers += stop != next;
            sum += value;
            const void* comma = std::memchr(stop, ',', static_cast<size_t>(end - stop));
            // With no comma left the line is done, so a trailing comma ends the loop with next at
            // end: "1.5,2," parses two numbers.
            next = comma ? static_cast<const char*>(comma) + 1 : end;
        }
    });
    // The count is returned only when the sum is non-zero, so the result depends on every parsed
    // value.
    return sum != 0.0 ? numbers : 0;
}

size_t DoublesHeld(const ModelResults& results)
{
    // Counts the time values plus every value in every row of each series; MemoryFigure takes
    // these as 8-byte doubles.
    size_t count = results.Times.size();
    for (const auto& c : results.ConstituentResults)
        for (const NodeSeries* series : {&c->WaterSeries, &c->SedimentSeries})
            for (const NodeRow& row : *series)
                count += row.size();
    for (const NodeSeries* series : {&results.SuspendedSolids, &results.SolidsInBed})
        for (const NodeRow& row : *series)
            count += row.size();
    return count;
}

void CheckRead(const ModelResults& results)
{
    // A shape check only: one more node than segments, and kRows + 1 rows of times and of bed
    // solids.
    if (results.NodeCount != kSegments + 1 || results.Times.size() != kRows + 1 ||
        results.ConstituentResults.size() != kConstituents || results.SolidsInBed.size() != kRows + 1)
        throw std::runtime_error("the large results file did not read back whole");
}

// The memory figure runs in a child of its own, so that nothing the parent held counts.
void MemoryFigure(const std::string& projectPath)
{
    // Runs this same program through the shell with both paths in single quotes; rivo_bench's main
    // sends --read-results-child to ReadResultsInChild.
    std::string command = "'";
    command += std::filesystem::read_symlink("/proc/self/exe").string();
    command += "' --read-results-child '";
    command += projectPath;
    command += "'";
    std::FILE* child = popen(command.c_str(), "r");
    long before = 0, peak = 0;
    unsigned long long doubles = 0;
    // got is true only when popen succeeded and all three numbers were read.
    const bool got = child && std::fscanf(child, "%ld %ld %llu", &before, &peak, &doubles) == 3;
    if (child)
        pclose(child);
    if (!got)
        throw std::runtime_error("the results-reading child gave no figures");
    // For example, 10,000,000 doubles times 8 bytes is about 76.3 MiB; the peaks are in KiB and
    // are divided by 1024.
    const double heldMb = static_cast<double>(doubles) * 8 / 1048576;
    const double grownMb = static_cast<double>(peak - before) / 1024;
    std::printf("%-40s %10.1f MiB peak growth for %.1f MiB of doubles held  ratio %6.2f  (whole process %.1f MiB)\n",
                "read peak memory", grownMb, heldMb, grownMb / heldMb, static_cast<double>(peak) / 1024);
}

}  // namespace

// before is taken after wx and the project are set up, so the growth is the read's own; on failure
// nothing is printed and the parent throws.
int ReadResultsInChild(const char* projectPath)
{
    wxInitializer wx;
    ModelData project;
    const long before = PeakResidentKb();
    if (!project.ReadResults(wxString::FromUTF8(projectPath), wxString(), nullptr))
        return 1;
    const long peak = PeakResidentKb();
    // The single line of three numbers that MemoryFigure's fscanf expects.
    std::printf("%ld %ld %llu\n", before, peak, static_cast<unsigned long long>(DoublesHeld(project.Results)));
    return 0;
}

void RunResultsFileBench(const BenchOptions& options)
{
    PrintSection("results file",
                 "WriteResults and ReadResults (no progress dialog) of a run with N = 1000, 3 constituents and\n"
                 "1600 rows, per MiB of the file. Floors: writing the same bytes from memory in one call;\n"
                 "reading them in 4 MiB pieces and splitting them into lines. Second floors: the values\n"
                 "formatted by std::to_chars (6 digits) and written; the lines split at commas and every\n"
                 "field parsed by std::from_chars. Every timed write makes a new file (replacing one would\n"
                 "wait for the disk). Targets: ratio <= 2 writing, <= 3 reading, peak memory of a read\n"
                 "about twice the doubles it holds at most.");
    BenchFolder folder;
    const std::string projectPath = folder.File("large.st1");
    const std::string resultsPath = folder.File("large.ac2");
    // At least 3 repeats; the default of 5 would give 3.
    const int repeats = std::max(3, options.repeats - 2);  // each write takes seconds
    {
        // The run lives only in this block, so its series are released before the reads are
        // measured.
        auto run = MakeLargeRun(resultsPath);
        if (!run->WriteResults())
            throw std::runtime_error("cannot write " + resultsPath);
        const std::string bytes = ReadBytes(resultsPath);
        const double megabytes = static_cast<double>(bytes.size()) / 1048576;
        std::printf("results file of %.1f MiB\n", megabytes);
        // Each write makes a new file: see FreshFile.
        // Each write makes a new file: see FreshFile.
        std::string text;
        // Each turn runs WriteResults, the one-call write and the to_chars write in that order, so
        // writes[0..2] follow that order.
        const std::vector<Timing> writes = MeasureInTurns(
            repeats, {[&] {
                          // WriteResults writes to ResultsPath, so pointing it at a fresh file
                          // sends each turn to a new file.
                          run->ResultsPath = wxString::FromUTF8(folder.FreshFile(".ac2"));
                          if (!run->WriteResults())
                              throw std::runtime_error("cannot write the results file");
                      },
                      [&] { WriteBytesOnce(folder.FreshFile(".ac2"), bytes); },
                      [&] { FormatAndWrite(*run, folder.FreshFile(".ac2"), text); }});
        PrintFigure("WriteResults", writes[0], writes[1], megabytes, "MiB", 1e3, "ms");
        PrintFigure("WriteResults vs to_chars+write", writes[0], writes[2], megabytes, "MiB", 1e3, "ms");
    }
    ModelData reader;
    const std::vector<Timing> reads = MeasureInTurns(
        repeats, {[&] {
                      // The read starts from the project path, and nullptr is passed where a
                      // progress dialog could go.
                      if (!reader.ReadResults(wxString::FromUTF8(projectPath), wxString(), nullptr))
                          throw std::runtime_error("cannot read " + resultsPath);
                  },
                  [&] { ReadAndSplitLines(resultsPath); }, [&] { ReadAndParse(resultsPath); }});
    // Only the last of the timed reads is checked.
    CheckRead(reader.Results);
    const double megabytes = static_cast<double>(std::filesystem::file_size(resultsPath)) / 1048576;
    PrintFigure("ReadResults", reads[0], reads[1], megabytes, "MiB", 1e3, "ms");
    PrintFigure("ReadResults vs split+from_chars", reads[0], reads[2], megabytes, "MiB", 1e3, "ms");
    // Releasing the read results before popen keeps the parent small when it forks the child.
    reader.Results = ModelResults();
    MemoryFigure(projectPath);
}
