/*
 * Draws a plot request into numbered images with gnuplot and shows them. GeneratePlot writes the
 * data and script files into the work folder, starts gnuplot with a load command on its input, and
 * polls the folder through WaitForImages, which counts finished images with CompleteImages and
 * reports the count to a progress dialog. WorkFiles clears the folder's plot files when the action
 * starts and again when it ends, so images left by an earlier plot are never counted and none
 * outlive the dialog.
 */
#include "results/PlotGenerator.h"

#include <wx/app.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/utils.h>

#include "data/AtomicFile.h"
#include "data/ModelData.h"
#include "data/ProgramFolder.h"
#include "results/ChildProgram.h"
#include "results/wxPlotDialog.h"

namespace {

const char* const kNotStarted = "The Gnuplot process could not be created to render the image data.";

// Removes the work files when the action ends, whichever way it ends.
class WorkFiles {
public:
    explicit WorkFiles(const wxString& folder) : folder_(folder) { RemovePlotFiles(folder_); }
    ~WorkFiles() { RemovePlotFiles(folder_); }

private:
    wxString folder_;
};

bool WriteWorkFile(const wxString& path, const std::string& text)
{
    wxString error;
    if (WriteFileAtomically(path, text, &error))
        return true;
    wxLogError("The plot's work file could not be written: %s", error);
    return false;
}

bool HasContent(const wxString& path)
{
    return wxFileName::FileExists(path) && wxFileName::GetSize(path) > 0;
}

// An image is complete once gnuplot has moved on to the next one or has ended.
int CompleteImages(const PlotFolder& folder, int frames, bool gnuplotEnded)
{
    // With frames 3, images 0 and 1 written and image 2 not yet there, the count is 1: image 1 may
    // still be being written until image 2 appears. Once gnuplot has ended, the last image needs
    // only content.
    int complete = 0;
    while (complete < frames && HasContent(folder.Image(complete)) &&
           (gnuplotEnded || wxFileName::FileExists(folder.Image(complete + 1))))
        ++complete;
    return complete;
}

// The end of a program's error output, where its reason is.
wxString LastLines(const std::string& text)
{
    constexpr size_t kShown = 600;
    const std::string tail = text.size() > kShown ? text.substr(text.size() - kShown) : text;
    return wxString::FromUTF8(tail).Trim();
}

enum class Wait { Ready, Cancelled, Failed };

Wait WaitForImages(ChildProgram& gnuplot, const PlotFolder& folder, int frames,
                   wxProgressDialog& progress)
{
    for (;;) {
        // Collects gnuplot's error output on each pass, so it is at hand for the failure message.
        gnuplot.ReadErrors();
        // Sampled before the files are counted, so images are treated as final only when gnuplot
        // had ended before they were looked at.
        const bool ended = gnuplot.Ended();
        const int complete = CompleteImages(folder, frames, ended);
        if (complete == frames)
            return Wait::Ready;
        // Gnuplot ended with images still missing or empty.
        if (ended)
            return Wait::Failed;
        if (!progress.Update(complete))
            return Wait::Cancelled;
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

}  // namespace

wxString PlotWorkFolder()
{
    const wxString folder = WritableFolder() + "/brelplot";
    wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    return folder;
}

void RemovePlotFiles(const wxString& folder)
{
    wxArrayString files;
    // Only files with the plot's prefix are removed; other files and any subfolders stay.
    wxDir::GetAllFiles(folder, &files, "brelgnuplotib*", wxDIR_FILES);
    for (const wxString& file : files)
        wxRemoveFile(file);
}

void GeneratePlot(wxWindow* form, ModelData& project, const PlotRequest& request,
                  const ResultsViewHooks& hooks)
{
    // Nothing to draw: no curves or an empty list returns without a message.
    if (Curves(request).empty() || request.ListCount == 0)
        return;
    DisplayedValues values(project, request.Values);
    if (!values.Problem().empty()) {
        wxLogError("%s", values.Problem());
        return;
    }
    const PlotFolder folder(PlotWorkFolder());
    const PlotScript script = BuildPlotScript(project, values, request, folder);
    if (script.FrameCount() == 0)
        return;
    if (const wxString problem = script.Problem(); !problem.empty()) {
        wxMessageBox(problem, "No Plot Available", wxOK | wxCENTRE, form);
        return;
    }
    // Created before the work files are written, so its destructor removes them on every return
    // below.
    WorkFiles workFiles(folder.Folder);
    if (!WriteWorkFile(folder.Data(), script.Data) || !WriteWorkFile(folder.Script(), script.Text()))
        return;

    wxProgressDialog progress("Model Results", "Generating graphics...", script.FrameCount(), form,
                              wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME |
                                  wxPD_REMAINING_TIME | wxPD_AUTO_HIDE);
    ChildProgram gnuplot;
    if (!gnuplot.Start("gnuplot", {}, "load " + GnuplotQuoted(folder.Script()) + "\n")) {
        wxLogError("%s", kNotStarted);
        return;
    }
    // On cancel gnuplot is stopped here, and WorkFiles, declared before gnuplot, is destroyed
    // after it, removing the partial images.
    switch (WaitForImages(gnuplot, folder, script.FrameCount(), progress)) {
    case Wait::Cancelled:
        gnuplot.Stop();
        return;
    case Wait::Failed:
        wxLogError("gnuplot could not draw the graph.\n%s", LastLines(gnuplot.ErrorText()));
        return;
    case Wait::Ready:
        break;
    }
    progress.Update(script.FrameCount());
    progress.Hide();
    wxPlotDialog dialog(form, folder, script, request, hooks);
    dialog.ShowFrame(0);
    dialog.ShowModal();
}
