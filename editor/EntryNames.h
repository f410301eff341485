#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class ReferenceList;
class wxWindow;

// Asks for the name of a list entry (usage location, constituent) in a text box centred on
// `page`; empty when the user cancelled or entered nothing.
wxString AskEntryName(wxWindow* page, const wxString& caption, const wxString& prompt,
                      const wxString& current = wxString());

// Moves the reference links of the entry `oldName` (letter case ignored) to `newName`.
void RenameReferenceLinks(ReferenceList& references, const wxString& oldName,
                          const wxString& newName);

// Refuses a name that an entry of `names` other than entry `self` already has, letter case
// ignored (references find an entry by its name so): tells the user and returns true. `kind`:
// "constituent", "usage location".
bool RefuseDuplicateName(wxWindow* page, const wxString& kind, const wxString& name,
                         const wxArrayString& names, int self = -1);

// Asks caption/question with Yes and No; true for Yes.
bool ConfirmDelete(wxWindow* page, const wxString& caption, const wxString& question);
