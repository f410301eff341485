// Writing a project to its XML project file.

#include <wx/log.h>

#include "data/ModelData.h"
#include "data/ProjectFields.h"
#include "data/ReferenceList.h"
#include "data/XmlElements.h"

namespace {

// The file format's own version, whatever version the project was read with.
const char* const kFileVersion = "1.0";

// Version is always written as kFileVersion, not `data.Version`. The run settings and the loading
// and bed options share the root, where the reader looks them up by these element names.
void AddRootSettings(TiXmlElement& root, const ModelData& data)
{
    const ElementWriter add(root);
    add("Version", wxString(kFileVersion));
    add("AdvectionParameter", data.AdvectionParameter);
    add("DispersionParameter", data.DispersionParameter);
    add("AdvectionScheme", data.AdvectionScheme);
    add("SolidsBalanceType", data.SolidsBalanceType);
    add("AdaptiveSed", data.AdaptiveSed);
    add("SedimentRK4", data.SedimentRK4);
    add("AutoPrint", data.AutoPrint);
    // Written through the double overload, whatever type PrintInterval itself has.
    add("PrintInterval", static_cast<double>(data.PrintInterval));
    add("PrintIntervalUnits", data.PrintIntervalUnits);
    add("ConstituentLoadingType", data.ConstituentLoadingType);
}

void AddModelParameters(TiXmlElement& root, const ModelData& data)
{
    // ModelParameterFields is shared with the reader, so the element names written here are the
    // ones it reads. One section is written, though the reader accepts several, with later ones
    // overriding earlier ones.
    ModelParameterFields(data, ElementWriter(AddElement(root, "ModelParameters")));
}

void AddWaterColumnParameters(TiXmlElement& root, const ModelData& data)
{
    WaterColumnFields(data, ElementWriter(AddElement(root, "WaterColumnParameters")));
}

void AddVelocityData(TiXmlElement& root, const ModelData& data)
{
    TiXmlElement& section = AddElement(root, "VelocityData");
    // VelocityTables hands over each label and its value list in the order the reader receives
    // them, so each label stays paired with its list.
    VelocityTables(data, [&](const char* labelName, const wxString& label, const char* listName,
                             const char* itemName, const std::vector<double>& values) {
        AddTextElement(section, labelName, label);
        AddValueList(section, listName, itemName, values);
    });
}

void AddFluxData(TiXmlElement& root, const ModelData& data)
{
    TiXmlElement& section = AddElement(root, "FluxData");
    AddTextElement(section, "WaterFluxUnits", data.WaterFluxUnits);
    AddTextElement(section, "WaterFluxTimeUnits", data.WaterFluxTimeUnits);
    // The water and solids lists are joined with ", ", and the constituent flux with ",".
    AddFluxList(section, "WaterFlux", data.WaterFlux, ", ");
    AddTextElement(section, "SolidsFluxUnits", data.SolidsFluxUnits);
    AddTextElement(section, "SolidsFluxTimeUnits", data.SolidsFluxTimeUnits);
    AddFluxList(section, "SolidsFlux", data.SolidsFlux, ", ");
}

void AddConstituent(TiXmlElement& list, const Constituent& constituent)
{
    // Name and ID come first; on import the reader uses them to find the open project's
    // constituent.
    TiXmlElement& element = AddElement(list, "Constituent");
    const ElementWriter add(element);
    add("ConstituentName", constituent.ConstituentName);
    add("ConstituentID", constituent.ConstituentID);
    ConstituentPropertyFields(constituent, add);
    add("ConstituentFluxTimeUnits", constituent.ConstituentFluxTimeUnits);
    add("ConstituentFluxUnits", constituent.ConstituentFluxUnits);
    AddFluxList(element, "ConstituentFlux", constituent.ConstituentFlux, ",");
}

void AddConstituents(TiXmlElement& root, const ModelData& data)
{
    TiXmlElement& list = AddElement(root, "Constituents");
    // List order is kept; an import matches each constituent to the first in this order with its
    // name or ID.
    for (const auto& constituent : data.Constituents)
        AddConstituent(list, *constituent);
}

void AddUsageLocations(TiXmlElement& root, const ModelData& data)
{
    TiXmlElement& list = AddElement(root, "UsageLocations");
    for (const auto& location : data.UsageLocations)
        UsageLocationFields(*location, ElementWriter(AddElement(list, "UsageLocation")));
}

}  // namespace

// The whole document is built in memory and saved only at the end, so any exception or failed save
// leaves the file on disk as it was. A null `references` gives a file with no References or
// ReferenceFields sections.
bool ModelData::WriteProjectFile(const wxString& path, const ReferenceList* references) const
{
    // `problem` starts as the path, so the log names the file even when the save reports no detail
    // or an exception skips the save; SaveXmlFile may replace it with its own message.
    wxString problem = path;
    try {
        TiXmlDocument document;
        TiXmlElement& root = AddElement(document, "Rivo");
        AddRootSettings(root, *this);
        AddModelParameters(root, *this);
        AddWaterColumnParameters(root, *this);
        AddVelocityData(root, *this);
        AddFluxData(root, *this);
        AddConstituents(root, *this);
        AddUsageLocations(root, *this);
        if (references)
            AddReferenceSections(root, *references);
        // A failed save falls through to the same log line as an exception.
        if (SaveXmlFile(document, path, &problem))
            return true;
    } catch (...) {
        // Reported below like a failure to write; the file stays as it was.
    }
    wxLogError("An error occurred while saving the data file.\n%s", problem);
    return false;
}
