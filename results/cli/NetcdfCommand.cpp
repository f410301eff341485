/*
 * Carries out the "netcdf" subcommand: it reads one results file and writes its constituents and
 * solids as a NetCDF-4 file with CF attributes. NetcdfWriter first defines the dimensions,
 * variables and attributes, leaves define mode, and then writes the time and distance coordinates,
 * the constituent names and each series row by row. The output is created at AtomicFile's
 * temporary path and committed only after nc_close succeeds. Every library call goes through
 * Check, which turns a failure into CommandError with status 1.
 */
#include <algorithm>
#include <limits>
#include <netcdf.h>
#include <wx/filename.h>

#include "data/AtomicFile.h"
#include "results/cli/CommandLine.h"
#include "results/cli/ResultsSource.h"
#include "results/cli/Subcommands.h"
#include "results/core/ResultsSelection.h"

namespace {

const char* const kUsage =
    "Usage: rivoresults netcdf RESULTS.ac2 OUT.nc\n"
    "\n"
    "Writes every constituent and the solids of a results file as a NetCDF-4 file following the CF\n"
    "conventions: dimensions time (days since the start of the run), node (with its distance in m)\n"
    "and constituent; variables water_concentration and sediment_concentration (constituent, time,\n"
    "node), suspended_solids and bed_solids (time, node), all in mg/L as the results file holds\n"
    "them. Values a series does not hold are the fill value (NaN).\n"
    "\n"
    "Exit status: 0 done, 2 a file that does not fit, 1 a failure to write.\n";

// Ends the export at the first failing library call, naming the call.
void Check(int status, const std::string& what)
{
    if (status != NC_NOERR)
        throw CommandError(kSystemFailed, "NetCDF " + what + ": " + nc_strerror(status));
}

// Writes a text attribute with its byte length, without a terminating NUL.
void Text(int file, int variable, const char* name, const std::string& value)
{
    Check(nc_put_att_text(file, variable, name, value.size(), value.c_str()), std::string("attribute ") + name);
}

class NetcdfWriter {
public:
    NetcdfWriter(int file, const ModelResults& results) : file_(file), results_(results) {}

    // Definitions must all be made before nc_enddef, and values can be written only after it; the
    // writer's ids are set in Define.
    void Write(const std::string& source)
    {
        Define(source);
        Check(nc_enddef(file_), "define");
        Coordinates();
        for (size_t k = 0; k < results_.ConstituentResults.size(); ++k) {
            const Constituent& constituent = *results_.ConstituentResults[k];
            const wxScopedCharBuffer bytes = constituent.ConstituentName.utf8_str();
            const char* name = bytes.data();
            // The name of constituent k goes to index k; the buffer keeps the UTF-8 bytes alive
            // for the call.
            Check(nc_put_var1_string(file_, names_, &k, &name), "constituent names");
            Series(water_, constituent.WaterSeries, k, true);
            Series(sediment_, constituent.SedimentSeries, k, true);
        }
        // The solids have no constituent dimension, so the 0 passed here is never used as a start.
        Series(suspended_, results_.SuspendedSolids, 0, false);
        Series(bed_, results_.SolidsInBed, 0, false);
    }

private:
    int Variable(const char* name, const std::vector<int>& dimensions, const std::string& longName,
                 const std::string& units)
    {
        int id = 0;
        Check(nc_def_var(file_, name, NC_DOUBLE, static_cast<int>(dimensions.size()), dimensions.data(), &id), name);
        Text(file_, id, "long_name", longName);
        Text(file_, id, "units", units);
        // With a NaN fill, cells that are never written read back as NaN, such as rows beyond a
        // series' length.
        const double fill = std::numeric_limits<double>::quiet_NaN();
        // A no_fill argument of 0 turns the fill value on.
        Check(nc_def_var_fill(file_, id, 0, &fill), name);
        // Contiguous and uncompressed: written row by row at the speed of the disk, with no
        // chunk cache or compression buffers beside the results held.
        Check(nc_def_var_chunking(file_, id, NC_CONTIGUOUS, nullptr), name);
        return id;
    }

