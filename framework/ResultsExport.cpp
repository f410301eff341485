// Export of a run's results to the framework: concentrations in the water column (".wcf") and
// in the sediment bed (".scf") at each usage location, and the water and constituent fluxes
// (".wff") that the receiving modules read as their loadings.

#include "framework/ResultsExport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <wx/datetime.h>
#include <wx/log.h>

#include "data/ModelData.h"
#include "data/TextForms.h"
#include "engine/Hydraulics.h"
#include "engine/Partitioning.h"
#include "engine/Simulation.h"
#include "framework/FrameworkLink.h"
#include "framework/FrameworkText.h"
#include "framework/OutputGeneration.h"

namespace {

// Width the banner text is padded to; Padded leaves longer text as it is, so lines are at least
// this wide inside their quotes.
constexpr int kBannerWidth = 49;

// Pads on the right with spaces, then quotes: an 8-character text gets 41 spaces, making a line of
// 51 characters with its two quotes.
wxString Padded(const wxString& text)
{
    wxString padded = text;
    if (padded.length() < kBannerWidth)
        padded.append(kBannerWidth - padded.length(), ' ');
    return "\"" + padded + "\"";
}

// A field written without quotes (coordinates as the framework gave them).
wxString Bare(const wxString& text)
{
    // Commas become spaces so that a coordinate can never split into extra fields of a
    // comma-separated line.
    wxString bare = FrameworkQuotable(text);
    bare.Replace(",", " ");
    return bare;
}

// One usage location as the files describe it; X, Y and Z stay empty when no ZUD module carries
// its ID, and DistanceM is in metres.
struct Site {
    wxString Id;
    wxString X, Y, Z;
    double DistanceM = 0.0;
};

// Depth, width and flow of the reach at a time, as the preparation left the project.
class Stream {
public:
    explicit Stream(ModelData& project) : project_(project), hydraulics_(project) {}

    double DepthM(double days) { return hydraulics_.DepthM(days); }
    // Without an entered cross-sectional area the width is the project's fixed value; otherwise it
    // is area over depth, e.g. 20 m² at 2 m deep gives 10 m.
    double WidthM(double days)
    {
        if (!project_.EnterCrossSectionalArea)
            return project_.WaterColumnWidth;
        return hydraulics_.AreaM2(days) / hydraulics_.DepthM(days);
    }
    double FlowLitresPerYear(double days)
    {
        // Flow in litres per year, so that a concentration in mg/l times it gives milligrams per
        // year.
        return project_.Converter.Convert(hydraulics_.FlowM3PerYr(days), "m^3/yr", "l/yr");
    }

private:
    ModelData& project_;
    Hydraulics hydraulics_;
};

// The three files being built, each a list of lines; the dissolved parts of ".wcf" and ".scf"
// follow all the total parts.
struct ResultFiles {
    std::vector<wxString> Water, WaterDissolved, Bed, BedDissolved, Flux;
};

// Builds the three result files from the project's results in one Build call; the helpers fill
// files_ in place, and Build moves it out at the end.
class Exporter {
public:
    Exporter(const FrameworkLink& link, ModelData& project)
        : link_(link), project_(project), results_(project.Results), stream_(project)
    {
    }

    ResultFiles Build();

private:
    void CheckResults() const;
    void IndexModules();
    Site SiteOf(const UsageLocation& location) const;
    void AddDescriptors(const Site& site);
    void AddWater();
    void AddConstituent(const Site& site, size_t c);
    double DaysAt(size_t k) { return Convert(results_.Times[k], results_.TimeUnits, "day"); }
    double Convert(double value, const wxString& from, const wxString& to)
    {
        return project_.Converter.Convert(value, from, to);
    }

