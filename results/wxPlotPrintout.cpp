/*
 * Prints the image file at a path as a single page. OnPrintPage loads the file when the page is
 * printed and scales the device context so the image plus a border fits within the page margins.
 * It then draws the image centred near the top, with two footer texts.
 */
#include "results/wxPlotPrintout.h"

#include <algorithm>
#include <wx/dc.h>
#include <wx/log.h>

wxPlotPrintout::wxPlotPrintout(const wxString& imagePath)
    : wxPrintout("Printout"), imagePath_(imagePath)
{
}

void wxPlotPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    *minPage = *maxPage = *pageFrom = *pageTo = 1;
}

bool wxPlotPrintout::OnPrintPage(int page)
{
    // Only page 1 exists; any other page number, or an image that does not load, prints nothing.
    if (page != 1)
        return false;
    wxImage image;
    {
        wxLogNull quiet;
        if (!image.LoadFile(imagePath_))
            return false;
    }
    // Half an inch of margin on every side; the image keeps its proportions.
    FitThisSizeToPageMargins(wxSize(image.GetWidth() + 100, image.GetHeight() + 100), wxPageSetupDialogData());
    wxDC& dc = *GetDC();
    const wxRect area = GetLogicalPageMarginsRect(wxPageSetupDialogData());
    const int margin = 35;
    dc.DrawBitmap(wxBitmap(image), area.x + (area.width - image.GetWidth()) / 2, area.y + margin);

    dc.SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      "Times New Roman"));
    const wxString left = "Rivo Plot";
    const wxString right = wxString::Format("Page %i", page);
    const wxSize text = dc.GetTextExtent(right);
    // The footer's top edge sits one margin plus the text height above the bottom of the margin
    // rectangle.
    const int footer = area.y + area.height - margin - text.y;
    dc.DrawText(left, area.x + margin, footer);
    dc.DrawText(right, area.x + area.width - margin - text.x, footer);
    return true;
}
