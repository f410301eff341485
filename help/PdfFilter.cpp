#include "help/PdfFilter.h"

#include <wx/filesys.h>
#include <wx/html/helpctrl.h>
#include <wx/html/htmlwin.h>
#include <wx/sysopt.h>

#include "help/HelpTopics.h"
#include "help/PdfHandOver.h"

namespace {

// "quickref.pdf" of "file:/opt/rivo/help.htb#zip:quickref.pdf".
wxString DocumentName(const wxString& location)
{
    return location.AfterLast(':').AfterLast('/');
}

// The document's entry in the book's contents ("Quick reference (PDF)"), else its file name.
wxString DocumentTitle(const wxString& location)
{
    const wxString name = DocumentName(location);
    if (wxHtmlHelpController* help = HelpController()) {
        const wxHtmlHelpDataItems& contents = help->GetHelpData()->GetContentsArray();
        for (size_t k = 0; k < contents.size(); ++k)
            if (DocumentName(contents[k].page) == name && !contents[k].name.empty())
                return contents[k].name;
    }
    return name;
}

wxString Escaped(const wxString& text)
{
    wxString escaped;
    for (const wxUniChar c : text)
        escaped += c == '&' ? wxString("&amp;") : c == '<' ? wxString("&lt;") : c == '>' ? wxString("&gt;") : wxString(c);
    return escaped;
}

}  // namespace

// Without the desktop's database a PDF has no type of its own; its extension tells.
bool wxHtmlFilterPDFExternal::CanRead(const wxFSFile& file) const
{
    const wxString type = file.GetMimeType();
    if (!type.empty())
        return type.IsSameAs("application/pdf", false);
    return file.GetLocation().Lower().EndsWith(".pdf");
}

// The page left in the help window names the document, so that the window's title does too.
wxString wxHtmlFilterPDFExternal::ReadFile(const wxFSFile& file) const
{
    if (wxInputStream* stream = file.GetStream())
        HandPdfToViewer(*stream, file.GetLocation());
    const wxString title = Escaped(DocumentTitle(file.GetLocation()));
    return "<html><head><title>" + title + "</title></head><body><h2>" + title +
           "</h2><p>The document opens in your PDF viewer.</p></body></html>";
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
