/*
 * Turns the displayed values of a selection into a gnuplot script and its data file. ScriptBuilder
 * first drops curves that lie outside what the series hold and writes each remaining curve's key
 * value. Build then fills the header with labels and ranges, and the frames: one per curve when
 * animating, otherwise a single frame holding every curve. It writes the data file last, one row
 * per point with one column per curve. PlotScript then joins the header, a terminal line and the
 * per-frame output commands into script text, either every frame as images or one frame as EPS.
 * Names and labels enter the script through GnuplotQuoted.
 */
#include "results/core/PlotScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/ModelData.h"
#include "results/core/ConcentrationLabel.h"
#include "results/core/DistinctNumbers.h"

namespace {

// snprintf cuts off any output longer than the 64-byte buffer.
std::string Printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

class ScriptBuilder {
public:
    ScriptBuilder(ModelData& project, const DisplayedValues& values, const PlotRequest& request,
                  const PlotFolder& folder)
        : project_(project), results_(project.Results), values_(values), request_(request),
          folder_(folder), curves_(Curves(request))
    {
        // An entry beyond what every series in use holds has nothing to draw.
        const size_t entries = request_.TimeAxis ? values_.Columns() : values_.Rows();
        // On the time axis a curve is a node (a column), otherwise a stored time (a row). With 10
        // rows on the distance axis, entry 12 and entry -1 are both dropped, so At and CurveValues
        // only index entries that exist.
        std::erase_if(curves_, [entries](int entry) { return entry < 0 || static_cast<size_t>(entry) >= entries; });
        // This runs after the filter, so curveValues_[c] describes curves_[c].
        curveValues_ = DistinctNumbers(CurveValues());
    }

    PlotScript Build()
    {
        script_.ImageFolder = folder_.Folder;
        script_.Width = request_.Width;
        script_.Height = request_.Height;
        Labels();
        // Range must run before the yrange line, since it sets Minimum and Maximum. Both start at
        // 0, so values 2 to 8 give yrange[0:8.4] and values -4 to 3 give [-4.2:3.15].
        Range();
        Line("set yrange[" + Printed("%G", script_.Minimum * 1.05) + ":" +
             Printed("%G", script_.Maximum * 1.05) + "]");
        Line("set xrange[0:" + Printed("%f", XRangeEnd()) + "]");
        if (request_.Animate) {
            // Each curve gets a frame of its own: location labels, then a plot of that curve
            // alone. FrameCount therefore equals the number of curves.
            for (size_t c = 0; c < curves_.size(); ++c)
                script_.Frames.push_back(LocationLabels()), script_.Frames.back().push_back("plot " + Curve(c));
        } else if (!curves_.empty()) {
            // With no curves left, no frame is made and the script draws nothing.
            std::string plot = "plot ";
            for (size_t c = 0; c < curves_.size(); ++c)
                plot += (c ? ", " : "") + Curve(c);
            script_.Frames.push_back(LocationLabels());
            script_.Frames.back().push_back(plot);
        }
        Data();
        return std::move(script_);
    }

private:
    void Line(const std::string& line) { script_.Header.push_back(line); }

    void Labels()
    {
        const ConcentrationLabel label =
            LabelOf(request_.Values, request_.ConstituentText, request_.UnitsText);
        // At small heights the label is split in two. gnuplot joins the quoted parts with its '.'
        // operator around a double-quoted "\n", which gives a line break.
        if (request_.Height <= 500)
            Line("set ylabel " + GnuplotQuoted(label.Subject) + ".\"\\n\"." + GnuplotQuoted(label.Where));
        else
            Line("set ylabel " + GnuplotQuoted(label.Text()));
        // script_.Title falls back to the label text, but the title line of the graph uses the
        // request's title as given, which may be empty.
        script_.Title = request_.Title.empty() ? label.Text() : request_.Title;
        Line("set xlabel " + GnuplotQuoted(request_.TimeAxis ? "Time (" + results_.TimeUnits + ")"
                                                             : "Distance (" + results_.LengthUnits + ")"));
        Line("set grid");
        // Below the graph the key hides no curve, however many there are.
        Line("set key below");
        Line("set title " + GnuplotQuoted(request_.Title));
    }

