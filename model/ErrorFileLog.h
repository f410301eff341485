#pragma once

#include <mutex>
#include <string>
#include <vector>
#include <wx/log.h>

// The messages of a run for its error file. Every message logged at error level, from any thread,
// becomes one line "<local time>: Error: <message>", kept in the order in which it was logged.
// The file is written whole when the run ends, so a reader never finds half of it and a run never
// touches the file while another one reads it. A warning (a mass balance that does not close)
// becomes "<local time>: Warning: <message>"; messages below warning level are not part of it.
class ErrorFileLog : public wxLog {
public:
    // The messages without their time stamps, in the order logged.
    std::vector<wxString> Messages() const;
    // Replaces the file at `path` with the lines; without any line, removes what an earlier run
    // left there. False, with the file and the system's reason in `problem`, when that fails.
    bool Save(const wxString& path, wxString* problem) const;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    mutable std::mutex mutex_;
    std::vector<wxString> messages_;
    std::string text_;
};
