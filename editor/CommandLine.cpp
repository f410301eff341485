#include "editor/CommandLine.h"

#include <wx/filename.h>

namespace {

// Some launchers repeat the program path as the first argument.
constexpr size_t kFrameworkWordCount = 6;

wxString Argument(const std::vector<wxString>& args, size_t index)
{
    return index < args.size() ? args[index] : wxString();
}

wxString Absolute(const wxString& path, const wxString& workingFolder)
{
    wxFileName name(path);
    name.MakeAbsolute(workingFolder);
    return name.GetFullPath();
}

// The project file that belongs to a results file: same folder and name, extension ".st1".
wxString ProjectOfResults(const wxString& resultsPath)
{
    const wxFileName results(resultsPath);
    return results.GetPathWithSep() + results.GetName() + ".st1";
}

// A relative framework base names a file in the folder the framework started Rivo in, where the
// error log of "/run" lands too, not in the program folder that becomes the working folder later.
wxString FrameworkBase(const wxString& path, const wxString& workingFolder)
{
    return path.empty() ? path : Absolute(path, workingFolder);
}

void ReadFrameworkArguments(std::vector<wxString> args, const wxString& workingFolder,
                            StartupRequest& request)
{
    if (args[0] == args[1])
        args.erase(args.begin());
    const wxString mode = Argument(args, 1);
    request.Mode = mode == "/run"   ? StartMode::FrameworkRun
                   : mode == "/vwr" ? StartMode::FrameworkView
                                    : StartMode::FrameworkEdit;
    request.Framework.BasePath = FrameworkBase(Argument(args, 2), workingFolder);
    request.Framework.OutputBase = FrameworkBase(Argument(args, 3), workingFolder);
    request.Framework.ScenarioTag = Argument(args, 6);
}

}  // namespace

StartupRequest ParseCommandLine(const std::vector<wxString>& args, const wxString& workingFolder)
{
    StartupRequest request;
    if (args.size() < 2)
        return request;
    const wxString first = args[1];
    const wxString lower = first.Lower();
    if (lower.Contains(".ac2")) {
        request.FileArgument = ProjectOfResults(Absolute(first, workingFolder));
        request.ResultsFile = true;
    } else if (lower.Contains(".st1") || args.size() < kFrameworkWordCount) {
        request.FileArgument = Absolute(first, workingFolder);
    } else {
        ReadFrameworkArguments(args, workingFolder, request);
        request.FileArgument = first;
    }
    return request;
}
