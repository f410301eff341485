#pragma once

#include <wx/string.h>

class wxInputStream;

// Copies a PDF document into this process's private temporary folder (only the user can enter
// it) under a new name ending in ".pdf" and starts `xdg-open` on the copy, found on PATH and
// given an argument vector, without waiting. The copy stays for the viewer. When the copy fails,
// or no viewer can be started (now, or as the opener reports when it ends), a clear message goes
// to the error log. Returns the copy's path, empty when there is none.
wxString HandPdfToViewer(wxInputStream& document, const wxString& documentName);
