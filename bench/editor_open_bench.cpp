// Opening a project with many usage locations in the editor's main window, as File -> Open does.
// Run under a display:  xvfb-run -a editor_open_bench [counts...]   (default: 10000 60000)
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include "bench/BenchProject.h"
#include "bench/Timing.h"
#include "data/ModelData.h"
#include "data/ProgramFolder.h"
#include "editor/EditorState.h"
#include "editor/FileCommands.h"
#include "editor/wxMainFrame.h"

namespace {

class BenchApp : public wxApp {
public:
    // No window is made at startup; main builds the frame itself.
    bool OnInit() override { return true; }
};

// The bench project with `count` usage locations 10 m apart.
wxString WriteProjectWithLocations(int count, const wxString& folder)
{
    auto project = MakeBenchProject(BenchProjectShape{});
    project->UsageLocations.clear();
    for (int i = 1; i <= count; ++i) {
        auto location = std::make_unique<UsageLocation>();
        location->LocationName = wxString::Format("Location %i", i);
        // Location i sits at 10·i m, so 10000 locations run from 10 m to 100 km.
        location->DownstreamDistance = 10.0 * i;
        project->UsageLocations.push_back(std::move(location));
    }
    const wxString path = wxFileName(folder, wxString::Format("locations-%i.st1", count)).GetFullPath();
    // Exits with status 1 and no message when the file cannot be written.
    if (!project->WriteProjectFile(path))
        std::exit(1);
    return path;
}

void Settle()
{
    // Handling queued events and then idle work makes the timed open include work that runs after
    // OpenProject returns.
    while (wxTheApp->Pending())
        wxTheApp->Dispatch();
    wxTheApp->ProcessIdle();
}

}  // namespace

int main(int argc, char** argv)
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    std::vector<int> counts;
    // atoi turns a non-numeric argument into 0.
    for (int i = 1; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {10000, 60000};
    wxApp::SetInstance(new BenchApp);
    // Only the program name is passed to wx, so it never sees the counts.
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxLog::SetActiveTarget(new wxLogStderr);
    wxEventLoop loop;
    wxEventLoopBase::SetActive(&loop);
    // CreateTempFileName makes a uniquely named file, which is removed and replaced by a folder of
    // that name.
    const wxString folder = wxFileName::CreateTempFileName("rivo-open-bench");
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder);
    {
        EditorState state(ProgramFolder());
        auto* frame = new wxMainFrame(state, false);
        frame->Show();
        Settle();
        for (int count : counts) {
            const wxString path = WriteProjectWithLocations(count, folder);
            const double opening = SecondsOf([&] {
                // The timing covers the open and the settling that follows it.
                frame->Files().OpenProject(path, false, false);
                Settle();
            });
            std::printf("open a project of %6i usage locations: %7.2f s\n", count, opening);
            std::fflush(stdout);
            // Each project file is removed after it is opened, which leaves the folder empty for
            // Rmdir.
            wxRemoveFile(path);
        }
        // Settling after Destroy lets the frame's deferred deletion run while state is still
        // alive.
        frame->Destroy();
        Settle();
    }
    wxFileName::Rmdir(folder);
    wxEntryCleanup();
    return 0;
}
