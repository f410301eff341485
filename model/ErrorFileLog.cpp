#include "model/ErrorFileLog.h"

#include <ctime>

ErrorFileLog::ErrorFileLog(const wxString& path)
{
    const wxCharBuffer name = path.fn_str();
    std::remove(name);
    file_ = std::fopen(name, "w+");
}

ErrorFileLog::~ErrorFileLog()
{
    if (file_)
        std::fclose(file_);
}

void ErrorFileLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    if (level > wxLOG_Warning || !file_)
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%X", &local);

    std::lock_guard<std::mutex> lock(mutex_);
    const char* kind = level == wxLOG_Warning ? "Warning" : "Error";
    std::fprintf(file_, "%s: %s: %s\n", stamp, kind, msg.utf8_str().data());
    std::fflush(file_);
}
