/*
 * Builds the About dialog: a picture on the left, and on the right the program description and
 * credits, with the build date and a Close button below a rule. The picture comes from stream.bmp
 * in the given program folder; when that file cannot be loaded, a blank bitmap of the same size
 * takes its place, so the layout does not change. BuildDate turns the compiler's __DATE__ into a
 * day, full month name and year. The dialog is at least a fixed usual size and grows when its
 * contents need more room.
 */
#include "help/wxAboutDlg.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "help/HelpTopics.h"

namespace {

// The smallest outer size of the dialog, in pixels; the constructor takes the larger of this and
// what the sizers need in each direction.
const wxSize kUsualSize(420, 300);
// Used both for the picture control and for the blank bitmap that stands in for a missing picture,
// so both take the same space.
const wxSize kPictureSize(150, 150);

const char* const kDescription =
    "The Rivo model is a one-dimensional time-varying and cross-sectionally\n"
    "averaged model for contaminant fate and transport in streams and rivers.\n"
    "The model includes water column and sediment interactions, loss\n"
    "mechanisms such as decay, volatilization, settling, and burial and a\n"
    "choice of numerical methods and specifications. It assumes steady-state\n"
    "and reachwise uniform hydraulics.";

// A missing or unreadable picture leaves its place empty; the dialog says everything else.
wxBitmap Picture(const wxString& programFolder)
{
    const wxString path = wxFileName(programFolder, "stream.bmp").GetFullPath();
    // Keeps the image loader's own error messages off the screen while this object lives.
    wxLogNull quiet;
    wxImage image;
    if (!wxFileName::FileExists(path) || !image.LoadFile(path, wxBITMAP_TYPE_BMP))
        return wxBitmap(kPictureSize);
    return wxBitmap(image);
}

}  // namespace

wxString BuildDate()
{
    static const char* const kMonths[] = {"January", "February", "March", "April",
                                          "May", "June", "July", "August",
                                          "September", "October", "November", "December"};
    // __DATE__ always has the month's three-letter abbreviation first, the day in two places with
    // a leading blank below ten, and the year at offset 7.
    const wxString compiled = __DATE__;  // "Mmm dd yyyy"
    for (int month = 0; month < 12; ++month) {
        // The first three letters of each full month name match the __DATE__ abbreviation.
        if (compiled.StartsWith(wxString(kMonths[month]).Left(3))) {
            long day = 0;
            // Trim(false) removes the leading blank of a single-digit day so that ToLong can parse
            // it.
            compiled.Mid(4, 2).Trim(false).ToLong(&day);
            return wxString::Format("%ld %s %s", day, kMonths[month], compiled.Mid(7, 4));
        }
    }
    // Reached only if no month name matches; the raw __DATE__ text is shown unchanged.
    return compiled;
}

wxAboutDlg::wxAboutDlg(wxWindow* parent, const wxString& dataVersion,
                       const wxString& programFolder)
    : wxDialog(parent, 10020, wxString::Format("%s - Version %s", "About Rivo", dataVersion),
               wxDefaultPosition, wxDefaultSize, wxCAPTION)
{
    auto* picture = new wxStaticBitmap(this, wxID_ANY, Picture(programFolder), wxDefaultPosition,
                                       kPictureSize);
    auto* words = new wxBoxSizer(wxVERTICAL);
    words->Add(new wxStaticText(this, wxID_ANY, kDescription), wxSizerFlags());
    // The stretch spacers above and below share the spare height, so the credit text sits midway
    // between the description and the bottom.
    words->AddStretchSpacer();
    words->Add(new wxStaticText(this, wxID_ANY, "Developed by the\nHalvern\nDunmere",
                                wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL),
               wxSizerFlags().Center().Border(wxTOP));
    words->AddStretchSpacer();
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(picture, wxSizerFlags().Top());
    top->Add(words, wxSizerFlags(1).Expand().Border(wxLEFT));

    auto* close = new wxButton(this, wxID_OK, "Close");
    close->SetDefault();
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    bottom->Add(new wxStaticText(this, wxID_ANY, BuildDate()), wxSizerFlags().CenterVertical());
    bottom->AddStretchSpacer();
    bottom->Add(close, wxSizerFlags().CenterVertical());

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top, wxSizerFlags(1).Expand().Border());
    sizer->Add(new wxStaticLine(this), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
    sizer->Add(bottom, wxSizerFlags().Expand().Border());
    SetSizer(sizer);
    // The sizer's minimum size is a client size; the caption and borders are added before it is
    // compared with the window size.
    const wxSize needed = ClientToWindowSize(sizer->GetMinSize());
    SetSize(wxSize(std::max(kUsualSize.x, needed.x), std::max(kUsualSize.y, needed.y)));
    Centre();
    // With only wxCAPTION, the dialog has no close box, so Escape is mapped to the Close button's
    // id.
    SetEscapeId(wxID_OK);
    BindHelpKey(this, "doc26.htm#help");
}
