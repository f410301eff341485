#pragma once

#include <wx/string.h>

// The model program `rivomdl` as the editor sees it: a separate process started on a project
// file, whose exit code says how the run ended and whose error file holds the reasons.

enum ModelExit {
    kModelSucceeded = 0,
    kModelFailed = -1,
    kModelCancelled = -2,
};

// The model program beside the editor.
wxString ModelProgramPath(const wxString& programFolder);
// The error file the model program leaves in its writable folder.
wxString ModelErrorFilePath(const wxString& runFolder);

// The model's own exit code from the status a parent sees: the model ends with -1 or -2, which
// arrive as 255 and 254; a program that could not be started counts as failed.
int ModelExitCode(int status);

// Starts the model program of the program folder on the project and waits for it. It runs in
// the run folder, where it may leave its solver record (matrix.txt) even when the program folder
// is read-only. The path travels as one argument, whatever characters it holds. Returns
// ModelExitCode of the status. `projectName` names the project in the progress window (a
// temporary copy runs under the project's own name); empty: the file's name.
int RunModelProgram(const wxString& programFolder, const wxString& runFolder, const wxString& projectPath,
                    const wxString& projectName = wxString());

// The message of a failed run: the error file's lines joined with line feeds, or "Unknown error"
// when the file cannot be read or holds no line.
wxString ModelErrorText(const wxString& errorFilePath);

// The results file of a project: same folder and name, extension ".ac2".
wxString ResultsFileOf(const wxString& projectPath);
// The temporary project file of a run in `runFolder`.
wxString TemporaryProjectPath(const wxString& runFolder);
