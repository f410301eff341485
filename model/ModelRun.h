#pragma once

#include <memory>
#include <vector>
#include <wx/arrstr.h>
#include <wx/filename.h>

#include "data/ModelData.h"

class ErrorFileLog;
class wxLog;

// One run of the model program, shared by the progress window and the batch mode: the error
// log, the command line, the project and the exit code. The project is created before the worker
// starts and released only after the worker has ended; in between it belongs to the worker.
//
// The run's messages go to its own error file, written whole when the run ends: beside the project
// with the extension ".ste" (see ErrorFileOf), or "model_error.ste" in the writable folder when no
// project file was given. Runs of different projects never share an error file.
class ModelRun {
public:
    ModelRun() = default;
    ~ModelRun();
    ModelRun(const ModelRun&) = delete;
    ModelRun& operator=(const ModelRun&) = delete;

    // Makes the run's error log the log target, creates the empty project, then reads the command
    // line: the project file and the optional "1" that lets negative constituent loadings pass.
    // False, after logging why, when no existing project file was given.
    bool Start(const wxArrayString& args);
    // Releases the project and writes the error file; nothing is logged to it afterwards. The
    // messages also go to standard error when asked for, and always when the file cannot be
    // written. Only the first call does anything.
    void Finish();
    // Every message of the run is also written to standard error by Finish (batch mode).
    void ShowMessagesOnStandardError() { messagesOnStandardError_ = true; }

    ModelData& Project() { return *project_; }
    const ModelData& Project() const { return *project_; }
    wxString ProjectPath() const { return inputFile_.GetFullPath(); }
    bool AllowNegativeLoading() const { return allowNegativeLoading_; }
    // The run's error file; after Finish empty when it could not be written.
    wxString ErrorFilePath() const { return errorFilePath_; }
    // The error log for the worker thread.
    wxLog* ErrorLog() const;

    // Main thread only.
    int GetExitCode() const { return exitCode_; }
    void SetExitCode(int code) { exitCode_ = code; }
    // The worker's final notice: a failure goes into the error file and becomes the exit code.
    void RecordFinished(int code, const wxString& text);
    // A line the worker sent for the error file.
    void RecordMessage(const wxString& text);

private:
    void InstallErrorLog();
    void SaveErrorFile();

    std::unique_ptr<ModelData> project_;
    wxFileName inputFile_;
    bool allowNegativeLoading_ = false;
    int exitCode_ = 0;
    wxString errorFilePath_;
    ErrorFileLog* errorLog_ = nullptr;  // the active log target while the run lasts
    wxLog* previousLog_ = nullptr;
    bool messagesOnStandardError_ = false;
};

// Exit codes of the program; a parent process on Linux sees them as 255 and 254.
constexpr int kRunFailed = -1;
constexpr int kRunCancelled = -2;
