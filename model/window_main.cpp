// rivomdl-window: the run of rivomdl behind a progress window with a Cancel button, started by
// rivomdl when a display is named. When that display cannot be reached it runs the same way in
// batch mode. The choice is made before the window system library is initialised.
#include <wx/app.h>

#include "data/InfoOptions.h"
#include "data/ProgramVersion.h"
#include "model/BatchApp.h"
#include "model/DisplayCheck.h"
#include "model/ModelApp.h"
#include "model/ModelUsage.h"
#include "model/ProcessSetup.h"

int main(int argc, char** argv)
{
    if (const auto status = AnswerInfoOption(argc, argv, {"rivomdl", kProgramVersion, kModelUsage}))
        return *status;
    PrepareModelProcess();
    if (DisplayAvailable())
        wxApp::SetInstance(new wxBrelMdlApp);
    else
        wxApp::SetInstance(new wxBatchModelApp);
    return wxEntry(argc, argv);
}
