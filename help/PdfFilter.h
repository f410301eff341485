#pragma once

#include <wx/html/htmlfilt.h>

// Lets the help window hand PDF documents to the desktop's viewer instead of showing them: the
// page left in the help window is empty, and the window stays usable whatever the viewer does.
class wxHtmlFilterPDFExternal : public wxHtmlFilter {
public:
    bool CanRead(const wxFSFile& file) const override;
    wxString ReadFile(const wxFSFile& file) const override;
};

// Adds the filter to the HTML windows once; later calls change nothing, so one link starts one
// viewer however often help was asked for.
void InstallPdfFilter();
