#pragma once

#include <wx/string.h>

class wxWindow;

// Asks for the name of a list entry (usage location, constituent) in a text box centred on
// `page`; empty when the user cancelled or entered nothing.
wxString AskEntryName(wxWindow* page, const wxString& caption, const wxString& prompt,
                      const wxString& current = wxString());

// Asks caption/question with Yes and No; true for Yes.
bool ConfirmDelete(wxWindow* page, const wxString& caption, const wxString& question);
