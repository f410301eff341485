// rivoresults: tables, plots, NetCDF files and summaries of Rivo results files, without a window,
// by the same rules as the editor's results form.
#include <clocale>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>

#include "data/UnitsException.h"
#include "results/cli/CommandLine.h"
#include "results/cli/Subcommands.h"

namespace {

const char* const kUsage =
    "Usage: rivoresults SUBCOMMAND RESULTS.ac2 [OPTIONS]\n"
    "\n"
    "Subcommands:\n"
    "  table    one table of concentrations as CSV, TSV or JSON\n"
    "  plot     the editor's plot as PNG, SVG or PDF, or an animation as GIF, MP4 or frames\n"
    "  netcdf   every constituent and the solids as a NetCDF file\n"
    "  info     what a results file holds\n"
    "\n"
    "\"rivoresults SUBCOMMAND --help\" tells the options of each.\n";

using Subcommand = int (*)(const std::vector<std::string>&);

// Pairs a subcommand's word with the function that runs it; main matches the first word against
// kSubcommands.
struct Named {
    const char* Name;
    Subcommand Run;
};

const Named kSubcommands[] = {
    {"table", RunTableCommand}, {"plot", RunPlotCommand}, {"netcdf", RunNetcdfCommand}, {"info", RunInfoCommand}};

// An assert handler that does nothing, so library asserts are ignored.
void Silent(const wxString&, int, const wxString&, const wxString&, const wxString&) {}

}  // namespace

// Any word, not only the first, asks for help, so the usage is printed even when other options are
// wrong.
bool AnswerHelp(const std::vector<std::string>& words, const char* usage)
{
    for (const std::string& word : words)
        if (word == "--help" || word == "-h") {
            std::cout << usage;
            return true;
        }
    return false;
}

int main(int argc, char** argv)
{
    // Makes the C library's character handling UTF-8.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    // A write beyond a file-size limit then fails like one onto a full disk, with a message and the
    // temporary file removed, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> words(argv + 1, argv + argc);
    // With no words, the usage goes to standard error and the exit status is kAskedWrong; an
    // explicit --help goes to standard output with status 0.
    if (words.empty()) {
        std::cerr << kUsage;
        return kAskedWrong;
    }
    if (words[0] == "--help" || words[0] == "-h") {
        std::cout << kUsage;
        return 0;
    }
    // The handler is set before the library starts, so asserts during its start are ignored too.
    wxSetAssertHandler(Silent);
    wxInitializer initializer;
    if (!initializer.IsOk()) {
        std::cerr << "rivoresults: the class library could not start\n";
        return kSystemFailed;
    }
    // Library log messages go to standard error without timestamps; CollectedLog replaces this
    // target only while it reads a file.
    wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::DisableTimestamp();
    for (const Named& subcommand : kSubcommands) {
        if (words[0] != subcommand.Name)
            continue;
        // The subcommand gets the words after its name. Each error is printed with that name. A
        // CommandError brings its own exit status, while a conversion missing from the unit table
        // and any other std::exception give kSystemFailed.
        try {
            return subcommand.Run({words.begin() + 1, words.end()});
        } catch (const CommandError& error) {
            std::cerr << "rivoresults " << subcommand.Name << ": " << error.what() << "\n";
            return error.Status;
        } catch (const wxUnitsException& error) {
            std::cerr << "rivoresults " << subcommand.Name << ": no conversion from " << error.From.utf8_string()
                      << " to " << error.To.utf8_string() << " in the unit table\n";
            return kSystemFailed;
        } catch (const std::exception& error) {
            std::cerr << "rivoresults " << subcommand.Name << ": " << error.what() << "\n";
            return kSystemFailed;
        }
    }
    std::cerr << "rivoresults: no subcommand \"" << words[0] << "\"; the subcommands are table, plot, netcdf and info\n";
    return kAskedWrong;
}
