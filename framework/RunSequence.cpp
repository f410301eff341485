#include "framework/RunSequence.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textfile.h>
#include <wx/utils.h>

#include "data/AtomicFile.h"
#include "data/ModelData.h"
#include "data/ProgramFolder.h"
#include "data/UnitsException.h"
#include "framework/FrameworkLink.h"

namespace {

// Exit statuses of the model program: it ends with 0, -1 or -2, which a parent may see as 255
// and 254.
constexpr int kModelCompleted = 0;
constexpr int kModelFailed = -1;
constexpr int kModelCancelled = -2;

wxString ModelProgramPath(const wxString& programFolder)
{
    return wxFileName(programFolder, "rivomdl").GetFullPath();
}

// An empty table cell (-1) left in a velocity row would be dropped from its own list alone when
// the project file is written, shifting the rest of that list against the distances.
bool VelocityTableComplete(const ModelData& project)
{
    const std::vector<double>* lists[] = {&project.VelocityDistances, &project.SettlingVelocities,
                                          &project.BurialVelocities, &project.ResuspensionVelocities};
    for (const std::vector<double>* list : lists) {
        for (size_t row = 0; row < list->size(); ++row) {
            if ((*list)[row] == -1) {
                wxLogError("Row %zu of the settling, resuspension and burial velocity table has an "
                           "empty entry (-1). Fill in or remove that row before running the model.",
                           row + 1);
                return false;
            }
        }
    }
    return true;
}

// The model's messages: the lines of its error file joined by line feeds; the file is removed.
wxString ModelErrorText(const wxString& runFolder)
{
    const wxString path = wxFileName(runFolder, "model_error.ste").GetFullPath();
    wxTextFile file;
    wxString text = "Unknown error";
    if (wxFileName::FileExists(path) && file.Open(path) && file.GetLineCount() > 0) {
        text = file.GetFirstLine();
        for (size_t i = 1; i < file.GetLineCount(); ++i)
            text += "\n" + file.GetLine(i);
        file.Close();
        wxRemoveFile(path);
    }
    return text;
}

// Keeps the results as base_tag.ac2 and leaves the marker "Data exists..." as base.ac2.
void KeepResults(const FrameworkLink& link)
{
    const wxString results = link.BasePath() + ".ac2";
    if (!wxFileName::FileExists(results))
        return;
    const wxString kept = link.BasePath() + "_" + link.ScenarioTag() + ".ac2";
    if (!wxRenameFile(results, kept, true) &&
        !(wxCopyFile(results, kept, true) && wxRemoveFile(results))) {
        wxLogError("The results file %s could not be moved to %s.", results, kept);
        return;
    }
    wxString problem;
    if (!WriteFileAtomically(results, "Data exists...\r\n", &problem))
        wxLogError("The file %s could not be written: %s", results, problem);
}

bool ReportModelOutcome(int status, const wxString& runFolder)
{
    switch (status) {
    case kModelCompleted:
        return true;
    case kModelFailed:
    case 256 + kModelFailed:
        wxLogError("%s", ModelErrorText(runFolder));
        return false;
    case kModelCancelled:
    case 256 + kModelCancelled:
        wxLogError("Model execution cancelled by the user.");
        return false;
    default:
        wxLogError("The model program ended unexpectedly (exit status %i); it left no results.",
                   status);
        return false;
    }
}

bool RunSequence(FrameworkLink& link, ModelData& project, const wxString& programFolder)
{
    if (!project.ValidateInput(true, true) || !VelocityTableComplete(project))
        return false;
    project.SolidsBalanceType = 0;
    const wxString projectPath = link.BasePath() + ".st1";
    if (!project.WriteProjectFile(projectPath))
        return false;
    const wxString runFolder = WritableFolder();
    if (!wxFileName::IsFileExecutable(ModelProgramPath(programFolder))) {
        wxLogError("The model program %s could not be started.", ModelProgramPath(programFolder));
        return false;
    }
    if (!ReportModelOutcome(StartModelProgram(programFolder, runFolder, projectPath), runFolder))
        return false;
    if (!project.ReadResults(projectPath, programFolder, nullptr)) {
        wxLogError("An error occurred while reading the model results.");
        return false;
    }
    const bool exported = link.WriteFrameworkResults(project);
    KeepResults(link);
    return exported;
}

}  // namespace

int StartModelProgram(const wxString& programFolder, const wxString& runFolder,
                      const wxString& projectPath)
{
    const wxString program = ModelProgramPath(programFolder);
    const wxString allowNegativeLoadings = "1";
    const wchar_t* const argv[] = {program.wc_str(), projectPath.wc_str(),
                                   allowNegativeLoadings.wc_str(), nullptr};
    wxExecuteEnv environment;
    environment.cwd = runFolder;
    wxGetEnvMap(&environment.env);
    // The framework's folder receives its own files only: no mass balance beside the results.
    environment.env["RIVO_BALANCE"] = "0";
    return static_cast<int>(
        wxExecute(argv, wxEXEC_SYNC | wxEXEC_NOEVENTS, nullptr, &environment));
}

bool RunFrameworkModel(FrameworkLink& link, ModelData& project, const wxString& programFolder)
{
    try {
        return RunSequence(link, project, programFolder);
    } catch (const wxUnitsException& error) {
        wxLogError("A unit conversion error occurred while converting %s to %s.", error.From,
                   error.To);
    } catch (...) {
        wxLogError("An unknown error occurred while running the model.");
    }
    return false;
}
