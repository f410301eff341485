// Reading a project file into a new project, or importing the physical inputs of another
// project file into the open one.

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <wx/filename.h>
#include <wx/log.h>

#include "data/ModelData.h"
#include "data/ProjectFields.h"
#include "data/XmlElements.h"

namespace {

// Time weightings, scheme and output settings belong to the open project and survive an import.
void ReadRunSettings(const TiXmlElement& root, ModelData& data)
{
    const ElementReader read(root);
    read("Version", data.Version);
    read("AdvectionParameter", data.AdvectionParameter);
    read("DispersionParameter", data.DispersionParameter);
    read("AdvectionScheme", data.AdvectionScheme);
    read("SolidsBalanceType", data.SolidsBalanceType);
    read("AutoPrint", data.AutoPrint);
    read("PrintInterval", data.PrintInterval);
    read("PrintIntervalUnits", data.PrintIntervalUnits);
}

void ReadLoadingAndBedOptions(const TiXmlElement& root, ModelData& data)
{
    const ElementReader read(root);
    read("ConstituentLoadingType", data.ConstituentLoadingType);
    read("AdaptiveSed", data.AdaptiveSed);
    read("SedimentRK4", data.SedimentRK4);
}

// Every section in turn: a later section overrides an earlier one where both have an element.
void ReadModelParameters(const TiXmlElement& root, ModelData& data)
{
    ForEachChild(root, "ModelParameters",
                 [&](const TiXmlElement& section) { ModelParameterFields(data, ElementReader(section)); });
}

void ReadWaterColumnParameters(const TiXmlElement& root, ModelData& data)
{
    ForEachChild(root, "WaterColumnParameters",
                 [&](const TiXmlElement& section) { WaterColumnFields(data, ElementReader(section)); });
}

void ReadVelocitySection(const TiXmlElement& section, ModelData& data)
{
    const ElementReader read(section);
    VelocityTables(data, [&](const char* labelName, wxString& label, const char* listName,
                             const char* itemName, std::vector<double>& values) {
        read(labelName, label);
        const TiXmlElement& list = RequiredChild(section, listName);
        values.clear();
        ReadValueList(list, itemName, values);
    });
}

void ReadVelocityData(const TiXmlElement& root, ModelData& data)
{
    ForEachChild(root, "VelocityData",
                 [&](const TiXmlElement& section) { ReadVelocitySection(section, data); });
}

// The water loading belongs to the open project and survives an import; the solids loading is
// replaced in both modes.
void ReadFluxSection(const TiXmlElement& section, ModelData& data, bool importing)
{
    const ElementReader read(section);
    if (!importing) {
        read("WaterFluxUnits", data.WaterFluxUnits);
        read("WaterFluxTimeUnits", data.WaterFluxTimeUnits);
        ReadFluxList(RequiredChild(section, "WaterFlux"), data.WaterFlux);
    }
    read("SolidsFluxUnits", data.SolidsFluxUnits);
    read("SolidsFluxTimeUnits", data.SolidsFluxTimeUnits);
    const TiXmlElement& solids = RequiredChild(section, "SolidsFlux");
    data.SolidsFlux.clear();
    ReadFluxList(solids, data.SolidsFlux);
}

void ReadFluxData(const TiXmlElement& root, ModelData& data, bool importing)
{
    ForEachChild(root, "FluxData",
                 [&](const TiXmlElement& section) { ReadFluxSection(section, data, importing); });
}

// The constituents of the open project by name and by ID, each to the first in list order, so
// that matching an imported file's constituents takes time in proportion to the two lists.
class ImportTargets {
public:
    explicit ImportTargets(const ModelData& data) : data_(data)
    {
        for (size_t i = 0; i < data.Constituents.size(); ++i) {
            byName_.emplace(data.Constituents[i]->ConstituentName, i);
            byId_.emplace(data.Constituents[i]->ConstituentID, i);
        }
    }

