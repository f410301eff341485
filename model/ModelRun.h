#pragma once

#include <memory>
#include <wx/arrstr.h>
#include <wx/filename.h>

#include "data/ModelData.h"

class ErrorFileLog;

// One run of the model program, shared by the progress window and the batch mode: the error
// file, the command line, the project and the exit code. The project is created before the worker
// starts and released only after the worker has ended; in between it belongs to the worker.
class ModelRun {
public:
    ModelRun() = default;
    ~ModelRun();
    ModelRun(const ModelRun&) = delete;
    ModelRun& operator=(const ModelRun&) = delete;

    // Recreates the error file beside the program and makes it the log target, creates the empty
    // project, then reads the command line: the project file and the optional "1" that lets
    // negative constituent loadings pass. False, after logging why, when no existing project file
    // was given.
    bool Start(const wxArrayString& args);
    // Releases the project and closes the error file; nothing is logged to it afterwards.
    void Finish();

    ModelData& Project() { return *project_; }
    const ModelData& Project() const { return *project_; }
    wxString ProjectPath() const { return inputFile_.GetFullPath(); }
    bool AllowNegativeLoading() const { return allowNegativeLoading_; }
    // Empty when the error file could not be created.
    wxString ErrorFilePath() const { return errorFilePath_; }
    // The error file's log target for the worker thread; null when the file could not be created.
    wxLog* ErrorLog() const;

    // Main thread only.
    int GetExitCode() const { return exitCode_; }
    void SetExitCode(int code) { exitCode_ = code; }
    // The worker's final notice: a failure goes into the error file and becomes the exit code.
    void RecordFinished(int code, const wxString& text);
    // A line the worker sent for the error file.
    void RecordMessage(const wxString& text);

private:
    void OpenErrorFile();
    void CloseErrorFile();

    std::unique_ptr<ModelData> project_;
    wxFileName inputFile_;
    bool allowNegativeLoading_ = false;
    int exitCode_ = 0;
    wxString errorFilePath_;
    ErrorFileLog* errorLog_ = nullptr;  // the active log target while open
    wxLog* previousLog_ = nullptr;
};

// Exit codes of the program; a parent process on Linux sees them as 255 and 254.
constexpr int kRunFailed = -1;
constexpr int kRunCancelled = -2;
