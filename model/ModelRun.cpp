/*
 * Holds the state of a single run. Start installs the error log before anything else; Finish
 * releases the project and then saves the log to the error file.
 */
#include "model/ModelRun.h"

#include <cstdio>

#include "data/ProgramFolder.h"
#include "data/RunFiles.h"
#include "model/ErrorFileLog.h"

ModelRun::~ModelRun()
{
    Finish();
}

bool ModelRun::Start(const wxArrayString& args)
{
    // The log comes first, so that even a missing conversion table read by the new project is
    // reported in the error file.
    InstallErrorLog();
    // A default path is set before the command line is read, so a start that fails still has an
    // error file.
    errorFilePath_ = wxFileName(WritableFolder(), "model_error.ste").GetFullPath();
    project_ = std::make_unique<ModelData>();
    // Reset here, so that a start run again on the same object does not keep an earlier code.
    exitCode_ = 0;
    try {
        inputFile_ = wxFileName(args.size() > 1 ? args[1] : wxString());
        if (!inputFile_.FileExists()) {
            wxLogError("An appropriate data file name was not given.");
            return false;
        }
        inputFile_.MakeAbsolute();
        errorFilePath_ = ErrorFileOf(inputFile_.GetFullPath());
        allowNegativeLoading_ = args.size() > 2 && args[2] == "1";
    } catch (...) {
        wxLogError("The file name was not supplied!");
        return false;
    }
    return true;
}

void ModelRun::Finish()
{
    project_.reset();
    if (errorLog_)
        SaveErrorFile();
}

wxLog* ModelRun::ErrorLog() const
{
    return errorLog_;
}

void ModelRun::RecordFinished(int code, const wxString& text)
{
    // A zero code means the run ended or was stopped without error, so nothing is logged and the
    // exit code is left as it is.
    if (code == 0)
        return;
    wxLogError("%s", text.empty() ? wxString("An unhandled exception occurred during model execution.")
                                  : text);
    exitCode_ = code;
}

void ModelRun::RecordMessage(const wxString& text)
{
    if (!text.empty())
        wxLogError("%s", text);
}

void ModelRun::InstallErrorLog()
{
    errorLog_ = new ErrorFileLog;
    previousLog_ = wxLog::SetActiveTarget(errorLog_);
    if (previousLog_)
        previousLog_->Flush();
}

void ModelRun::SaveErrorFile()
{
    // The previous target is restored before this log is deleted, so nothing is logged into a
    // freed log.
    wxLog::SetActiveTarget(previousLog_);
    const std::unique_ptr<ErrorFileLog> log(errorLog_);
    errorLog_ = nullptr;
    previousLog_ = nullptr;
    wxString problem;
    const bool saved = log->Save(errorFilePath_, &problem);
    if (!saved) {
        std::fprintf(stderr, "rivomdl: the error file could not be written: %s\n",
                     problem.utf8_str().data());
        errorFilePath_.clear();
    }
    // Without the file the messages must not be lost.
    if (!saved || messagesOnStandardError_) {
        for (const wxString& message : log->Messages())
            std::fprintf(stderr, "rivomdl: %s\n", message.utf8_str().data());
    }
}
