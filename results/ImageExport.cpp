#include "results/ImageExport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "data/AtomicFile.h"
#include "results/ChildProgram.h"
#include "results/core/PlotScript.h"
#include "results/core/PostScriptTitle.h"

namespace {

// The types the save dialog offers, in its order: each entry's label and the extension it saves.
// The movie comes last, offered for animations only, so an entry's index is the same either way.
struct ImageType {
    const char* Label;
    const char* Extension;
    bool AnimationOnly;
};

const ImageType kImageTypes[] = {
    {"Windows Bitmap", ".bmp", false},
    {"Adobe Encapsulated PostScript", ".eps", false},
    {"CompuServe Graphics Interchange Format", ".gif", false},
    {"Joint Photographic Experts Group", ".jpg", false},
    {"Portable Network Graphics", ".png", false},
    {"Tagged Image File Format", ".tif", false},
    {"Moving Pictures Experts Group", ".mpg", true},
};

// Frames the image converter has read and written, from the lines of its "-monitor" output.
int FramesDone(const std::string& monitor)
{
    size_t count = 0;
    for (const char* stage : {"load image[", "Save/Image"}) {
        for (size_t at = monitor.find(stage); at != std::string::npos; at = monitor.find(stage, at + 1)) {
            const size_t end = monitor.find_first_of("\r\n", at);
            if (end != std::string::npos && monitor.compare(end - 13, 13, "100% complete") == 0)
                ++count;
        }
    }
    return static_cast<int>(count / 2);
}

// A private folder for the output of the image converter or gnuplot, under a name in which the
// converter finds nothing to expand: it reads "%d" and its kin in an output name as a frame
// number, and would write other files (or one movie per frame) instead of the one chosen. The
// program writes there; the file is then copied into the save's temporary file. The folder goes
// with everything in it.
class ConverterFolder {
public:
    ConverterFolder()
    {
        std::string pattern = "/tmp/rivo-image-XXXXXX";
        if (mkdtemp(pattern.data()))
            folder_ = wxString::FromUTF8(pattern);
    }
    ~ConverterFolder()
    {
        if (folder_.empty())
            return;
        wxArrayString files;
        wxDir::GetAllFiles(folder_, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        for (const wxString& file : files)
            wxRemoveFile(file);
        wxRmdir(folder_);
    }
    ConverterFolder(const ConverterFolder&) = delete;
    ConverterFolder& operator=(const ConverterFolder&) = delete;

    bool Usable() const { return !folder_.empty(); }
    wxString Output(const wxString& extension) const { return folder_ + "/image" + extension; }

private:
    wxString folder_;
};

// Appends the file at `from` to the stream; false when it cannot be read or written whole.
bool CopyInto(const wxString& from, std::FILE* to)
{
    std::ifstream in(from.fn_str().data(), std::ios::binary);
    char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof buffer);
        const size_t got = static_cast<size_t>(in.gcount());
        if (got > 0 && std::fwrite(buffer, 1, got, to) != got)
            return false;
    }
    return in.eof();
}

}  // namespace

wxString FilterExtension(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kImageTypes)) ? kImageTypes[index].Extension : "";
}

wxString ImageFilter(bool animate)
{
    wxString filter;
    for (const ImageType& type : kImageTypes) {
        if (type.AnimationOnly && !animate)
            continue;
        filter += wxString::Format("%s%s (*%s)|*%s", filter.empty() ? "" : "|", type.Label, type.Extension,
                                   type.Extension);
    }
    return filter;
}

ImageExport::ImageExport(const PlotScript& script, int intervalMilliseconds)
    : script_(script), interval_(intervalMilliseconds)
{
}

bool ImageExport::Save(int frame, const wxString& path, const Progress& progress)
{
    error_.clear();
    cancelled_ = false;
    const PlotFolder folder(script_.ImageFolder);
    const wxString extension = path.length() >= 4 ? path.Right(4) : wxString();
    if (extension == ".png") {
        std::ifstream image(folder.Image(frame).fn_str().data(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(image)), std::istreambuf_iterator<char>());
        if (!image || bytes.empty()) {
            error_ = folder.Image(frame) + ": the image could not be read";
            return false;
        }
        return WriteFileAtomically(path, bytes, &error_);
    }
    const ConverterFolder converted;
    if (!converted.Usable()) {
        error_ = "No temporary folder for the image converter could be created.";
        return false;
    }
    const wxString image = converted.Output(extension);
    if (extension == ".eps")
        return SaveEps(frame, image, path, progress);

    AtomicFile output(path);
    if (output.TemporaryPath().empty()) {
        error_ = output.Error();
        return false;
    }
    std::vector<wxString> arguments;
    if (extension == ".mpg") {
        arguments = {"-monitor", "-delay", wxString::Format("%i", interval_ / 10), "-quality", "95"};
        for (int j = 0; j < script_.FrameCount(); ++j)
            arguments.push_back(folder.Image(j));
    } else {
        arguments.push_back(folder.Image(frame));
    }
    arguments.push_back(image);
    if (!RunProgram("convert", arguments, std::string(), image, progress))
        return false;
    if (!output.Stream() || !CopyInto(image, output.Stream())) {
        error_ = output.Error().empty() ? output.Target() + ": the image could not be written" : output.Error();
        return false;
    }
    if (!output.Commit()) {
        error_ = output.Error();
        return false;
    }
    return true;
}

// gnuplot draws the frame again; the document is then named after the graph, not after the
// temporary file gnuplot wrote.
bool ImageExport::SaveEps(int frame, const wxString& drawn, const wxString& path, const Progress& progress)
{
    if (!RunProgram("gnuplot", {}, script_.EpsText(frame, drawn), drawn, progress))
        return false;
    std::ifstream in(drawn.fn_str().data(), std::ios::binary);
    const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        error_ = drawn + ": the image could not be read";
        return false;
    }
    return WriteFileAtomically(path, WithPostScriptTitle(document, script_.Title), &error_);
}

bool ImageExport::RunProgram(const wxString& program, const std::vector<wxString>& arguments,
                             const std::string& input, const wxString& output, const Progress& progress)
{
    ChildProgram child;
    if (!child.Start(program, arguments, input)) {
        error_ = wxString::Format("Execution of '%s' failed.", program);
        return false;
    }
    while (!child.Ended()) {
        child.ReadErrors();
        if (progress && !progress(FramesDone(child.ErrorText()))) {
            child.Stop();
            cancelled_ = true;
            return false;
        }
        wxTheApp->Yield(true);
        wxMilliSleep(20);
    }
    if (child.ExitCode() != 0 || !wxFileName::FileExists(output) || wxFileName::GetSize(output) == 0) {
        const std::string& text = child.ErrorText();
        error_ = wxString::Format("%s could not write %s.\n%s", program, output,
                                  wxString::FromUTF8(text.substr(text.size() > 600 ? text.size() - 600 : 0)).Trim());
        return false;
    }
    return true;
}