    const FrameworkLink& link_;
    ModelData& project_;
    ModelResults& results_;
    Stream stream_;
    ResultFiles files_;
    std::map<wxString, int> modules_;  // "ModId" of the site model: its first module
    // Segment length of the results in metres and the run's last time in days, both set in Build
    // before any location is written.
    double dx_ = 0.0;
    double endDays_ = 0.0;
};

// The first module of each ID, found once: every usage location looks its module up.
void Exporter::IndexModules()
{
    const FrameworkSection* zud = link_.Input().Section("ZUD");
    const int modules = zud ? zud->Integer("NumMod") : 0;
    // Reads no more rows than both NumMod and the section hold; indices are 1-based as Text
    // expects, and emplace leaves an existing entry for an ID as it is.
    for (int k = 1; k <= modules && static_cast<size_t>(k) <= zud->Size(); ++k)
        modules_.emplace(zud->Text("ModId", k), k);
}

// AddConstituent reads every series at each time index, so each must have exactly one entry per
// time and there must be one block per constituent, or it would read past their ends.
void Exporter::CheckResults() const
{
    const size_t n = results_.ConstituentResults.size();
    if (n != project_.Constituents.size() || results_.Times.empty())
        throw std::runtime_error("results do not belong to the project");
    const size_t m = results_.Times.size();
    if (results_.SuspendedSolids.size() != m || results_.SolidsInBed.size() != m)
        throw std::runtime_error("results series differ in length");
    for (const auto& block : results_.ConstituentResults) {
        if (block->WaterSeries.size() != m || block->SedimentSeries.size() != m)
            throw std::runtime_error("results series differ in length");
    }
}

Site Exporter::SiteOf(const UsageLocation& location) const
{
    Site site;
    site.Id = ModuleIdOf(location);
    site.DistanceM = project_.Converter.Convert(location.DownstreamDistance, location.DistanceUnits, "m");
    const auto module = modules_.find(site.Id);
    if (module != modules_.end()) {
        // Not checked for null: a hit in modules_ means IndexModules found this section.
        const FrameworkSection& zud = *link_.Input().Section("ZUD");
        site.X = Bare(zud.Text("ModLocX", module->second));
        site.Y = Bare(zud.Text("ModLocY", module->second));
        site.Z = Bare(zud.Text("ModLocZ", module->second));
    }
    return site;
}

// Adds one descriptor line per list: the total water line leaves out Z while the dissolved one
// keeps it, water and bed use the depth at the run's end, and the flux line uses width and depth
// at time 0.
void Exporter::AddDescriptors(const Site& site)
{
    const int n = static_cast<int>(results_.ConstituentResults.size());
    const wxString id = Quoted(site.Id);
    const double depthEnd = stream_.DepthM(endDays_);
    files_.Water.push_back(wxString::Format("%s,\"Surface Water-Total\",%i,%s,\"m\",%s,\"m\",%f,\"m\"",
                                            id, n, site.X, site.Y, depthEnd));
    files_.WaterDissolved.push_back(
        wxString::Format("%s,\"Surface Water\",%i,%s,\"m\",%s,\"m\",%s,\"m\",%f,\"m\"", id, n,
                         site.X, site.Y, site.Z, depthEnd));
    const wxString bed = wxString::Format(
        "%s,\"m\",%s,\"m\",%s,\"m\",%i,%s,\"m\",%s,\"m\",%f,\"m\"", FormatReal(project_.SegmentLength),
        FormatReal(stream_.WidthM(endDays_)),
        FormatReal(Convert(project_.SedimentBedDepth, project_.SedimentBedDepthUnits, "m")), n,
        site.X, site.Y, depthEnd);
    files_.Bed.push_back(id + ",\"Sediment\"," + bed);
    files_.BedDissolved.push_back(id + ",\"Sediment-Dissolved\"," + bed);
    files_.Flux.push_back(wxString::Format("%s,\"Surface Water\",%s,\"m\",%s,\"m\",0,\"m\",0,\"m/yr\",%i",
                                           id, FormatReal(stream_.WidthM(0)),
                                           FormatReal(stream_.DepthM(0)), n));
}

void Exporter::AddWater()
{
    // Build calls this for every location, so the whole water flux series, in years and m^3/yr, is
    // repeated under each location's flux block.
    files_.Flux.push_back(wxString::Format("\"yr\",\"m^3/yr\",%zu", project_.WaterFlux.size()));
    for (const FluxPoint& point : project_.WaterFlux)
        files_.Flux.push_back(wxString::Format("%E, %E",
                                               Convert(point.Time, project_.WaterFluxTimeUnits, "yr"),
                                               Convert(point.Value, project_.WaterFluxUnits, "m^3/yr")));
}

void Exporter::AddConstituent(const Site& site, size_t c)
{
    const Constituent& block = *results_.ConstituentResults[c];
    Constituent& constituent = *project_.Constituents[c];
    const size_t m = block.WaterSeries.size();
    const wxString header = wxString::Format("%s,%s,\"yr\"", Quoted(block.ConstituentName),
                                             Quoted(constituent.ConstituentID));
    files_.Water.push_back(wxString::Format("%s,\"g/mL\",%zu,0", header, m));
    files_.WaterDissolved.push_back(files_.Water.back());
    files_.Bed.push_back(wxString::Format("%s,\"mg/kg\",%zu,0", header, m));
    files_.BedDissolved.push_back(wxString::Format("%s,\"mg/L\",%zu,0", header, m));
    files_.Flux.push_back(wxString::Format("%s,\"g/yr\",%zu,2,0", header, m));

    // The derived coefficients are written into the project's constituent, replacing what it held,
    // and the loop below uses them; this is why the project is not const here.
    if (constituent.EnterKow) {
        const double kow = constituent.OctanolWaterPartitionCoefficient;
        constituent.PartitionCoefficientInWater =
            KowPartitionCoefficient(project_.FractionOrganicCarbonWater, kow);
        constituent.PartitionCoefficientInSediment =
            KowPartitionCoefficient(project_.FractionOrganicCarbonSediment, kow);
    }
    const double x = site.DistanceM;
    // One line per stored time; every value is taken at the location's distance from the row of
    // segment values.
    for (size_t k = 0; k < m; ++k) {
        const double water = ValueAtDistance(block.WaterSeries[k], x, dx_);
        const double solids = ValueAtDistance(results_.SuspendedSolids[k], x, dx_);
        const double dissolved = DissolvedFractionInWater(constituent.PartitionCoefficientInWater, solids);
        const double years = Convert(results_.Times[k], results_.TimeUnits, "yr");
        const double waterGPerMl = Convert(water, "mg/l", "g/ml");
        files_.Water.push_back(wxString::Format("%E, %E", years, waterGPerMl));
        files_.WaterDissolved.push_back(wxString::Format("%E, %E", years, dissolved * waterGPerMl));

        // mg/l times l/yr is mg/yr, and 0.001 turns it into g/yr: 2 mg/l at 1e6 l/yr gives 2000
        // g/yr.
        const double massFlux = water * stream_.FlowLitresPerYear(DaysAt(k)) * 0.001;
        // The flux splits into its dissolved part and the rest by the dissolved fraction found
        // from the water partition coefficient and suspended solids.
        files_.Flux.push_back(wxString::Format("%E, %E, %E", years, dissolved * massFlux,
                                               (1 - dissolved) * massFlux));

        const double bed = ValueAtDistance(block.SedimentSeries[k], x, dx_);
        const double bedSolids = ValueAtDistance(results_.SolidsInBed[k], x, dx_);
        // Divides by the bed solids converted to kg/L so the value matches the mg/kg of the
        // header.
        files_.Bed.push_back(wxString::Format("%E, %E", years, bed / Convert(bedSolids, "mg/L", "kg/L")));
        const double poreWater = bed / PoreWaterDivisor(constituent.PartitionCoefficientInSediment,
                                                        bedSolids, project_.SedimentPorosity);
        files_.BedDissolved.push_back(wxString::Format("%E, %E", years, poreWater));
    }
}

ResultFiles Exporter::Build()
{
    CheckResults();
    IndexModules();
    // Results without length units are taken as already in metres.
    dx_ = results_.LengthUnits.empty() ? results_.SegmentLength
                                       : Convert(results_.SegmentLength, results_.LengthUnits, "m");
    endDays_ = DaysAt(results_.Times.size() - 1);
    const size_t locations = project_.UsageLocations.size();
    const std::vector<wxString> banner =
        BannerLines(link_.BasePath() + ".gid", wxDateTime::Now().Format("%x %X"));
    // The dissolved lists get no banner or count: they are appended after the totals and belong to
    // the same file.
    for (auto* file : {&files_.Water, &files_.Bed, &files_.Flux})
        *file = banner;
    // Each location adds a total and a dissolved block to the water and bed files, hence twice the
    // count; the flux file has one block per location.
    files_.Water.push_back(FormatInteger(static_cast<int>(2 * locations)));
    files_.Bed.push_back(FormatInteger(static_cast<int>(2 * locations)));
    files_.Flux.push_back(FormatInteger(static_cast<int>(locations)));
    for (const auto& location : project_.UsageLocations) {
        const Site site = SiteOf(*location);
        AddDescriptors(site);
        AddWater();
        for (size_t c = 0; c < results_.ConstituentResults.size(); ++c)
            AddConstituent(site, c);
    }
    // All dissolved blocks come after all total blocks, in the same location order.
    files_.Water.insert(files_.Water.end(), files_.WaterDissolved.begin(), files_.WaterDissolved.end());
    files_.Bed.insert(files_.Bed.end(), files_.BedDissolved.begin(), files_.BedDissolved.end());
    return std::move(files_);
}

// UTF-8 text with CRLF after every line, the last included.
std::string FileText(const std::vector<wxString>& lines)
{
    std::string bytes;
    for (const wxString& line : lines) {
        bytes += line.utf8_string();
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace

// Row values sit at segment centres, row[j] at (j - 0.5)·dx; j picks the pair around x, clamped so
// j + 1 stays in the row, and outside that range the end pair's line is extended. With dx 100 and
// x 250, j is 2 and the result is row[3]; x 200 gives the midpoint of row[2] and row[3].
double ValueAtDistance(const std::vector<double>& row, double x, double dx)
{
    // Needs two values to form a line and a positive dx; a NaN dx fails the test too.
    if (row.size() < 2 || !(dx > 0))
        throw std::runtime_error("a stored row too short to interpolate");
    const double position = x / dx;
    const double nearest = std::round(position);
    // A position within rounding of a whole number is that number.
    const double snapped = std::abs(position - nearest) < 1e-9 * std::max(1.0, std::abs(position))
                               ? nearest
                               : std::floor(position);
    const double last = static_cast<double>(row.size() - 2);
    const size_t j = static_cast<size_t>(std::clamp(snapped, 0.0, last));
    const double start = (static_cast<double>(j) - 0.5) * dx;
    return row[j] + (x - start) / dx * (row[j + 1] - row[j]);
}

// An empty LocationID falls back to the name: the text after its last '(' without the final
// character, or, without '(', the whole name less its last character; "Well (M12)" gives "M12",
// and an empty name gives an empty ID.
wxString ModuleIdOf(const UsageLocation& location)
{
    if (!location.LocationID.empty())
        return location.LocationID;
    const wxString& name = location.LocationName;
    const int open = name.Find('(', true);
    if (open == wxNOT_FOUND)
        return name.Left(name.length() > 0 ? name.length() - 1 : 0);
    const size_t first = static_cast<size_t>(open) + 1;
    return name.Mid(first, name.length() > first ? name.length() - 1 - first : 0);
}

// The first line counts the eight banner lines after it; the run name and time lines are not
// padded to the banner width.
std::vector<wxString> BannerLines(const wxString& runName, const wxString& performed)
{
    const wxString rule(kBannerWidth, '=');
    return {"8",
            Padded(rule),
            Padded(" Rivo Version 1.0.2"),
            Padded(" Ostrand"),
            Padded(" Halvern"),
            Padded(""),
            wxString::Format("\" Run Name:      %s \"", FrameworkQuotable(runName)),
            wxString::Format("\" Run Performed: %s \"%s", performed, wxString(14, ' ')),
            Padded(rule)};
}

bool FrameworkLink::AddFrameworkResults(ModelData& project, OutputGeneration& generation) const
{
    // Comes before the Exporter is built, whose Stream reads depth, width and flow from the
    // prepared project.
    PrepareModelData(project);
    ResultFiles files;
    try {
        files = Exporter(*this, project).Build();
    } catch (...) {
        wxLogError("An error occurred while writing the results files.");
        return false;
    }
    generation.Add(outputBase_ + ".wcf", FileText(files.Water));
    generation.Add(outputBase_ + ".scf", FileText(files.Bed));
    generation.Add(outputBase_ + ".wff", FileText(files.Flux));
    return true;
}

bool FrameworkLink::WriteFrameworkResults(ModelData& project) const
{
    // Nothing is written until Commit, so a failed build writes no file.
    OutputGeneration generation;
    if (!AddFrameworkResults(project, generation))
        return false;
    if (generation.Commit())
        return true;
    wxLogError("The results files could not be written: %s", generation.Problem());
    return false;
}
