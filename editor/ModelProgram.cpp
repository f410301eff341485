#include "editor/ModelProgram.h"

#include <wx/filename.h>
#include <wx/textfile.h>
#include <wx/utils.h>

wxString ModelProgramPath(const wxString& programFolder)
{
    return wxFileName(programFolder, "rivomdl").GetFullPath();
}

wxString ModelErrorFilePath(const wxString& runFolder)
{
    return wxFileName(runFolder, "model_error.ste").GetFullPath();
}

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

int RunModelProgram(const wxString& programFolder, const wxString& runFolder, const wxString& projectPath,
                    const wxString& projectName)
{
    const wxString program = ModelProgramPath(programFolder);
    const wchar_t* const argv[] = {program.wc_str(), projectPath.wc_str(), nullptr};
    wxExecuteEnv environment;
    environment.cwd = runFolder;
    wxGetEnvMap(&environment.env);
    // The model program's own variable for the name in its window's title.
    if (!projectName.empty())
        environment.env["RIVO_PROJECT_NAME"] = projectName;
    return ModelExitCode(static_cast<int>(
        wxExecute(argv, wxEXEC_SYNC | wxEXEC_NODISABLE, nullptr, &environment)));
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
