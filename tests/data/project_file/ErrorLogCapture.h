#pragma once

#include <vector>
#include <wx/log.h>

// Collects the messages of the error log while it lives instead of showing them.
class ErrorLogCapture : public wxLog {
public:
    ErrorLogCapture() : Previous(wxLog::SetActiveTarget(this)) {}
    ~ErrorLogCapture() override { wxLog::SetActiveTarget(Previous); }

    std::vector<wxString> Messages;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            Messages.push_back(message);
    }

private:
    wxLog* Previous;
};
