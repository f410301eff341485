/*
 * Carries out the "plot" subcommand. It checks the options, chooses the curves, builds a gnuplot
 * script and its data in a private work folder, runs gnuplot, and delivers a single image, a GIF
 * or MP4 joined from the frames, or a folder of copied frames. The steps run in that order.
 * ChooseCurves and the selection fill the PlotRequest that BuildPlotScript reads, and Images
 * checks each frame gnuplot drew before anything reaches --out. Mistakes in what was asked throw
 * status 2 before any program runs; a failing program or write throws status 1.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <wx/filename.h>

#include "data/AtomicFile.h"
#include "results/cli/CommandLine.h"
#include "results/cli/OutputFile.h"
#include "results/cli/ResultsSource.h"
#include "results/cli/SelectionOptions.h"
#include "results/cli/Subcommands.h"
#include "results/cli/WorkFolder.h"
#include "results/core/PlotScript.h"

namespace {

const char* const kUsage =
    "Usage: rivoresults plot RESULTS.ac2 --constituent NAME [--medium water|sediment]\n"
    "           [--basis total|dissolved] [--units mg/L|mg/kg]\n"
    "           (--at-time T ... | --at-distance D ... | --animate [--x-axis distance|time])\n"
    "           [--title TEXT] [--width 400..800] [--height 300..600]\n"
    "           [--format png|svg|pdf | --format gif|mp4|frames] --out PATH [--project FILE.st1]\n"
    "\n"
    "Draws the editor's plot of a results file through gnuplot, with anti-aliased terminals.\n"
    "\n"
    "  --constituent, --medium, --basis, --units, --project   as for \"rivoresults table\"\n"
    "  --at-time T          a curve of concentration against distance at the stored time T;\n"
    "                       repeat for more curves\n"
    "  --at-distance D      a curve of concentration against time at the node at distance D;\n"
    "                       repeat for more curves\n"
    "  --animate            one frame per stored time (or node, with --x-axis time) but the last,\n"
    "                       all on the y range of the whole series\n"
    "  --x-axis A           distance (default) or time, for --animate\n"
    "  --title TEXT         the title above the graph\n"
    "  --width N, --height N   image size in pixels (default 600 x 480); a PDF page is as many\n"
    "                       hundredths of an inch\n"
    "  --format F           png (default), svg or pdf; animated: gif (default), mp4, or frames\n"
    "                       (a folder of PNG images frame000.png, frame001.png, ...)\n"
    "  --out PATH           the image, movie or frames folder to write\n"
    "  --keep-work          keep the private work folder (gnuplot's script, its data file and\n"
    "                       the images) and name it on the error output\n"
    "\n"
    "Needs gnuplot; GIF needs ImageMagick's convert, MP4 needs ffmpeg. Work files go to a private\n"
    "temporary folder, so any number of plots may run at once.\n"
    "\n"
    "Exit status: 0 done, 2 a name, option or file that does not fit (also when all values are\n"
    "zero), 1 a program that failed or a file that could not be written.\n";

constexpr int kFrameDelayHundredths = 10;  // the editor's animation speed: 100 ms a frame

// Reads an optional whole number of pixels within low to high. Without the option it gives the
// fallback; "550.0" is taken as 550, while 600.5 or 900 for --width throws.
int Dimension(const CommandLine& line, const std::string& name, int fallback, int low, int high)
{
    const auto value = line.Number(name);
    if (!value)
        return fallback;
    if (*value != static_cast<int>(*value) || *value < low || *value > high)
        throw CommandError(kAskedWrong, "--" + name + " is a whole number of pixels from " + std::to_string(low) +
                                            " to " + std::to_string(high) + ", not " + line.Value(name, ""));
    return static_cast<int>(*value);
}

// The list entries of the curves asked for, and which axis they imply.
void ChooseCurves(const CommandLine& line, const ModelResults& results, PlotRequest& request)
{
    // Both calls throw when a value is not a number.
    const std::vector<double> times = line.Numbers("at-time");
    const std::vector<double> distances = line.Numbers("at-distance");
    const bool animate = line.Has("animate");
    if (animate && (!times.empty() || !distances.empty()))
        throw CommandError(kAskedWrong, "--animate draws every entry: it takes no --at-time or --at-distance");
    if (!times.empty() && !distances.empty())
        throw CommandError(kAskedWrong, "give curves at times (--at-time) or at distances (--at-distance), not both");
    if (!animate && times.empty() && distances.empty())
        throw CommandError(kAskedWrong, "choose curves with --at-time or --at-distance, or use --animate");
    // The default axis follows the curves: time when distances were given, otherwise distance. An
    // explicit --x-axis must agree with them.
    const std::string axis = line.Choice("x-axis", {"distance", "time"}, distances.empty() ? "distance" : "time");
    request.TimeAxis = axis == "time";
    // For example --at-time 5 with --x-axis time throws, since curves at times run along distance.
    if ((request.TimeAxis && !times.empty()) || (!request.TimeAxis && !distances.empty()))
        throw CommandError(kAskedWrong, "--x-axis " + axis + " does not fit curves at " +
                                            (times.empty() ? "distances" : "times"));
    request.Animate = animate;
    // Curves are picked from the node distances on a time axis, or from the stored times on a
    // distance axis. ListCount is the size of that list.
    const std::vector<double> entries = request.TimeAxis ? NodeDistances(results) : results.Times;
    request.ListCount = static_cast<int>(entries.size());
    for (const double wanted : request.TimeAxis ? distances : times) {
        wxString problem;
        // FindEntry gives the index of the wanted value in the list; when it finds none, its
        // problem text becomes the error message.
        const auto entry = FindEntry(entries, wanted, request.TimeAxis ? "distance" : "time",
                                     request.TimeAxis ? results.LengthUnits : results.TimeUnits, problem);
        if (!entry)
            throw CommandError(kAskedWrong, problem.utf8_string());
        request.Selection.push_back(static_cast<int>(*entry));
    }
    // With one frame per entry but the last, fewer than two entries would leave no frame.
    if (animate && request.ListCount < 2)
        throw CommandError(kAskedWrong, "an animation needs at least two entries; the results have " +
                                            std::to_string(request.ListCount));
}

void WriteWorkFile(const wxString& path, const std::string& text)
{
    wxString error;
    if (!WriteFileAtomically(path, text, &error))
        throw CommandError(kSystemFailed, "cannot write a work file: " + error.utf8_string());
}

void RequireRun(const ProgramRun& run, const std::string& program)
{
    if (run.ExitStatus != 0)
        throw CommandError(kSystemFailed, program + " failed (status " + std::to_string(run.ExitStatus) +
                                              "): " + run.Errors);
}

// Each frame image must exist and hold bytes. On an error, file_size returns a nonzero value, so
// the error code is checked separately.
std::vector<std::string> Images(const PlotFolder& folder, int frames)
{
    std::vector<std::string> images;
    for (int frame = 0; frame < frames; ++frame) {
        const std::string image = folder.Image(frame).utf8_string();
        std::error_code error;
        if (std::filesystem::file_size(image, error) == 0 || error)
            throw CommandError(kSystemFailed, "gnuplot drew no image " + image);
        images.push_back(image);
    }
    return images;
}

// Joins the frames into a movie or GIF through a file beside `out`, renamed over it when done.
void JoinFrames(const std::string& format, const PlotFolder& folder, const std::vector<std::string>& images,
                const std::string& out, const WorkFolder& work)
{
    AtomicFile target(wxString::FromUTF8(out));
    if (target.TemporaryPath().empty())
        throw CommandError(kSystemFailed, "cannot write " + out + ": " + target.Error().utf8_string());
    const std::string temporary = target.TemporaryPath().utf8_string();
    if (format == "gif") {
        // convert's -delay counts hundredths of a second, and -loop 0 repeats the GIF without end.
        std::vector<std::string> arguments{"-delay", std::to_string(kFrameDelayHundredths), "-loop", "0"};
        arguments.insert(arguments.end(), images.begin(), images.end());
        // The "gif:" prefix makes ImageMagick write a GIF whatever the temporary file's name ends
        // in.
        arguments.push_back("gif:" + temporary);
        RequireRun(RunProgram("convert", arguments, work.Path()), "convert");
    } else {
        // ffmpeg reads the frames from the work folder through this numbered pattern, not from the
        // checked list of images.
        const std::string pattern = (folder.Folder + "/brelgnuplotib%03d.png").utf8_string();
        // A frame rate of 100 / 10 = 10 frames a second matches the GIF's delay. The pad filter
        // rounds width and height up to even numbers, which libx264 with yuv420p needs. "-f mp4"
        // sets the format whatever the temporary name.
        RequireRun(RunProgram("ffmpeg", {"-y", "-loglevel", "error", "-framerate", std::to_string(100 / kFrameDelayHundredths),
                                         "-i", pattern, "-vf", "pad=ceil(iw/2)*2:ceil(ih/2)*2", "-c:v", "libx264",
                                         "-pix_fmt", "yuv420p", "-f", "mp4", temporary},
                              work.Path()),
                   "ffmpeg");
    }
    if (!target.Commit())
        throw CommandError(kSystemFailed, "cannot write " + out + ": " + target.Error().utf8_string());
}

// Frame 0 becomes frame000.png, and so on. create_directories also succeeds when the folder
// already exists, and each copy goes through CopyFileWhole.
void WriteFrames(const std::vector<std::string>& images, const std::string& out)
{
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error)
        throw CommandError(kSystemFailed, "cannot make the folder " + out + ": " + error.message());
    for (size_t frame = 0; frame < images.size(); ++frame)
        CopyFileWhole(images[frame], out + "/" + wxString::Format("frame%03zu.png", frame).utf8_string());
}

}  // namespace

int RunPlotCommand(const std::vector<std::string>& words)
{
    if (AnswerHelp(words, kUsage))
        return 0;
    // The shared selection options plus the plot's own. --at-time and --at-distance repeat, and
    // --animate and --keep-work are flags.
    std::vector<OptionSpec> known = SelectionOptionSpecs();
    known.insert(known.end(), {{"at-time", true, true}, {"at-distance", true, true}, {"animate", false},
                               {"x-axis"}, {"title"}, {"width"}, {"height"}, {"format"}, {"out"},
                               {"keep-work", false}});
    const CommandLine line(words, known);
    RequirePositionals(line, 1, "one results file");
    // --out is checked before the results file is read, so a missing target fails at once.
    const auto out = line.Value("out");
    if (!out || out->empty())
        throw CommandError(kAskedWrong, "--out is needed: the image, movie or frames folder to write");
    const bool animate = line.Has("animate");
    // The allowed formats depend on --animate, so --format png together with --animate throws.
    const std::string format = animate ? line.Choice("format", {"gif", "mp4", "frames"}, "gif")
                                       : line.Choice("format", {"png", "svg", "pdf"}, "png");
    ResultsSource source = ReadResultsSource(line);
    ModelData& project = *source.Project;
    const ResolvedSelection selection = SelectionFromOptions(line, project.Results);

    PlotRequest request;
    request.Values = selection.Values;
    request.ConstituentText = selection.ConstituentText;
    request.UnitsText = selection.UnitsText;
    request.Title = wxString::FromUTF8(line.Value("title", ""));
    request.Width = Dimension(line, "width", 600, 400, 800);
    request.Height = Dimension(line, "height", 480, 300, 600);
    ChooseCurves(line, project.Results, request);

    // A problem with the displayed values, such as all of them being zero, is refused as status 2
    // before any work folder is made.
    const DisplayedValues values(project, request.Values);
    if (!values.Problem().empty())
        throw CommandError(kAskedWrong, values.Problem().utf8_string());
    WorkFolder work;
    if (line.Has("keep-work")) {
        // Kept work is named on the error output so the script and images can be inspected.
        work.Keep();
        std::cerr << "rivoresults plot: work files kept in " << work.Path() << "\n";
    }
    const PlotFolder folder(wxString::FromUTF8(work.Path()));
    const PlotScript script = BuildPlotScript(project, values, request, folder);
    // No frames means the series ends before the curves that were asked for.
    if (script.FrameCount() == 0)
        throw CommandError(kAskedWrong, "the values of " + selection.ConstituentText.utf8_string() +
                                            " end before the curves asked for");
    if (const wxString problem = script.Problem(); !problem.empty())
        throw CommandError(kAskedWrong, "no plot: " + problem.utf8_string());
    // gif, mp4 and frames are neither svg nor pdf, so animations are drawn as PNG frames for
    // joining or copying.
    const ImageKind kind = format == "svg" ? ImageKind::Svg : format == "pdf" ? ImageKind::PdfCairo : ImageKind::PngCairo;
    // The data file is written before the script, and gnuplot reads both from the work folder.
    WriteWorkFile(folder.Data(), script.Data);
    WriteWorkFile(folder.Script(), script.Text(script.TerminalLine(kind)));
    RequireRun(RunProgram("gnuplot", {folder.Script().utf8_string()}, work.Path()), "gnuplot");
    const std::vector<std::string> images = Images(folder, script.FrameCount());
    if (format == "frames")
        WriteFrames(images, *out);
    else if (format == "gif" || format == "mp4")
        JoinFrames(format, folder, images, *out, work);
    else
        CopyFileWhole(images.front(), *out);
    return 0;
}
