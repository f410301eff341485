#pragma once

#include <vector>
#include <wx/string.h>

// The process's mode, fixed at start-up for its whole life.
enum class StartMode {
    Interactive,     // main window, optionally opening a project or results file
    FrameworkEdit,   // main window on the framework's project files
    FrameworkRun,    // "/run": windowless run for the framework
    FrameworkView,   // "/vwr": results of a stored framework run
};

// What the outside framework passes on its command line.
struct FrameworkArguments {
    wxString BasePath;     // argument 2: the framework's files are this + ".gid", ".st1", ".ac2"
    wxString OutputBase;   // argument 3: base of the files the editor writes back
    wxString ScenarioTag;  // argument 6
};

struct StartupRequest {
    StartMode Mode = StartMode::Interactive;
    // Interactive: the project file to open (absolute); for a results file, its project.
    // Framework modes: the mode word, only telling that an argument was given.
    wxString FileArgument;
    bool ResultsFile = false;  // the file argument named a results file
    FrameworkArguments Framework;

    bool IsFramework() const { return Mode != StartMode::Interactive; }
};

// Reads the command line (args[0] is the program). A file argument is made absolute against
// `workingFolder`, the folder the user started the program from.
StartupRequest ParseCommandLine(const std::vector<wxString>& args, const wxString& workingFolder);
