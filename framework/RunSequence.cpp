#include "framework/RunSequence.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/regex.h>
#include <wx/textfile.h>
#include <wx/utils.h>

#include "data/ModelData.h"
#include "data/ProgramFolder.h"
#include "data/RunFiles.h"
#include "data/UnitsException.h"
#include "framework/FrameworkLink.h"
#include "framework/OutputGeneration.h"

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

// The model's messages: each line of the run's error file without its "<time>: Error: " prefix,
// which the framework's own error log puts before every message again. The file is removed.
std::vector<wxString> ModelMessages(const wxString& projectPath)
{
    static const wxRegEx prefix("^[0-9]{1,2}:[0-9]{2}:[0-9]{2}( [AP]M)?: Error: ");
    const wxString path = ErrorFileOf(projectPath);
    std::vector<wxString> messages;
    wxTextFile file;
    if (wxFileName::FileExists(path) && file.Open(path)) {
        for (size_t i = 0; i < file.GetLineCount(); ++i) {
            wxString line = file.GetLine(i);
            prefix.ReplaceFirst(&line, "");
            messages.push_back(line);
        }
        file.Close();
        wxRemoveFile(path);
    }
    if (messages.empty())
        messages.push_back("Unknown error");
    return messages;
}

// Leaves the results as base_tag.ac2 and the marker "Data exists..." as base.ac2, both in the
// generation of the run's outputs.
void KeepResults(const FrameworkLink& link, OutputGeneration& generation)
{
    const wxString results = link.BasePath() + ".ac2";
    if (!wxFileName::FileExists(results))
        return;
    generation.AddMove(results, link.BasePath() + "_" + link.ScenarioTag() + ".ac2");
    generation.Add(results, "Data exists...\r\n");
}

bool ReportModelOutcome(int status, const wxString& projectPath)
{
    switch (status) {
    case kModelCompleted:
        return true;
    case kModelFailed:
    case 256 + kModelFailed:
        for (const wxString& message : ModelMessages(projectPath))
            wxLogError("%s", message);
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
    // Validation also refuses a velocity row with an empty cell, which writing would shift.
    if (!project.ValidateInput(true, true))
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
    // The framework finds all of this run's outputs, or none of them: until they are committed
    // the model's results replace the earlier ones only for a while.
    OutputGeneration generation;
    generation.KeepEarlier(link.BasePath() + ".ac2");
    if (!ReportModelOutcome(StartModelProgram(programFolder, runFolder, projectPath), projectPath))
        return false;
    if (!project.ReadResults(projectPath, programFolder, nullptr)) {
        wxLogError("An error occurred while reading the model results.");
        return false;
    }
    if (!link.AddFrameworkResults(project, generation))
        return false;
    KeepResults(link, generation);
    if (generation.Commit())
        return true;
    wxLogError("The results files could not be written: %s", generation.Problem());
    return false;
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
