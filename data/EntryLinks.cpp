/*
 * Every link whose entry name equals oldName, ignoring case, is renamed; links with empty names
 * are skipped.
 */
#include "data/EntryLinks.h"

#include "data/ReferenceList.h"

void RenameEntryLinks(ReferenceList& references, const wxString& oldName, const wxString& newName)
{
    for (auto& link : references.ReferenceFields) {
        if (!link->ConstituentName.empty() && link->ConstituentName.IsSameAs(oldName, false))
            link->ConstituentName = newName;
    }
}
