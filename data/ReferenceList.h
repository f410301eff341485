#pragma once

#include <memory>
#include <vector>
#include <wx/string.h>

class TiXmlElement;

struct Reference {
    int ID = -1;
    wxString Short;  // short citation
    wxString Long;   // full citation
};

// Links an input field (by its label, and its constituent where it has one) to a reference.
struct ReferenceField {
    int ID = -1;
    wxString FieldName;
    wxString ConstituentName;
};

// The literature references of a project and their links to input fields.
class ReferenceList {
public:
    int NextReferenceId() const;
    int AddReferenceForField(const wxString& fieldName, const wxString& shortText,
                             const wxString& longText, const wxString& constituentName);
    int AddReference(std::unique_ptr<Reference> reference);
    void UpdateReference(int id, const wxString& shortText, const wxString& longText);
    bool AddReferenceField(int id, const wxString& fieldName, const wxString& constituentName);
    Reference* FindReference(int id) const;
    Reference* FindReferenceForField(const wxString& fieldName, const wxString& constituentName) const;
    int ReferenceIdForField(const wxString& fieldName, const wxString& constituentName) const;
    void DeleteReference(int id);
    void RemoveReferenceField(const wxString& fieldName, const wxString& constituentName);

    // The References and ReferenceFields sections of a project file.
    bool WriteReferences(const wxString& path) const;
    bool ReadReferences(const wxString& path, bool importing);

    std::vector<std::unique_ptr<Reference>> References;
    std::vector<std::unique_ptr<ReferenceField>> ReferenceFields;
};

// Appends the References and ReferenceFields sections of `list` to a project file's root.
void AddReferenceSections(TiXmlElement& root, const ReferenceList& list);
