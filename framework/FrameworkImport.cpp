// Import steps that bring the framework's own view into the project: the constituents of the
// framework's constituent section and the usage locations of the site model's sinks.

#include <algorithm>
#include <wx/regex.h>

#include "data/ModelData.h"
#include "data/EntryLinks.h"
#include "data/ReferenceList.h"
#include "framework/FrameworkLink.h"
#include "framework/FrameworkText.h"

namespace {

// The constituent section: the one "FUI" names by "conName", or the first "con<number>".
const FrameworkSection* ConstituentSection(const FrameworkInput& input)
{
    // If FUI names a section, that name decides. A name with no matching section returns null
    // without trying the numbered search.
    const FrameworkSection* fui = input.Section("FUI");
    const wxString name = fui ? fui->Text("conName") : wxString();
    if (!name.empty())
        return input.Section(name);
    // The whole name must be "con" followed by digits: "con2" matches, "con2a" does not.
    const wxRegEx numbered("^con[0-9]+$");
    for (const FrameworkSection& section : input.Sections()) {
        if (numbered.Matches(section.Name()))
            return &section;
    }
    return nullptr;
}

// Records are looked up by item number. A field is set only when its record exists, and every
// other field keeps the Constituent default.
std::unique_ptr<Constituent> FrameworkConstituent(const FrameworkSection& section, int item)
{
    auto constituent = std::make_unique<Constituent>();
    if (const FrameworkRecord* r = section.Find("FSCNAME", item))
        constituent->ConstituentName = r->Text();
    if (const FrameworkRecord* r = section.Find("FSCASID", item))
        constituent->ConstituentID = r->Text();
    if (const FrameworkRecord* r = section.Find("CLWM", item))
        constituent->MolecularWeight = r->Real();
    if (const FrameworkRecord* r = section.Find("CLHLC", item))
        constituent->HenrysLawConstant = r->Real();
    // The diffusivity units are set only together with a diffusivity value.
    if (const FrameworkRecord* r = section.Find("CLDCWAT", item)) {
        constituent->MolecularDiffusivity = r->Real();
        constituent->MolecularDiffusivityUnits = "cm^2/s";
    }
    if (const FrameworkRecord* r = section.Find("CLKOW", item))
        constituent->OctanolWaterPartitionCoefficient = r->Real();
    return constituent;
}

// Takes one framework constituent into the project: present already (same name and ID), renamed
// (same ID), or appended.
void MergeConstituent(std::unique_ptr<Constituent> incoming, ModelData& project,
                      ReferenceList& references)
{
    // Matching is by ID alone, with an exact comparison, and only the first match is used. On a
    // match the incoming object is discarded, and only the name can change.
    for (auto& constituent : project.Constituents) {
        if (constituent->ConstituentID != incoming->ConstituentID)
            continue;
        if (constituent->ConstituentName != incoming->ConstituentName) {
            // Entry links are renamed before the name changes, while the old name is still known.
            RenameEntryLinks(references, constituent->ConstituentName, incoming->ConstituentName);
            constituent->ConstituentName = incoming->ConstituentName;
        }
        return;
    }
    project.Constituents.push_back(std::move(incoming));
}

bool NamedIn(const wxString& name, const std::vector<wxString>& names)
{
    // Names are compared without regard to case.
    return std::any_of(names.begin(), names.end(),
                       [&](const wxString& other) { return other.IsSameAs(name, false); });
}

}  // namespace

void FrameworkLink::ImportConstituents(ModelData& project, ReferenceList& references) const
{
    // Without a constituent section the project's constituents are left as they are.
    const FrameworkSection* section = ConstituentSection(input_);
    if (!section)
        return;
    const int count = section->ItemCount("NUMCON");
    std::vector<wxString> names;
    // Framework items are numbered from 1.
    for (int i = 1; i <= count; ++i) {
        auto incoming = FrameworkConstituent(*section, i);
        names.push_back(incoming->ConstituentName);
        MergeConstituent(std::move(incoming), project, references);
    }
    // Constituents whose names are not among the framework's are removed. Renamed ones carry the
    // framework name by now, so they stay.
    std::erase_if(project.Constituents, [&](const auto& constituent) {
        return !NamedIn(constituent->ConstituentName, names);
    });
}

void FrameworkLink::ImportSites(ModelData& project, ReferenceList& references)
{
    const FrameworkSection* site = input_.Section("ZUD");
    if (!site)
        return;
    const int modules = site->ItemCount("NumMod");
    // Sources are gathered from every module whose ModId equals scenarioTag_, but sinks come only
    // from the first such module.
    int own = 0;  // the first module of this scenario
    size_t promised = 0;  // sources named by the counts of all modules of this scenario
    for (int k = 1; k <= modules; ++k) {
        if (site->Text("ModId", k) != scenarioTag_)
            continue;
        if (own == 0)
            own = k;
        const int sourceCount = site->ItemCount("ModSrcNum", k);
        // Each count alone is within the section; together they may not promise more either.
        promised += static_cast<size_t>(sourceCount);
        // For example, a section of 10 records with counts 6 and 5 throws at the second module.
        // The first module's sources are already in sources_ by then.
        if (promised > site->Size())
            throw FrameworkFileError(wxString::Format(
                "The framework input names more sources in \"ModSrcNum\" than its section \"%s\" "
                "holds records (%zu).",
                site->Name(), site->Size()));
        for (int l = 1; l <= sourceCount; ++l)
            sources_.push_back(site->Text("ModSrcId", k, l));
    }

    std::vector<UsageLocation> sinks;
    // With no module of this scenario there are no sinks, so the loop below removes every usage
    // location.
    const int sinkCount = own ? site->ItemCount("ModSinkNum", own) : 0;
    for (int l = 1; l <= sinkCount; ++l) {
        UsageLocation sink;
        sink.LocationID = site->Text("ModSinkId", own, l);
        // The name shown is the label followed by the ID in parentheses.
        sink.LocationName =
            wxString::Format("%s (%s)", site->Text("ModSinkLabel", own, l), sink.LocationID);
        sinks.push_back(sink);
        // A sink is added only when no existing location has its ID, compared without regard to
        // case.
        const bool known = std::any_of(
            project.UsageLocations.begin(), project.UsageLocations.end(),
            [&](const auto& location) { return location->LocationID.IsSameAs(sink.LocationID, false); });
        if (!known)
            project.UsageLocations.push_back(std::make_unique<UsageLocation>(sink));
    }

    auto& locations = project.UsageLocations;
    // Walking backwards means erasing index i does not shift entries not yet visited.
    for (size_t i = locations.size(); i-- > 0;) {
        UsageLocation& location = *locations[i];
        const auto sink = std::find_if(sinks.begin(), sinks.end(), [&](const UsageLocation& s) {
            return s.LocationID.IsSameAs(location.LocationID, false);
        });
        // A location whose ID matches no sink is dropped from the project.
        if (sink == sinks.end()) {
            locations.erase(locations.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (location.LocationName != sink->LocationName) {
            RenameEntryLinks(references, location.LocationName, sink->LocationName);
            location.LocationName = sink->LocationName;
        }
        // The framework finds modules by their exact ID: the export must give it back as the
        // sink spells it.
        location.LocationID = sink->LocationID;
    }
}
