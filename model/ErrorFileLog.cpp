/*
 * Collects a run's error and warning messages under a mutex, both as the bare texts and as
 * time-stamped lines. Save writes the collected lines or removes a stale file.
 */
#include "model/ErrorFileLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "data/AtomicFile.h"

std::vector<wxString> ErrorFileLog::Messages() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
}

bool ErrorFileLog::Save(const wxString& path, wxString* problem) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!text_.empty())
        return WriteFileAtomically(path, text_, problem);
    // With no lines, the file is removed; a file that is already absent counts as success.
    if (std::remove(path.fn_str()) == 0 || errno == ENOENT)
        return true;
    *problem = path + ": " + wxString::FromUTF8(std::strerror(errno));
    return false;
}

void ErrorFileLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    // Higher wxLogLevel values are less severe, so this keeps only fatal errors, errors and
    // warnings.
    if (level > wxLOG_Warning)
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[64];
    // The time stamp is made before the lock is taken, so the lock covers only the appends.
    std::strftime(stamp, sizeof stamp, "%X", &local);

    std::lock_guard<std::mutex> lock(mutex_);
    messages_.push_back(msg);
    text_ += stamp;
    text_ += level == wxLOG_Warning ? ": Warning: " : ": Error: ";
    text_ += msg.utf8_string();
    text_ += '\n';
}
