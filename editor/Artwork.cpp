/*
 * Draws the program's icons in code rather than loading image files. Draw makes a transparent
 * square bitmap and runs a painter on a graphics context over it. Every painter scales its
 * coordinates by the side length s, so one painter serves any size. CreatePageIcons fills an image
 * list from five painters in a fixed order, RecentFileIcon draws a numbered badge, and
 * ProgramIcons redraws the program icon at three sizes.
 */
#include "editor/Artwork.h"

#include <functional>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/imaglist.h>

namespace {

using Painter = std::function<void(wxGraphicsContext& gc, double size)>;

wxBitmap Draw(int size, const Painter& paint)
{
    wxImage image(size, size);
    image.InitAlpha();
    // Zeroing the alpha leaves every pixel the painter does not touch transparent; a side of 24
    // clears 576 bytes.
    std::fill_n(image.GetAlpha(), size * size, 0);
    wxBitmap bitmap(image);
    {
        wxMemoryDC dc(bitmap);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        paint(*gc, size);
    }
    return bitmap;
}

const wxColour kWater(52, 120, 200);
const wxColour kBed(150, 110, 60);
const wxColour kInk(70, 70, 70);

void Line(wxGraphicsContext& gc, double x1, double y1, double x2, double y2)
{
    gc.StrokeLine(x1, y1, x2, y2);
}

// Two cubic segments run from 0.08s to 0.92s and cross y at 0.55s. Each pulls up by the amplitude
// and then down, giving two S-shaped ripples.
void Wave(wxGraphicsContext& gc, double s, double y, double amplitude)
{
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(0.08 * s, y);
    path.AddCurveToPoint(0.3 * s, y - amplitude, 0.4 * s, y + amplitude, 0.55 * s, y);
    path.AddCurveToPoint(0.7 * s, y - amplitude, 0.8 * s, y + amplitude, 0.92 * s, y);
    gc.StrokePath(path);
}

void ArrowDown(wxGraphicsContext& gc, double x, double top, double bottom, double head)
{
    Line(gc, x, top, x, bottom);
    // The two head strokes run from (x ± head, bottom − head) to the tip at (x, bottom).
    Line(gc, x - head, bottom - head, x, bottom);
    Line(gc, x + head, bottom - head, x, bottom);
}

// Three sliders: settings of the model.
void PaintParameters(wxGraphicsContext& gc, double s)
{
    const double knobs[] = {0.35, 0.7, 0.5};
    for (int row = 0; row < 3; ++row) {
        // Rows sit at 0.22, 0.50 and 0.78 of the side; at 24 pixels that is 5.28, 12 and 18.72.
        const double y = s * (0.22 + 0.28 * row);
        gc.SetPen(wxPen(kInk, 2));
        Line(gc, 0.1 * s, y, 0.9 * s, y);
        gc.SetPen(wxPen(kInk, 1));
        gc.SetBrush(wxBrush(row == 1 ? kWater : wxColour(230, 160, 40)));
        gc.DrawEllipse(knobs[row] * s - 0.12 * s, y - 0.12 * s, 0.24 * s, 0.24 * s);
    }
}

// Flowing water.
void PaintHydraulics(wxGraphicsContext& gc, double s)
{
    // The pen is at least 2 wide; at 24 pixels it is 2.4.
    gc.SetPen(wxPen(kWater, std::max(2.0, s / 10)));
    for (double y : {0.3, 0.55, 0.8})
        Wave(gc, s, y * s, 0.14 * s);
}

// A small molecule.
void PaintConstituents(wxGraphicsContext& gc, double s)
{
    const wxPoint2DDouble atoms[] = {{0.25 * s, 0.7 * s}, {0.5 * s, 0.3 * s}, {0.78 * s, 0.68 * s}};
    const wxColour green(60, 160, 80);
    const wxColour colours[] = {green, wxColour(200, 60, 60), green};
    gc.SetPen(wxPen(kInk, 2));
    Line(gc, atoms[0].m_x, atoms[0].m_y, atoms[1].m_x, atoms[1].m_y);
    Line(gc, atoms[1].m_x, atoms[1].m_y, atoms[2].m_x, atoms[2].m_y);
    gc.SetPen(wxPen(kInk, 1));
    for (int i = 0; i < 3; ++i) {
        gc.SetBrush(wxBrush(colours[i]));
        const double r = i == 1 ? 0.18 * s : 0.14 * s;
        gc.DrawEllipse(atoms[i].m_x - r, atoms[i].m_y - r, 2 * r, 2 * r);
    }
}

// Particles settling onto the bed.
void PaintSedimentation(wxGraphicsContext& gc, double s)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(kBed));
    gc.DrawRectangle(0.05 * s, 0.72 * s, 0.9 * s, 0.23 * s);
    gc.SetPen(wxPen(kInk, 2));
    for (double x : {0.3, 0.7})
        ArrowDown(gc, x * s, 0.08 * s, 0.6 * s, 0.13 * s);
}

