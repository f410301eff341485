// The References and ReferenceFields sections that follow the project in a project file.

#include <algorithm>
#include <climits>
#include <unordered_map>
#include <wx/log.h>

#include "data/ReferenceList.h"
#include "data/XmlElements.h"

namespace {

// The ID given in the open project to each ID of the imported file (the first reference of the
// file with that ID), and the highest ID of the open project's list.
struct Renumbering {
    std::unordered_map<int, int> newIds;
    int highestId = 0;
};

// Links to these fields are not imported: the segmentation and time step are the open project's.
bool IsProjectOwnField(const wxString& fieldName)
{
    return fieldName == "Number of Segments" || fieldName == "Segment Length" || fieldName == "Time Step";
}

void AddReferences(TiXmlElement& root, const ReferenceList& list)
{
    TiXmlElement& section = AddElement(root, "References");
    for (const auto& reference : list.References) {
        const ElementWriter add(AddElement(section, "Reference"));
        add("ID", reference->ID);
        add("Short", reference->Short);
        add("Long", reference->Long);
    }
}

void AddReferenceFields(TiXmlElement& root, const ReferenceList& list)
{
    TiXmlElement& section = AddElement(root, "ReferenceFields");
    for (const auto& link : list.ReferenceFields) {
        const ElementWriter add(AddElement(section, "Field"));
        add("ID", link->ID);
        add("FieldName", link->FieldName);
        add("ConstituentName", link->ConstituentName);
    }
}

void ReadReference(const TiXmlElement& element, bool importing, ReferenceList& list, Renumbering& renumbering)
{
    auto reference = std::make_unique<Reference>();
    const ElementReader read(element);
    read("ID", reference->ID);
    read("Short", reference->Short);
    read("Long", reference->Long);
    if (!importing) {
        list.References.push_back(std::move(reference));
        return;
    }
    // As AddReference numbers them, one past the highest ID, without searching the list each time
    // until the highest int is reached.
    const int fileId = reference->ID;
    reference->ID = renumbering.highestId < INT_MAX ? ++renumbering.highestId : list.NextReferenceId();
    renumbering.newIds.emplace(fileId, reference->ID);
    list.References.push_back(std::move(reference));
}

void ReadField(const TiXmlElement& element, bool importing, const Renumbering& renumbering,
               ReferenceList& list)
{
    auto link = std::make_unique<ReferenceField>();
    const ElementReader read(element);
    read("ID", link->ID);
    read("FieldName", link->FieldName);
    read("ConstituentName", link->ConstituentName);
    if (importing) {
        if (IsProjectOwnField(link->FieldName))
            return;
        const auto pair = renumbering.newIds.find(link->ID);
        // A link to no reference of its own file leads nowhere; kept with its old ID it could
        // name an unrelated reference of the open project.
        if (pair == renumbering.newIds.end())
            return;
        link->ID = pair->second;
    }
    list.ReferenceFields.push_back(std::move(link));
}

void ReadSections(const TiXmlElement& root, bool importing, ReferenceList& list)
{
    Renumbering renumbering;
    for (const auto& reference : list.References)
        renumbering.highestId = std::max(renumbering.highestId, reference->ID);
    ForEachChild(root, "References", [&](const TiXmlElement& section) {
        ForEachChild(section, "Reference", [&](const TiXmlElement& element) {
            ReadReference(element, importing, list, renumbering);
        });
    });
    ForEachChild(root, "ReferenceFields", [&](const TiXmlElement& section) {
        ForEachChild(section, "Field",
                     [&](const TiXmlElement& element) { ReadField(element, importing, renumbering, list); });
    });
}

}  // namespace

void AddReferenceSections(TiXmlElement& root, const ReferenceList& list)
{
    AddReferences(root, list);
    AddReferenceFields(root, list);
}

bool ReferenceList::WriteReferences(const wxString& path) const
{
    wxString problem = path;
    try {
        TiXmlDocument document;
        if (!LoadXmlFile(path, document))
            return false;
        TiXmlElement* root = ProjectRoot(document);
        if (!root)
            return false;
        AddReferenceSections(*root, *this);
        if (SaveXmlFile(document, path, &problem))
            return true;
    } catch (...) {
        // Reported below like a failure to write; the file stays as it was.
    }
    wxLogError("An error occurred while storing the references.\n%s", problem);
    return false;
}

bool ReferenceList::ReadReferences(const wxString& path, bool importing)
{
    try {
        TiXmlDocument document;
        if (!LoadXmlFile(path, document))
            return false;
        const TiXmlElement* root = ProjectRoot(document);
        if (!root)
            return false;
        ReadSections(*root, importing, *this);
        return true;
    } catch (...) {
        wxLogError("An error occurred while reading the references.");
        return false;
    }
}
