// Entry of `rivoui`. Text is UTF-8 whatever locale the session has; numbers keep the C locale.
#include <clocale>
#include <wx/app.h>
#include <wx/snglinst.h>

#include "data/InfoOptions.h"
#include "data/ProgramVersion.h"
#include "data/ProgramFolder.h"
#include "editor/CommandLine.h"
#include "editor/EditorUsage.h"
#include "editor/SingleInstance.h"
#include "editor/wxBrelUIApp.h"
#include "framework/FrameworkRunApp.h"

namespace {

// A framework's "/run" is decided before any window-system set-up: it runs as a console
// application, so a service without a display can start it.
wxAppConsole* ApplicationFor(int argc, char** argv)
{
    const std::vector<wxString> args(argv, argv + argc);
    const StartupRequest request = ParseCommandLine(args, wxGetCwd());
    if (request.Mode != StartMode::FrameworkRun)
        return new wxBrelUIApp;
    const FrameworkArguments& framework = request.Framework;
    return new FrameworkRunApp(
        FrameworkLink(framework.BasePath, framework.OutputBase, framework.ScenarioTag),
        [] { return CreateInstanceLock(ProgramFolder()); });
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto status = AnswerInfoOption(argc, argv, {"rivoui", kProgramVersion, kEditorUsage}))
        return *status;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "");
    wxApp::SetInstance(ApplicationFor(argc, argv));
    return wxEntry(argc, argv);
}