// A loading that changes over time.
void PaintLoading(wxGraphicsContext& gc, double s)
{
    gc.SetPen(wxPen(kInk, 1));
    Line(gc, 0.1 * s, 0.08 * s, 0.1 * s, 0.9 * s);
    Line(gc, 0.1 * s, 0.9 * s, 0.95 * s, 0.9 * s);
    gc.SetPen(wxPen(wxColour(200, 60, 60), 2));
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(0.12 * s, 0.75 * s);
    path.AddLineToPoint(0.35 * s, 0.45 * s);
    path.AddLineToPoint(0.55 * s, 0.6 * s);
    path.AddLineToPoint(0.9 * s, 0.18 * s);
    gc.StrokePath(path);
}

// A stream winding through a green bank.
void PaintProgram(wxGraphicsContext& gc, double s)
{
    gc.SetPen(wxPen(wxColour(40, 110, 50), 1));
    gc.SetBrush(wxBrush(wxColour(110, 180, 90)));
    // The half-pixel inset puts the 1-pixel outline on pixel centres, inside the bitmap.
    gc.DrawRoundedRectangle(0.5, 0.5, s - 1, s - 1, s / 6);
    gc.SetPen(wxPen(kWater, s / 5));
    wxGraphicsPath path = gc.CreatePath();
    path.MoveToPoint(0.2 * s, 0.0);
    path.AddCurveToPoint(0.9 * s, 0.35 * s, 0.1 * s, 0.65 * s, 0.8 * s, s);
    gc.StrokePath(path);
}

}  // namespace

wxBitmap MenuIcon(const wxArtID& id)
{
    return wxArtProvider::GetBitmap(id, wxART_MENU);
}

wxBitmap RecentFileIcon(int number)
{
    return Draw(16, [number](wxGraphicsContext& gc, double s) {
        gc.SetPen(wxPen(kWater, 1));
        gc.SetBrush(wxBrush(wxColour(225, 235, 250)));
        gc.DrawRoundedRectangle(0.5, 0.5, s - 1, s - 1, 3);
        // Two-digit numbers use a smaller font to fit the 16-pixel badge.
        gc.SetFont(wxFont(wxFontInfo(number < 10 ? 8 : 6).Bold()), kInk);
        const wxString text = wxString::Format("%i", number);
        double width = 0, height = 0;
        gc.GetTextExtent(text, &width, &height);
        // The text extent centres the number both ways.
        gc.DrawText(text, (s - width) / 2, (s - height) / 2);
    });
}

wxImageList* CreatePageIcons()
{
    // Image index i in the list is painted by painters[i], so reordering this array changes which
    // icon each index shows.
    const Painter painters[] = {PaintParameters, PaintHydraulics, PaintConstituents,
                                PaintSedimentation, PaintLoading};
    // The caller owns the returned list.
    auto* icons = new wxImageList(24, 24, true);
    for (const Painter& paint : painters)
        icons->Add(Draw(24, paint));
    return icons;
}

wxIconBundle ProgramIcons()
{
    wxIconBundle bundle;
    for (int size : {16, 32, 48}) {
        wxIcon icon;
        // Each size is painted afresh rather than scaled from another.
        icon.CopyFromBitmap(Draw(size, PaintProgram));
        bundle.AddIcon(icon);
    }
    return bundle;
}
