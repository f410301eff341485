#pragma once

#include <wx/string.h>

class wxHtmlHelpController;
class wxWindow;

// The application's help window, shared by the main window and every dialog. The application
// registers its controller once the book is loaded (null: no book, F1 then says so).
void SetHelpController(wxHtmlHelpController* help);
wxHtmlHelpController* HelpController();

// Shows `anchor` (a page of the help book and an anchor on it, e.g. "doc16.htm#resform") in the
// help window titled "Rivo Help - <page title>", with PDF links handed to the desktop's viewer.
void ShowHelpTopic(const wxString& anchor);
// Shows the book's contents in the same way.
void ShowHelpContents();
// Closes the help window if it is open, so that it does not outlive the main window.
void CloseHelpWindow();

// F1 pressed anywhere in `window` (a dialog, or a control of it) shows `anchor`; every other key
// goes on to its usual handling.
void BindHelpKey(wxWindow* window, const wxString& anchor);
