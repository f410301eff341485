#pragma once

#include <vector>
#include <wx/log.h>
#include <wx/string.h>

// Collects the error messages logged while it lives, instead of printing them.
class ErrorLogCapture : public wxLog {
public:
    ErrorLogCapture();
    ~ErrorLogCapture() override;

    std::vector<wxString> Errors;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message,
                     const wxLogRecordInfo& info) override;

private:
    wxLog* previous_;
};
