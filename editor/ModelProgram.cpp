/*
 * Runs the separate model program on a project file and turns what it leaves behind into editor
 * terms. RunModelProgram builds the arguments and an environment naming the project, then starts
 * the program in the run folder. It pumps a nested event loop while a timer polls for the child's
 * end, and maps the raw status through ModelExitCode. The path helpers fix where the program, its
 * error file, the temporary project and a project's results file lie.
 */
#include "editor/ModelProgram.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>
#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/textfile.h>
#include <wx/timer.h>

extern char** environ;

wxString ModelProgramPath(const wxString& programFolder)
{
    return wxFileName(programFolder, "rivomdl").GetFullPath();
}

wxString ModelErrorFilePath(const wxString& runFolder)
{
    return wxFileName(runFolder, "model_error.ste").GetFullPath();
}

// Exit codes travel as 8 bits, so a model ending with -2 is seen as 254 and maps back to
// kModelCancelled (-2). A status of -1 is what the wait below reports when no normal exit was
// seen.
int ModelExitCode(int status)
{
    switch (status) {
    case 255:
    case -1:
        return kModelFailed;
    case 254:
        return kModelCancelled;
    default:
        return status;
    }
}

namespace {

constexpr int kPollMilliseconds = 50;

// The environment of the editor, with the model program's own variable for the name in its
// window's title.
std::vector<std::string> ModelEnvironment(const wxString& projectName)
{
    std::vector<std::string> variables;
    const std::string nameVariable = "RIVO_PROJECT_NAME=";
    for (char** variable = environ; *variable; ++variable) {
        // With a name given, any inherited project-name variable is dropped, so only the new one
        // reaches the child. With an empty name the inherited environment passes unchanged.
        if (!projectName.empty() && std::strncmp(*variable, nameVariable.c_str(), nameVariable.size()) == 0)
            continue;
        variables.emplace_back(*variable);
    }
    if (!projectName.empty())
        variables.push_back(nameVariable + projectName.utf8_string());
    return variables;
}

// Keeps the editor's windows painted until the child ends. The end is polled rather than taken
// from the toolkit's child signal, which can be missed when other threads start processes at
// the same moment, and then the editor would wait for ever.
int WaitKeepingWindowsPainted(pid_t child)
{
    int exitStatus = -1;
    wxGUIEventLoop loop;
    wxTimer poll;
    poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        int status = 0;
        const pid_t ended = waitpid(child, &status, WNOHANG);
        // Zero means the child still runs and EINTR means an interrupted call; both wait for the
        // next tick. Anything else ends the loop, and only a normal exit sets the status, so a
        // signal or a failed waitpid leaves -1.
        if (ended == 0 || (ended < 0 && errno == EINTR))
            return;
        if (ended == child && WIFEXITED(status))
            exitStatus = WEXITSTATUS(status);
        poll.Stop();
        loop.Exit();
    });
    poll.Start(kPollMilliseconds);
    loop.Run();
    return exitStatus;
}

}  // namespace

int RunModelProgram(const wxString& programFolder, const wxString& runFolder, const wxString& projectPath,
                    const wxString& projectName)
{
    const std::string program(ModelProgramPath(programFolder).fn_str());
    const std::string project(projectPath.fn_str());
    const std::string folder(runFolder.fn_str());
    // argv and envp point into the strings above and into environment, which must stay alive and
    // unchanged until posix_spawn returns.
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(project.c_str()), nullptr};
    std::vector<std::string> environment = ModelEnvironment(projectName);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child changes into the run folder before it starts, so a relative project path is
    // resolved from there.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int started = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        return kModelFailed;
    return ModelExitCode(WaitKeepingWindowsPainted(child));
}

wxString ModelErrorText(const wxString& errorFilePath)
{
    wxTextFile file;
    if (!wxFileName::FileExists(errorFilePath) || !file.Open(errorFilePath) ||
        file.GetLineCount() == 0)
        return "Unknown error";
    wxString text = file.GetFirstLine();
    for (size_t i = 1; i < file.GetLineCount(); ++i)
        text += "\n" + file.GetLine(i);
    return text;
}

wxString ResultsFileOf(const wxString& projectPath)
{
    const wxFileName project(projectPath);
    return project.GetPathWithSep() + project.GetName() + ".ac2";
}

wxString TemporaryProjectPath(const wxString& runFolder)
{
    return wxFileName(runFolder, "temp.st1").GetFullPath();
}
