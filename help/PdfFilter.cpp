#include "help/PdfFilter.h"

#include <wx/filesys.h>
#include <wx/html/htmlwin.h>
#include <wx/sysopt.h>

#include "help/PdfHandOver.h"

// Without the desktop's database a PDF has no type of its own; its extension tells.
bool wxHtmlFilterPDFExternal::CanRead(const wxFSFile& file) const
{
    const wxString type = file.GetMimeType();
    if (!type.empty())
        return type.IsSameAs("application/pdf", false);
    return file.GetLocation().Lower().EndsWith(".pdf");
}

wxString wxHtmlFilterPDFExternal::ReadFile(const wxFSFile& file) const
{
    if (wxInputStream* stream = file.GetStream())
        HandPdfToViewer(*stream, file.GetLocation());
    return wxEmptyString;
}

void InstallHelpFilters()
{
    static bool installed = false;
    if (installed)
        return;
    wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
    wxHtmlWindow::AddFilter(new wxHtmlFilterPDFExternal);
    installed = true;
}
