// Loadings from upstream modules: the water flux file (base path + ".wff") holds one block per
// sending module. Each block names the module and its line count, then holds that module's own
// output: a banner, and per receiving location a descriptor followed by the water series and one
// series per constituent. Only blocks of this module's sources count, and in them only the data
// addressed to this module (or to "all") as surface water. The loadings of several sources are
// added when they share their times and units, and refused otherwise.

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <wx/filename.h>

#include "data/ModelData.h"
#include "data/TextForms.h"
#include "framework/FrameworkLink.h"
#include "framework/FrameworkText.h"

namespace {

// Field positions of a destination descriptor and of a constituent header.
constexpr size_t kDescriptorConstituents = 10;
constexpr size_t kHeaderPoints = 4;
constexpr size_t kHeaderColumns = 5;

// Walks the lines of the file; every count it is given is checked against the lines left.
class FluxLines {
public:
    FluxLines(const wxString& path, std::vector<std::string> lines)
        : path_(path), lines_(std::move(lines))
    {
    }

    bool AtEnd() const { return at_ >= lines_.size(); }
    size_t Position() const { return at_; }

    // The fields of the next line; `minimum` fields are required.
    std::vector<wxString> Fields(size_t minimum, const char* what)
    {
        if (AtEnd())
            throw FrameworkFileError(wxString::Format("%s ends where %s was expected.", path_, what));
        const wxString where = Where();
        std::vector<wxString> fields = SplitFrameworkLine(lines_[at_++], where);
        if (fields.size() < minimum)
            throw FrameworkFileError(wxString::Format("%s: %s needs %zu fields, it has %zu.", where,
                                                      what, minimum, fields.size()));
        return fields;
    }

    // A count from a field of a line already read; it may not reach past the end of the file.
    size_t Count(const wxString& field, const wxString& where) const
    {
        const long count = ReadCount(field, where);
        if (static_cast<unsigned long>(count) > lines_.size() - at_)
            throw FrameworkFileError(wxString::Format(
                "%s: the count %ld reaches beyond the end of the file (%zu lines left).", where,
                count, lines_.size() - at_));
        return static_cast<size_t>(count);
    }

    // A line holding only a count.
    size_t CountLine(const char* what)
    {
        const wxString where = Where();
        return Count(Fields(1, what)[0], where);
    }

