#include "help/PdfFilter.h"

#include <wx/filesys.h>
#include <wx/html/htmlwin.h>

#include "help/PdfHandOver.h"

bool wxHtmlFilterPDFExternal::CanRead(const wxFSFile& file) const
{
    return file.GetMimeType().IsSameAs("application/pdf", false);
}

wxString wxHtmlFilterPDFExternal::ReadFile(const wxFSFile& file) const
{
    if (wxInputStream* stream = file.GetStream())
        HandPdfToViewer(*stream, file.GetLocation());
    return wxEmptyString;
}

void InstallPdfFilter()
{
    static bool installed = false;
    if (installed)
        return;
    wxHtmlWindow::AddFilter(new wxHtmlFilterPDFExternal);
    installed = true;
}
