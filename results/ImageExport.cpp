#include "results/ImageExport.h"

#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "data/AtomicFile.h"
#include "results/ChildProgram.h"
#include "results/core/PlotScript.h"

namespace {

const char* const kExtensions[] = {".bmp", ".eps", ".gif", ".jpg", ".png", ".tif", ".mpg"};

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

// A program that writes the file itself creates it with modes of its own.
void GiveUsualMode(const wxString& path)
{
    const mode_t mask = umask(0);
    umask(mask);
    chmod(path.fn_str(), 0666 & ~mask);
}

}  // namespace

wxString FilterExtension(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kExtensions)) ? kExtensions[index] : "";
}

wxString ImageFilter(bool animate)
{
    wxString filter = "Windows Bitmap (*.bmp)|*.bmp"
                      "|Adobe Encapsulated PostScript (*.eps)|*.eps"
                      "|CompuServe Graphics Interchange Format (*.gif)|*.gif"
                      "|Joint Photographic Experts Group (*.jpg)|*.jpg"
                      "|Portable Network Graphics (*.png)|*.png"
                      "|Tagged Image File Format (*.tif)|*.tif";
    if (animate)
        filter += "|Moving Pictures Experts Group (*.mpg)|*.mpg";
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
    AtomicFile output(path);
    if (output.TemporaryPath().empty()) {
        error_ = output.Error();
        return false;
    }
    bool written = false;
    if (extension == ".eps") {
        written = RunProgram("gnuplot", {}, script_.EpsText(frame, output.TemporaryPath()), output.TemporaryPath(), progress);
    } else if (extension == ".mpg") {
        std::vector<wxString> arguments = {"-monitor", "-delay", wxString::Format("%i", interval_ / 10),
                                           "-quality", "95"};
        for (int j = 0; j < script_.FrameCount(); ++j)
            arguments.push_back(folder.Image(j));
        arguments.push_back(output.TemporaryPath());
        written = RunProgram("convert", arguments, std::string(), output.TemporaryPath(), progress);
    } else {
        written = RunProgram("convert", {folder.Image(frame), output.TemporaryPath()}, std::string(),
                             output.TemporaryPath(), progress);
    }
    if (!written)
        return false;
    GiveUsualMode(output.TemporaryPath());
    if (!output.Commit()) {
        error_ = output.Error();
        return false;
    }
    return true;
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