    void Skip(size_t count) { at_ += count; }
    void MoveTo(size_t position) { at_ = position; }
    wxString Where() const { return wxString::Format("%s, line %zu", path_, at_ + 1); }

private:
    wxString path_;
    std::vector<std::string> lines_;
    size_t at_ = 0;
};

FluxPoint ReadPoint(FluxLines& lines, bool twoColumns)
{
    const std::vector<wxString> fields = lines.Fields(twoColumns ? 3 : 2, "a loading point");
    FluxPoint point;
    point.Time = ReadReal(fields[0]);
    point.Value = ReadReal(fields[1]) + (twoColumns ? ReadReal(fields[2]) : 0.0);
    return point;
}

// One loading series as a source module sent it.
struct Series {
    wxString TimeUnits;
    wxString Units;
    std::vector<FluxPoint> Points;
};

// What one source module sends to this module: its water and a series per constituent of the
// project it names (by the constituent's place in the project).
struct SourceLoadings {
    wxString Module;
    Series Water;
    std::map<size_t, Series> Constituents;
};

void ReadWater(FluxLines& lines, Series& water)
{
    const wxString where = lines.Where();
    const std::vector<wxString> fields = lines.Fields(3, "the water line");
    water.TimeUnits = fields[0];
    water.Units = fields[1];
    const size_t points = lines.Count(fields[2], where);
    for (size_t i = 0; i < points; ++i)
        water.Points.push_back(ReadPoint(lines, false));
}

// The place in the project of the first constituent with that ID.
std::optional<size_t> ConstituentWithId(const ModelData& project, const wxString& id)
{
    for (size_t c = 0; c < project.Constituents.size(); ++c) {
        if (project.Constituents[c]->ConstituentID == id)
            return c;
    }
    return std::nullopt;
}

void ReadConstituentLoading(FluxLines& lines, const ModelData& project, SourceLoadings& source)
{
    const wxString where = lines.Where();
    const std::vector<wxString> header = lines.Fields(kHeaderColumns + 1, "a constituent header");
    const size_t points = lines.Count(header[kHeaderPoints], where);
    const bool twoColumns = ReadInteger(header[kHeaderColumns]) > 1;
    const std::optional<size_t> constituent = ConstituentWithId(project, header[1]);
    Series* series = nullptr;
    if (constituent) {
        series = &source.Constituents[*constituent];
        series->TimeUnits = header[2];
        series->Units = header[3];
    }
    for (size_t i = 0; i < points; ++i) {
        const FluxPoint point = ReadPoint(lines, twoColumns);
        if (series)
            series->Points.push_back(point);
    }
}

// Passes over the data that follows a descriptor addressed to another module.
void SkipDestination(FluxLines& lines, size_t constituents)
{
    const wxString where = lines.Where();
    const std::vector<wxString> water = lines.Fields(3, "the water line");
    lines.Skip(lines.Count(water[2], where));
    for (size_t c = 0; c < constituents; ++c) {
        const wxString at = lines.Where();
        const std::vector<wxString> header = lines.Fields(kHeaderColumns + 1, "a constituent header");
        lines.Skip(lines.Count(header[kHeaderPoints], at));
    }
}

// One block of a source module: its banner, then its destinations until the one of this module.
// False when none of them is this module's.
bool ReadSourceBlock(FluxLines& lines, const wxString& scenarioTag, const ModelData& project,
                     SourceLoadings& source)
{
    lines.Skip(lines.CountLine("the banner line count"));
    const wxString where = lines.Where();
    const size_t destinations = lines.Count(lines.Fields(1, "the descriptor count")[0], where);
    for (size_t d = 0; d < destinations; ++d) {
        const wxString at = lines.Where();
        const std::vector<wxString> descriptor = lines.Fields(2, "a destination descriptor");
        const size_t constituents = descriptor.size() > kDescriptorConstituents
                                        ? lines.Count(descriptor[kDescriptorConstituents], at)
                                        : 0;
        const bool ours = (descriptor[0] == scenarioTag || descriptor[0] == "all") &&
                          descriptor[1] == "Surface Water";
        if (!ours) {
            SkipDestination(lines, constituents);
            continue;
        }
        ReadWater(lines, source.Water);
        for (size_t c = 0; c < constituents; ++c)
            ReadConstituentLoading(lines, project, source);
        return true;
    }
    return false;
}

bool SameTimes(const Series& a, const Series& b)
{
    return a.TimeUnits == b.TimeUnits && a.Units == b.Units &&
           std::equal(a.Points.begin(), a.Points.end(), b.Points.begin(), b.Points.end(),
                      [](const FluxPoint& p, const FluxPoint& q) { return p.Time == q.Time; });
}

wxString ModuleList(const std::vector<SourceLoadings>& sources)
{
    wxString list;
    for (const SourceLoadings& source : sources)
        list += (list.empty() ? "" : ", ") + source.Module;
    return list;
}

// The loading of several sources is their sum, point by point on their common times. Series on
// different times or in different units are refused rather than joined into one whose time goes
// back.
Series AddedSeries(const std::vector<SourceLoadings>& sources, const std::vector<const Series*>& parts,
                   const wxString& what, const wxString& path)
{
    Series sum = *parts.front();
    for (size_t i = 1; i < parts.size(); ++i) {
        if (!SameTimes(sum, *parts[i]))
            throw FrameworkFileError(wxString::Format(
                "%s: the source modules %s send %s on different times or in different units; Rivo "
                "adds the loadings of several sources only when they share their times and units.",
                path, ModuleList(sources), what));
        for (size_t k = 0; k < sum.Points.size(); ++k)
            sum.Points[k].Value += parts[i]->Points[k].Value;
    }
    return sum;
}

void SetLoadings(const std::vector<SourceLoadings>& sources, ModelData& project, const wxString& path)
{
    if (sources.empty())
        return;
    std::vector<const Series*> water;
    for (const SourceLoadings& source : sources)
        water.push_back(&source.Water);
    const Series waterSum = AddedSeries(sources, water, "water", path);
    project.WaterFluxTimeUnits = waterSum.TimeUnits;
    project.WaterFluxUnits = waterSum.Units;
    project.WaterFlux.insert(project.WaterFlux.end(), waterSum.Points.begin(), waterSum.Points.end());
    for (size_t c = 0; c < project.Constituents.size(); ++c) {
        std::vector<const Series*> parts;
        for (const SourceLoadings& source : sources) {
            const auto found = source.Constituents.find(c);
            if (found != source.Constituents.end())
                parts.push_back(&found->second);
        }
        if (parts.empty())
            continue;
        Constituent& constituent = *project.Constituents[c];
        const Series sum = AddedSeries(sources, parts, constituent.ConstituentName, path);
        constituent.ConstituentFluxTimeUnits = sum.TimeUnits;
        constituent.ConstituentFluxUnits = sum.Units;
        constituent.ConstituentFlux.insert(constituent.ConstituentFlux.end(), sum.Points.begin(),
                                           sum.Points.end());
    }
}

}  // namespace

void FrameworkLink::ImportLoadings(ModelData& project) const
{
    const wxString path = basePath_ + ".wff";
    if (!wxFileName::FileExists(path))
        return;
    std::vector<std::string> text;
    if (!ReadTextLines(path, text))
        throw FrameworkFileError(wxString::Format("The water flux file %s could not be opened.", path));
    project.ConstituentLoadingType = "Constituent Fluxes";
    FluxLines lines(path, std::move(text));
    std::vector<SourceLoadings> received;
    while (!lines.AtEnd()) {
        const wxString where = lines.Where();
        const std::vector<wxString> header = lines.Fields(2, "a module header");
        const size_t blockLines = lines.Count(header[1], where);
        const size_t end = lines.Position() + blockLines;
        const bool source =
            std::find(sources_.begin(), sources_.end(), header[0]) != sources_.end();
        SourceLoadings loadings{header[0], {}, {}};
        if (source && ReadSourceBlock(lines, scenarioTag_, project, loadings))
            received.push_back(std::move(loadings));
        if (lines.Position() > end)
            throw FrameworkFileError(wxString::Format(
                "%s: the block of module %s holds more lines than its header's %zu.", where,
                header[0], blockLines));
        lines.MoveTo(end);
    }
    SetLoadings(received, project, path);
}