    void Define(const std::string& source)
    {
        Check(nc_def_dim(file_, "time", results_.Times.size(), &timeDim_), "time");
        Check(nc_def_dim(file_, "node", static_cast<size_t>(results_.NodeCount), &nodeDim_), "node");
        Check(nc_def_dim(file_, "constituent", results_.ConstituentResults.size(), &constituentDim_), "constituent");
        // "day", in any letter case, becomes the CF unit "days"; any other unit is copied as it
        // is.
        const std::string time = results_.TimeUnits.IsSameAs("day", false) ? "days" : results_.TimeUnits.utf8_string();
        time_ = Variable("time", {timeDim_}, "time since the start of the run", time);
        Text(file_, time_, "axis", "T");
        distance_ = Variable("distance", {nodeDim_}, "distance downstream of the upstream boundary",
                             results_.LengthUnits.utf8_string());
        Text(file_, distance_, "axis", "X");
        // The names are strings, so they get no fill value or units and do not go through
        // Variable.
        Check(nc_def_var(file_, "constituent", NC_STRING, 1, &constituentDim_, &names_), "constituent");
        Text(file_, names_, "long_name", "constituent name");
        const std::vector<int> perConstituent{constituentDim_, timeDim_, nodeDim_};
        water_ = Variable("water_concentration", perConstituent, "total concentration in the water column", "mg/L");
        sediment_ = Variable("sediment_concentration", perConstituent,
                             "total concentration in the sediment bed, per litre of bed", "mg/L");
        suspended_ = Variable("suspended_solids", {timeDim_, nodeDim_}, "suspended solids in the water column", "mg/L");
        bed_ = Variable("bed_solids", {timeDim_, nodeDim_}, "solids in the sediment bed, per litre of bed", "mg/L");
        // Ties each data variable to the distance variable along the node dimension.
        for (const int id : {water_, sediment_, suspended_, bed_})
            Text(file_, id, "coordinates", "distance");
        Text(file_, NC_GLOBAL, "Conventions", "CF-1.8");
        Text(file_, NC_GLOBAL, "title", "Rivo stream contaminant results");
        Text(file_, NC_GLOBAL, "source", source);
        // Stored as a one-element double attribute, with its units in the next attribute.
        Check(nc_put_att_double(file_, NC_GLOBAL, "segment_length", NC_DOUBLE, 1, &results_.SegmentLength),
              "segment_length");
        Text(file_, NC_GLOBAL, "segment_length_units", results_.LengthUnits.utf8_string());
        Check(nc_put_att_double(file_, NC_GLOBAL, "total_time", NC_DOUBLE, 1, &results_.TotalTime), "total_time");
    }

    void Coordinates()
    {
        // An empty dimension is left unwritten.
        if (!results_.Times.empty())
            Check(nc_put_var_double(file_, time_, results_.Times.data()), "time");
        const std::vector<double> distances = NodeDistances(results_);
        if (!distances.empty())
            Check(nc_put_var_double(file_, distance_, distances.data()), "distance");
    }

    // One row at a time, so that nothing but the results themselves is held.
    void Series(int variable, const NodeSeries& series, size_t constituent, bool perConstituent)
    {
        const size_t nodes = static_cast<size_t>(results_.NodeCount);
        // A series longer than the stored times is cut off at the time count; a shorter one leaves
        // the rest as fill. With 10 times and a 7-row series, rows 7 to 9 stay NaN.
        const size_t rows = std::min(series.size(), results_.Times.size());
        for (size_t t = 0; t < rows; ++t) {
            // For per-constituent variables the start {k, t, 0} and count {1, 1, nodes} write row
            // t of constituent k. Each call reads NodeCount values from series[t].
            const size_t start3[] = {constituent, t, 0}, count3[] = {1, 1, nodes};
            const size_t start2[] = {t, 0}, count2[] = {1, nodes};
            Check(nc_put_vara_double(file_, variable, perConstituent ? start3 : start2,
                                     perConstituent ? count3 : count2, series[t].data()),
                  "values");
        }
    }

    int file_;
    const ModelResults& results_;
    // Dimension and variable ids, set by Define before any data is written.
    int timeDim_ = 0, nodeDim_ = 0, constituentDim_ = 0;
    int time_ = 0, distance_ = 0, names_ = 0, water_ = 0, sediment_ = 0, suspended_ = 0, bed_ = 0;
};

}  // namespace

int RunNetcdfCommand(const std::vector<std::string>& words)
{
    if (AnswerHelp(words, kUsage))
        return 0;
    const CommandLine line(words, {});
    RequirePositionals(line, 2, "a results file and the NetCDF file to write");
    const ResultsSource source = ReadResultsSource(line, false);
    // The second positional word is the NetCDF file to write.
    const std::string out = line.Positionals()[1];
    // Written beside the target and renamed over it when complete.
    AtomicFile target(wxString::FromUTF8(out));
    // An empty temporary path means the target could not be prepared; Error gives the reason.
    if (target.TemporaryPath().empty())
        throw CommandError(kSystemFailed, "cannot write " + out + ": " + target.Error().utf8_string());
    int file = 0;
    // NC_CLOBBER replaces any file already at the temporary path.
    Check(nc_create(target.TemporaryPath().utf8_str().data(), NC_CLOBBER | NC_NETCDF4, &file), "create " + out);
    try {
        // The source attribute gets the file name of the results file without its folder.
        NetcdfWriter(file, source.Project->Results).Write(wxFileName(wxString::FromUTF8(source.ResultsPath)).GetFullName().utf8_string());
    } catch (...) {
        // The handle is closed before the error is passed on, and the target is not committed.
        nc_close(file);
        throw;
    }
    // Closing writes out what is pending, so a failure here is caught before the rename.
    Check(nc_close(file), "close " + out);
    if (!target.Commit())
        throw CommandError(kSystemFailed, "cannot write " + out + ": " + target.Error().utf8_string());
    return 0;
}
