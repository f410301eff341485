#pragma once

#include <string>
#include <vector>
#include <wx/string.h>

#include "results/core/DisplayedValues.h"

class ModelData;

// What the results form asks to be drawn.
struct PlotRequest {
    ValueSelection Values;
    wxString ConstituentText;  // as the form shows it, "Suspended Solids" included
    wxString UnitsText;
    wxString Title;
    bool TimeAxis = false;   // curves of nodes against time, else of times against distance
    bool Animate = false;    // one image per list entry but the last
    int Width = 600;
    int Height = 480;
    std::vector<int> Selection;  // chosen list entries, ascending (ignored when animating)
    int ListCount = 0;           // entries in the form's list
};

// What gnuplot draws: the editor's PNG, or the anti-aliased terminals of the command line.
enum class ImageKind { Png, PngCairo, Svg, PdfCairo };

// The work folder of a plot and the names of its files.
struct PlotFolder {
    explicit PlotFolder(const wxString& folder) : Folder(folder) {}
    wxString Script() const { return Folder + "/brelgnuplotib.pl"; }
    wxString Data() const { return Folder + "/brelgnuplotib"; }
    // "brelgnuplotib000.png"; 1000 and above get four digits.
    wxString Image(int frame) const;

    wxString Folder;
};

// A gnuplot script and its data file. Every text from the project goes into the script as a
// single-quoted string, in which gnuplot expands nothing, so no name can run a command.
struct PlotScript {
    std::vector<std::string> Header;              // labels and ranges, without line ends
    std::vector<std::vector<std::string>> Frames;  // per image: location labels and the plot
    std::string Data;                             // CR LF line ends
    // Largest and smallest finite value drawn (or, animating, of the whole series), with 0 in
    // between: the y range reaches from the one to the other.
    double Maximum = 0.0;
    double Minimum = 0.0;
    size_t FiniteValues = 0;
    wxString ImageFolder;
    int Width = 0, Height = 0;
    // The graph's title, or what it shows when it has none: the name of a saved document.
    wxString Title;

    int FrameCount() const { return static_cast<int>(Frames.size()); }
    // Why there is nothing to draw ("All values are zero."); empty when there is.
    wxString Problem() const;
    // The script that draws every frame as PNG into the work folder; lines end in CR LF.
    std::string Text() const;
    // The same script with another terminal line, e.g. TerminalLine(ImageKind::Svg).
    std::string Text(const std::string& terminalLine) const;
    std::string TerminalLine(ImageKind kind) const;
    // A script that draws frame `frame` alone as Encapsulated PostScript into `path`.
    std::string EpsText(int frame, const wxString& path) const;
};

// The curves of a request: list entries, ascending.
std::vector<int> Curves(const PlotRequest& request);

// Builds the script and data file for `request` on `values`. Throws wxUnitsException when a usage
// location's distance cannot be converted to metres.
PlotScript BuildPlotScript(ModelData& project, const DisplayedValues& values,
                           const PlotRequest& request, const PlotFolder& folder);

// `text` as a gnuplot single-quoted string: quotes doubled, line breaks and other control
// characters turned into blanks.
std::string GnuplotQuoted(const wxString& text);
