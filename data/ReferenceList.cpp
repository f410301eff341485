/*
 * Keeps a project's references and the links from input fields to them in two lists of owned
 * pointers. A link names its reference by ID, not by pointer. Deleting a reference therefore
 * leaves its links in place, and the lookups skip them. New IDs are one past the highest in use.
 * Fields match case-insensitively on both the field name and the constituent name.
 */
#include "data/ReferenceList.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

bool LinksField(const ReferenceField& link, const wxString& fieldName, const wxString& constituentName)
{
    // Both names must match, ignoring case. An empty constituent name matches only an empty one.
    return link.FieldName.IsSameAs(fieldName, false) && link.ConstituentName.IsSameAs(constituentName, false);
}

}  // namespace

int ReferenceList::NextReferenceId() const
{
    // Starting at 0, an empty list or one with only unassigned IDs (-1) yields 1; IDs 3 and 7
    // yield 8.
    int highest = 0;
    for (const auto& reference : References)
        highest = std::max(highest, reference->ID);
    if (highest < INT_MAX)
        return highest + 1;
    // Nothing follows the highest int (a file may hold it): the lowest ID that no reference has.
    std::vector<int> used;
    for (const auto& reference : References) {
        // Only positive IDs are collected, since numbering starts at 1.
        if (reference->ID > 0)
            used.push_back(reference->ID);
    }
    std::sort(used.begin(), used.end());
    int next = 1;
    // With used {1, 2, 4, INT_MAX}, `next` goes 1, 2, 3, then 4 > 3 stops it at 3. A duplicate ID
    // never raises `next` past a gap.
    for (const int id : used) {
        if (id > next)
            break;
        next = id + 1;
    }
    return next;
}

int ReferenceList::AddReferenceForField(const wxString& fieldName, const wxString& shortText,
                                        const wxString& longText, const wxString& constituentName)
{
    auto reference = std::make_unique<Reference>();
    reference->Short = shortText;
    reference->Long = longText;
    const int id = AddReference(std::move(reference));
    AddReferenceField(id, fieldName, constituentName);
    return id;
}

int ReferenceList::AddReference(std::unique_ptr<Reference> reference)
{
    // Any ID the caller set is overwritten.
    reference->ID = NextReferenceId();
    References.push_back(std::move(reference));
    // The ID is read back through the list, because `reference` was moved into it.
    return References.back()->ID;
}

void ReferenceList::UpdateReference(int id, const wxString& shortText, const wxString& longText)
{
    // An unknown ID changes nothing.
    if (Reference* reference = FindReference(id)) {
        reference->Short = shortText;
        reference->Long = longText;
    }
}

bool ReferenceList::AddReferenceField(int id, const wxString& fieldName, const wxString& constituentName)
{
    auto link = std::make_unique<ReferenceField>();
    link->ID = id;
    link->FieldName = fieldName;
    link->ConstituentName = constituentName;
    ReferenceFields.push_back(std::move(link));
    // Always succeeds and never checks for duplicates, so a field can hold several links; lookups
    // use the first one that still leads to a reference.
    return true;
}

Reference* ReferenceList::FindReference(int id) const
{
    const auto found = std::find_if(References.begin(), References.end(),
                                    [id](const auto& reference) { return reference->ID == id; });
    return found == References.end() ? nullptr : found->get();
}

// A link whose reference was deleted is passed over; a later link of the same field may still lead
// to one.
Reference* ReferenceList::FindReferenceForField(const wxString& fieldName,
                                                const wxString& constituentName) const
{
    for (const auto& link : ReferenceFields) {
        if (!LinksField(*link, fieldName, constituentName))
            continue;
        if (Reference* reference = FindReference(link->ID))
            return reference;
    }
    return nullptr;
}

int ReferenceList::ReferenceIdForField(const wxString& fieldName, const wxString& constituentName) const
{
    const Reference* reference = FindReferenceForField(fieldName, constituentName);
    // 0 means no reference, since assigned IDs start at 1.
    return reference ? reference->ID : 0;
}

// The links of the reference stay; the lookups pass over them from now on.
void ReferenceList::DeleteReference(int id)
{
    const auto found = std::find_if(References.begin(), References.end(),
                                    [id](const auto& reference) { return reference->ID == id; });
    // Only the first reference with this ID is removed.
    if (found != References.end())
        References.erase(found);
}

void ReferenceList::RemoveReferenceField(const wxString& fieldName, const wxString& constituentName)
{
    // Only the first matching link is removed; a later link of the same field can then be found.
    const auto found = std::find_if(ReferenceFields.begin(), ReferenceFields.end(), [&](const auto& link) {
        return LinksField(*link, fieldName, constituentName);
    });
    if (found != ReferenceFields.end())
        ReferenceFields.erase(found);
}
