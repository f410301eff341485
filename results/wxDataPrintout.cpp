/*
 * Prints a TableContent as a series of pages. OnPreparePrinting maps screen size to the page,
 * measures a cell from the widest number text and builds the TablePages that GetPageInfo, HasPage
 * and OnPrintPage read. Until then the count is 1 and HasPage is false for every page. Each page
 * draws its block of rows and columns with the labels repeated, then the heading and a footer with
 * the note and page number.
 */
#include "results/wxDataPrintout.h"

#include <wx/dc.h>

#include "results/core/TableText.h"

namespace {

// Drawn as on screen, scaled to the paper, so that point sizes read as they do in the window.
constexpr int kCellPoints = 9;
constexpr int kFooterPoints = 8;
constexpr int kHeadingPoints = 12;
// Every cell text has this shape, so its extent sizes every cell.
const char* const kWidestCell = "-0.00E+000";

wxFont TableFont(int points, bool bold)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                  bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
}

void DrawRight(wxDC& dc, const wxString& text, int right, int top)
{
    dc.DrawText(text, right - dc.GetTextExtent(text).x, top);
}

}  // namespace

wxDataPrintout::wxDataPrintout(const TableContent& table, const wxString& heading, const wxString& note)
    : wxPrintout("Printout"), table_(table), heading_(heading), note_(note)
{
}

void wxDataPrintout::OnPreparePrinting()
{
    MapScreenSizeToPage();
    wxDC& dc = *GetDC();
    dc.SetFont(TableFont(kCellPoints, true));
    const wxSize text = dc.GetTextExtent(kWidestCell);
    // A cell is 1.3 times the widest text each way: text of 70×14 gives a cell of 91×18.
    cell_ = wxSize(text.x * 13 / 10, text.y * 13 / 10);
    const wxRect page = GetLogicalPageRect();
    // The cell size and page rectangle decide how many rows and columns fit per page and so the
    // page count.
    pages_.emplace(page.width, page.height, cell_.x, cell_.y, table_.RowCount(), table_.ColumnCount());
}

void wxDataPrintout::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    const int count = pages_ ? pages_->Count() : 1;
    *minPage = *pageFrom = 1;
    *maxPage = *pageTo = count;
}

bool wxDataPrintout::HasPage(int page)
{
    return pages_ && page >= 1 && page <= pages_->Count();
}

bool wxDataPrintout::OnPrintPage(int page)
{
    if (!HasPage(page))
        return false;
    // The same mapping as when cell_ was measured, so the cell size and page rectangle share the
    // drawing units.
    MapScreenSizeToPage();
    wxDC& dc = *GetDC();
    const wxRect area = GetLogicalPageRect();
    DrawTable(dc, pages_->PageBlock(page), area);
    DrawHeadingAndFooter(dc, page, area);
    return true;
}

void wxDataPrintout::DrawTable(wxDC& dc, const TablePages::Block& block, const wxRect& area)
{
    // These margins match those TablePages reserves. A 22nd on each side makes its eleventh, and
    // 2/17 above the table plus 1/17 for the footer make its 3/17.
    const int left = area.x + area.width / 22;
    const int top = area.y + area.height * 2 / 17;
    const int columns = static_cast<int>(block.EndColumn - block.FirstColumn);
    const int rows = static_cast<int>(block.EndRow - block.FirstRow);
    // One label column plus one column per value, plus 20 for the 10-unit offset of the lines on
    // both sides.
    const int width = (columns + 1) * cell_.x + 20;
    const int pad = cell_.y / 8;

    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (int r = 0; r <= rows; ++r)
        dc.DrawRectangle(left, top + r * cell_.y, width, cell_.y);
    for (int k = 1; k <= columns; ++k) {
        // Column c lies between the lines at left+10+(c+1)·cell and left+10+(c+2)·cell. Its text
        // is right-aligned at left+(c+2)·cell, 10 units inside the right line. The line at k=1
        // closes off the row labels.
        const int x = left + 10 + k * cell_.x;
        dc.DrawLine(x, top, x, top + (rows + 1) * cell_.y);
    }

    dc.SetFont(TableFont(kCellPoints, true));
    for (int c = 0; c < columns; ++c)
        DrawRight(dc, table_.ColumnLabel(block.FirstColumn + static_cast<size_t>(c)),
                  left + (c + 2) * cell_.x, top + pad);
    for (int r = 0; r < rows; ++r)
        DrawRight(dc, table_.RowLabel(block.FirstRow + static_cast<size_t>(r)), left + cell_.x,
                  top + (r + 1) * cell_.y + pad);
    dc.SetFont(TableFont(kCellPoints, false));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            DrawRight(dc,
                      table_.Cell(block.FirstRow + static_cast<size_t>(r),
                                  block.FirstColumn + static_cast<size_t>(c)),
                      left + (c + 2) * cell_.x, top + (r + 1) * cell_.y + pad);
}

void wxDataPrintout::DrawHeadingAndFooter(wxDC& dc, int page, const wxRect& area)
{
    const int left = area.x + area.width / 22;
    const int right = area.x + area.width - area.width / 22;
    const int top = area.y + area.height * 2 / 17;
    const int footer = area.y + area.height - area.height / 17;

    dc.SetFont(TableFont(kHeadingPoints, true));
    const wxSize headingSize = dc.GetTextExtent(heading_);
    // Centred between the margins, with its top 2.6 heading heights above the table's top.
    dc.DrawText(heading_, (left + right - headingSize.x) / 2, top - 2 * headingSize.y * 13 / 10);

    dc.SetFont(TableFont(kFooterPoints, false));
    const wxString pageText = wxString::Format("Page %i of %i", page, pages_->Count());
    // The note and the page number share a top 1.3 note heights above the footer line, which sits
    // 1/17 of the height above the bottom.
    const int footerTop = footer - dc.GetTextExtent(note_).y * 13 / 10;
    dc.DrawText(note_, left, footerTop);
    DrawRight(dc, pageText, right, footerTop);
}