    // Animating, every frame gets the range of the whole series, so that the axes stand still.
    void Range()
    {
        const auto take = [this](double value) {
            // NaN and infinite values neither widen the range nor count, so FiniteValues stays 0
            // when no value is finite, and Problem reports that.
            if (!std::isfinite(value))
                return;
            ++script_.FiniteValues;
            script_.Maximum = std::max(script_.Maximum, value);
            script_.Minimum = std::min(script_.Minimum, value);
        };
        if (request_.Animate) {
            // Animating scans every row and column of the series. A single plot scans only the
            // chosen curves' points.
            for (size_t t = 0; t < values_.Rows(); ++t)
                for (size_t i = 0; i < values_.Columns(); ++i)
                    take(values_.Value(t, i));
            return;
        }
        for (const int curve : curves_)
            for (size_t k = 0; k < PointCount(); ++k)
                take(At(curve, k));
    }

    // The curves run over nodes (distance axis) or stored times (time axis).
    size_t PointCount() const { return request_.TimeAxis ? values_.Rows() : values_.Columns(); }
    double At(int curve, size_t point) const
    {
        // On the time axis the curve is the node and the point is the row; on the distance axis
        // the curve is the row and the point is the node.
        const size_t entry = static_cast<size_t>(curve);
        return request_.TimeAxis ? values_.Value(point, entry) : values_.Value(entry, point);
    }

    // The time axis ends at the last stored time, which may lie past the total time.
    double XRangeEnd() const
    {
        if (request_.TimeAxis)
            return results_.Times.empty() ? results_.TotalTime
                                          : std::max(results_.TotalTime, results_.Times.back());
        // For example, 11 nodes of 50 length units end the axis at 10 * 50 + 100 = 600.
        return (results_.NodeCount - 1) * results_.SegmentLength + 100;
    }

    std::vector<std::string> LocationLabels()
    {
        std::vector<std::string> lines;
        // On a time axis the x values are times, so locations along the river have no place to be
        // drawn.
        if (request_.TimeAxis)
            return lines;
        // Integer division scales offsets and font size with the image. At 800x600 this gives
        // offset 0,4 and font 10; at 600x480 it gives -2,5 and font 9.
        const int xOffset = request_.Width * 6 / 800 - 6;
        const int yOffset = 8 - request_.Height * 4 / 600;
        const int fontSize = request_.Height * 4 / 600 + 6;
        int number = 1;
        // Each usage location becomes a label numbered from 1 within the frame, placed at its
        // downstream distance in metres at y = 0. Convert may throw wxUnitsException.
        for (const auto& location : project_.UsageLocations) {
            const double metres = project_.Converter.Convert(location->DownstreamDistance,
                                                              location->DistanceUnits, "m");
            lines.push_back(wxString::Format("set label %i ", number++).utf8_string() +
                 GnuplotQuoted(location->LocationName) + " at " + Printed("%f", metres) +
                 wxString::Format(", 0 left rotate by 90 back point linetype -1 pointtype 1 "
                                  "pointsize 2 offset %i,%i tc lt 3 font 'Arial,%i'",
                                  xOffset, yOffset, fontSize)
                     .utf8_string());
        }
        return lines;
    }

    // The time or node distance of each curve: every frame of an animation is one curve.
    std::vector<double> CurveValues() const
    {
        std::vector<double> values;
        for (const int curve : curves_) {
            const size_t entry = static_cast<size_t>(curve);
            // On the time axis each curve is a node, so its key value is the node's distance;
            // otherwise it is the stored time of that row.
            values.push_back(request_.TimeAxis ? NodeDistance(entry, results_.SegmentLength) : results_.Times[entry]);
        }
        return values;
    }

    std::string Curve(size_t c) const
    {
        // The title reads, for example, "Time = 1.5 day", using the fewest decimals that
        // DistinctNumbers found.
        const wxString title = wxString::Format(request_.TimeAxis ? "Distance = %s %s" : "Time = %s %s",
                                                curveValues_[c],
                                                request_.TimeAxis ? results_.LengthUnits : results_.TimeUnits);
        // Column 1 of the data file holds x, and Data writes the curves in curves_ order, so curve
        // c is column c + 2.
        return GnuplotQuoted(folder_.Data()) + wxString::Format(" using 1:%i title ", static_cast<int>(c) + 2).utf8_string() +
               GnuplotQuoted(title) + " with lines";
    }

    void Data()
    {
        for (size_t k = 0; k < PointCount(); ++k) {
            // The x value of each row is the stored time on the time axis, otherwise the node's
            // distance.
            const double x = request_.TimeAxis ? results_.Times[k] : NodeDistance(k, results_.SegmentLength);
            script_.Data += Printed("%f", x);
            for (const int curve : curves_)
                script_.Data += " " + Printed("%G", At(curve, k));
            script_.Data += "\r\n";
        }
    }

