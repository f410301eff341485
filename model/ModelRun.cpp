#include "model/ModelRun.h"

#include "data/ProgramFolder.h"
#include "model/ErrorFileLog.h"

ModelRun::~ModelRun()
{
    Finish();
}

bool ModelRun::Start(const wxArrayString& args)
{
    // The error file comes first, so that even a missing conversion table read by the new
    // project is reported there.
    OpenErrorFile();
    project_ = std::make_unique<ModelData>();
    exitCode_ = 0;
    try {
        inputFile_ = wxFileName(args.size() > 1 ? args[1] : wxString());
        if (!inputFile_.FileExists()) {
            wxLogError("An appropriate data file name was not given.");
            return false;
        }
        inputFile_.MakeAbsolute();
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
    CloseErrorFile();
}

wxLog* ModelRun::ErrorLog() const
{
    return errorLog_;
}

void ModelRun::RecordFinished(int code, const wxString& text)
{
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

void ModelRun::OpenErrorFile()
{
    const wxString path = wxFileName(WritableFolder(), "model_error.ste").GetFullPath();
    auto log = std::make_unique<ErrorFileLog>(path);
    if (!log->IsOpen())
        return;  // errors go to the default target instead
    errorFilePath_ = path;
    errorLog_ = log.release();
    previousLog_ = wxLog::SetActiveTarget(errorLog_);
    if (previousLog_)
        previousLog_->Flush();
}

void ModelRun::CloseErrorFile()
{
    if (!errorLog_)
        return;
    wxLog::SetActiveTarget(previousLog_);
    delete errorLog_;
    errorLog_ = nullptr;
    previousLog_ = nullptr;
}
