// rivomdl: runs one project. With a display it hands the run to the progress window program;
// without one (no DISPLAY and no WAYLAND_DISPLAY, as on a server or in a batch job) it runs in
// batch mode itself, with the class library's base alone: the window system is never loaded.
#include <wx/app.h>

#include "data/InfoOptions.h"
#include "data/ProgramVersion.h"
#include "model/BatchApp.h"
#include "model/ModelUsage.h"
#include "model/ProcessSetup.h"
#include "model/WindowProgram.h"

int main(int argc, char** argv)
{
    if (const auto status = AnswerInfoOption(argc, argv, {"rivomdl", kProgramVersion, kModelUsage}))
        return *status;
    if (DisplayNamed())
        StartWindowProgram(argv);
    PrepareModelProcess();
    wxApp::SetInstance(new wxBatchModelApp);
    return wxEntry(argc, argv);
}
