// Loadings from upstream modules: the water flux file (base path + ".wff") holds one block per
// sending module. Each block names the module and its line count, then holds that module's own
// output: a banner, and per receiving location a descriptor followed by the water series and one
// series per constituent. Only blocks of this module's sources count, and in them only the data
// addressed to this module (or to "all") as surface water.

#include <algorithm>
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

void ReadWater(FluxLines& lines, ModelData& project)
{
    const wxString where = lines.Where();
    const std::vector<wxString> water = lines.Fields(3, "the water line");
    project.WaterFluxTimeUnits = water[0];
    project.WaterFluxUnits = water[1];
    const size_t points = lines.Count(water[2], where);
    for (size_t i = 0; i < points; ++i)
        project.WaterFlux.push_back(ReadPoint(lines, false));
}

Constituent* ConstituentWithId(ModelData& project, const wxString& id)
{
    for (auto& constituent : project.Constituents) {
        if (constituent->ConstituentID == id)
            return constituent.get();
    }
    return nullptr;
}

void ReadConstituentLoading(FluxLines& lines, ModelData& project)
{
    const wxString where = lines.Where();
    const std::vector<wxString> header = lines.Fields(kHeaderColumns + 1, "a constituent header");
    const size_t points = lines.Count(header[kHeaderPoints], where);
    const bool twoColumns = ReadInteger(header[kHeaderColumns]) > 1;
    Constituent* constituent = ConstituentWithId(project, header[1]);
    if (constituent) {
        constituent->ConstituentFluxTimeUnits = header[2];
        constituent->ConstituentFluxUnits = header[3];
    }
    for (size_t i = 0; i < points; ++i) {
        const FluxPoint point = ReadPoint(lines, twoColumns);
        if (constituent)
            constituent->ConstituentFlux.push_back(point);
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
void ReadSourceBlock(FluxLines& lines, const wxString& scenarioTag, ModelData& project)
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
        ReadWater(lines, project);
        for (size_t c = 0; c < constituents; ++c)
            ReadConstituentLoading(lines, project);
        return;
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
    while (!lines.AtEnd()) {
        const wxString where = lines.Where();
        const std::vector<wxString> header = lines.Fields(2, "a module header");
        const size_t blockLines = lines.Count(header[1], where);
        const size_t end = lines.Position() + blockLines;
        const bool source =
            std::find(sources_.begin(), sources_.end(), header[0]) != sources_.end();
        if (source)
            ReadSourceBlock(lines, scenarioTag_, project);
        if (lines.Position() > end)
            throw FrameworkFileError(wxString::Format(
                "%s: the block of module %s holds more lines than its header's %zu.", where,
                header[0], blockLines));
        lines.MoveTo(end);
    }
}
