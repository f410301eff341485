#pragma once

#include <wx/html/htmlfilt.h>

// Lets the help window hand PDF documents to the desktop's viewer instead of showing them: the
// page left in the help window only names the document, and the window stays usable whatever
// the viewer does.
class wxHtmlFilterPDFExternal : public wxHtmlFilter {
public:
    bool CanRead(const wxFSFile& file) const override;
    wxString ReadFile(const wxFSFile& file) const override;
};

// Prepares the HTML windows for the help book once; later calls change nothing, so one link
// starts one viewer however often help was asked for. File types come from the extensions
// alone: the desktop's file-type database would have the ".htm" pages shown as plain text.
void InstallHelpFilters();