    // The first constituent with that name or that ID. A blank ID identifies nothing:
    // constituents without an ID would otherwise all match each other.
    Constituent* Find(const wxString& name, const wxString& id) const
    {
        size_t first = Index(byName_, name);
        if (!id.empty())
            first = std::min(first, Index(byId_, id));
        return first < data_.Constituents.size() ? data_.Constituents[first].get() : nullptr;
    }

private:
    using Positions = std::unordered_map<wxString, size_t>;

    size_t Index(const Positions& positions, const wxString& key) const
    {
        const auto found = positions.find(key);
        return found == positions.end() ? data_.Constituents.size() : found->second;
    }

    const ModelData& data_;
    Positions byName_;
    Positions byId_;
};

void ReadNewConstituent(const TiXmlElement& element, const wxString& name, const wxString& id,
                        ModelData& data)
{
    auto constituent = std::make_unique<Constituent>();
    constituent->ConstituentName = name;
    constituent->ConstituentID = id;
    const ElementReader read(element);
    ConstituentPropertyFields(*constituent, read);
    read("ConstituentFluxTimeUnits", constituent->ConstituentFluxTimeUnits);
    read("ConstituentFluxUnits", constituent->ConstituentFluxUnits);
    ReadFluxList(RequiredChild(element, "ConstituentFlux"), constituent->ConstituentFlux);
    data.Constituents.push_back(std::move(constituent));
}

// Returns false when importing and the constituent matches none of the open project: the rest
// of its list is then skipped.
bool ReadConstituent(const TiXmlElement& element, ModelData& data, const ImportTargets* targets)
{
    wxString name;
    wxString id;
    const ElementReader read(element);
    read("ConstituentName", name);
    read("ConstituentID", id);
    if (!targets) {
        ReadNewConstituent(element, name, id, data);
        return true;
    }
    Constituent* target = targets->Find(name, id);
    if (!target)
        return false;
    ConstituentPropertyFields(*target, read);
    return true;
}

void ReadConstituents(const TiXmlElement& root, ModelData& data, bool importing)
{
    // An import changes no name or ID of the open project, so the index stays valid throughout.
    std::optional<ImportTargets> targets;
    if (importing)
        targets.emplace(data);
    ForEachChild(root, "Constituents", [&](const TiXmlElement& list) {
        for (const TiXmlElement* element = list.FirstChildElement("Constituent"); element;
             element = element->NextSiblingElement("Constituent")) {
            if (!ReadConstituent(*element, data, targets ? &*targets : nullptr))
                break;
        }
    });
}

void ReadUsageLocations(const TiXmlElement& root, ModelData& data)
{
    ForEachChild(root, "UsageLocations", [&](const TiXmlElement& list) {
        ForEachChild(list, "UsageLocation", [&](const TiXmlElement& element) {
            auto location = std::make_unique<UsageLocation>();
            UsageLocationFields(*location, ElementReader(element));
            data.UsageLocations.push_back(std::move(location));
        });
    });
}

wxString ResultsPathOf(const wxString& projectPath)
{
    const wxFileName file(projectPath);
    return file.GetPathWithSep() + file.GetName() + ".ac2";
}

void ReadProject(const TiXmlElement& root, const wxString& path, ModelData& data, bool importing)
{
    if (!importing)
        ReadRunSettings(root, data);
    ReadLoadingAndBedOptions(root, data);
    ReadModelParameters(root, data);
    ReadWaterColumnParameters(root, data);
    ReadVelocityData(root, data);
    ReadFluxData(root, data, importing);
    ReadConstituents(root, data, importing);
    if (!importing) {
        ReadUsageLocations(root, data);
        data.ResultsPath = ResultsPathOf(path);
    }
}

}  // namespace

bool ModelData::ReadProjectFile(const wxString& path, bool importing)
{
    try {
        TiXmlDocument document;
        if (!LoadXmlFile(path, document))
            return false;
        const TiXmlElement* root = ProjectRoot(document);
        if (!root)
            return false;
        ReadProject(*root, path, *this, importing);
        return true;
    } catch (...) {
        wxLogError("An error occurred while loading the data file.");
        return false;
    }
}
