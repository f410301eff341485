#pragma once

#include <functional>
#include <wx/string.h>

struct PlotScript;

// Saving the images of a plot as the user asks: the extension of the chosen name, compared
// exactly, decides. ".png" copies the frame; ".eps" has gnuplot draw the frame again as
// Encapsulated PostScript; ".mpg" joins every frame, in order, into a movie through the image
// converter; any other extension converts the frame.
class ImageExport {
public:
    // Called while the converter works with the frames done so far; false cancels.
    using Progress = std::function<bool(int done)>;

    ImageExport(const PlotScript& script, int intervalMilliseconds);

    // Writes `path` through a temporary file beside it, so that a failure leaves an existing file
    // as it was. False, with the reason in Error(), when nothing was written.
    bool Save(int frame, const wxString& path, const Progress& progress);
    const wxString& Error() const { return error_; }
    bool Cancelled() const { return cancelled_; }

private:
    bool SaveEps(int frame, const wxString& drawn, const wxString& path, const Progress& progress);
    bool RunProgram(const wxString& program, const std::vector<wxString>& arguments,
                    const std::string& input, const wxString& output, const Progress& progress);

    const PlotScript& script_;
    int interval_;
    wxString error_;
    bool cancelled_ = false;
};

// The extension for the save dialog's file-type filter `index` (".bmp" ... ".mpg").
wxString FilterExtension(int index);
// The save dialog's filter; the movie entry only for animations.
wxString ImageFilter(bool animate);