    ModelData& project_;
    const ModelResults& results_;
    const DisplayedValues& values_;
    const PlotRequest& request_;
    const PlotFolder& folder_;
    std::vector<int> curves_;
    std::vector<std::string> curveValues_;  // as the key shows them
    PlotScript script_;
};

}  // namespace

// %03i pads to three digits, so frame 7 gives brelgnuplotib007.png.
wxString PlotFolder::Image(int frame) const
{
    return Folder + wxString::Format("/brelgnuplotib%03i.png", frame);
}

namespace {

void Append(std::string& text, const std::string& line)
{
    text += line + "\r\n";
}

void Append(std::string& text, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        Append(text, line);
}

}  // namespace

wxString PlotScript::Problem() const
{
    if (FiniteValues == 0)
        return "No value of the selection is a finite number.";
    // Maximum and Minimum start at 0 and only widen, so both still being 0 means every finite
    // value was 0.
    if (Maximum == 0.0 && Minimum == 0.0)
        return "All values are zero.";
    return wxString();
}

std::string PlotScript::TerminalLine(ImageKind kind) const
{
    // Png leaves the switch and uses the final return, as does any value outside the enum.
    switch (kind) {
    case ImageKind::Png:
        break;
    case ImageKind::PngCairo:
        return wxString::Format("set term pngcairo size %i,%i noenhanced", Width, Height).utf8_string();
    case ImageKind::Svg:
        return wxString::Format("set term svg size %i,%i noenhanced", Width, Height).utf8_string();
    case ImageKind::PdfCairo:
        // As many hundredths of an inch as the editor's image has pixels.
        return "set term pdfcairo noenhanced size " + Printed("%g", Width / 100.0) + "in," +
               Printed("%g", Height / 100.0) + "in";
    }
    return wxString::Format("set term png size %i,%i noenhanced", Width, Height).utf8_string();
}

std::string PlotScript::Text() const
{
    return Text(TerminalLine(ImageKind::Png));
}

std::string PlotScript::Text(const std::string& terminalLine) const
{
    std::string text;
    Append(text, Header);
    Append(text, terminalLine);
    const PlotFolder folder(ImageFolder);
    // Each frame opens its own image file before its lines, so frame k is written to Image(k).
    for (int frame = 0; frame < FrameCount(); ++frame) {
        Append(text, "set out " + GnuplotQuoted(folder.Image(frame)));
        Append(text, Frames[static_cast<size_t>(frame)]);
    }
    // Closing the last image lets gnuplot's exit say that every image is complete.
    Append(text, "unset output");
    Append(text, "set border 1");
    return text;
}

std::string PlotScript::EpsText(int frame, const wxString& path) const
{
    std::string text;
    Append(text, Header);
    // The page is as many hundredths of an inch as the image is pixels.
    Append(text, "set term postscript eps color noenhanced size " + Printed("%g", Width / 100.0) +
                     "in," + Printed("%g", Height / 100.0) + "in");
    Append(text, "set out " + GnuplotQuoted(path));
    // frame is not range-checked here, so it must lie from 0 up to FrameCount().
    Append(text, Frames[static_cast<size_t>(frame)]);
    Append(text, "unset output");
    return text;
}

std::vector<int> Curves(const PlotRequest& request)
{
    std::vector<int> curves;
    if (request.Animate) {
        // The last list entry gets no frame. A ListCount of 5 gives curves 0 to 3, and 1 or less
        // gives none.
        for (int entry = 0; entry + 1 < request.ListCount; ++entry)
            curves.push_back(entry);
        return curves;
    }
    // When not animating, the request's selection is copied and sorted; duplicates are kept.
    curves = request.Selection;
    std::sort(curves.begin(), curves.end());
    return curves;
}

std::string GnuplotQuoted(const wxString& text)
{
    std::string quoted = "'";
    // These are UTF-8 bytes. Where char is signed, bytes of 0x80 and above are negative, so the c
    // >= 0 test lets multibyte characters through intact. For example, it's becomes 'it''s'.
    for (const char c : text.utf8_string()) {
        if (c == '\'')
            quoted += "''";
        else if ((c >= 0 && c < ' ') || c == 0x7f)
            quoted += ' ';
        else
            quoted += c;
    }
    return quoted + "'";
}

PlotScript BuildPlotScript(ModelData& project, const DisplayedValues& values,
                           const PlotRequest& request, const PlotFolder& folder)
{
    // The builder is a temporary, so Build moves its script out instead of copying it.
    return ScriptBuilder(project, values, request, folder).Build();
}
