#pragma once

#include <cstdio>
#include <mutex>
#include <wx/log.h>

// The error file of a run. Every message logged at error level, from any thread, becomes one line
// "<local time>: Error: <message>", written and flushed as one unit, so the lines keep the order
// in which they were logged and a parent process finds each of them as soon as it is written.
// A warning (a mass balance that does not close) becomes "<local time>: Warning: <message>";
// messages below warning level are not part of the file.
class ErrorFileLog : public wxLog {
public:
    // Deletes the file at `path` if it exists and creates it anew, empty.
    explicit ErrorFileLog(const wxString& path);
    ~ErrorFileLog() override;
    ErrorFileLog(const ErrorFileLog&) = delete;
    ErrorFileLog& operator=(const ErrorFileLog&) = delete;

    bool IsOpen() const { return file_ != nullptr; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
};
