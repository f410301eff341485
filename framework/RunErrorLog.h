#pragma once

#include <wx/log.h>

// The error log of a framework run, output base + ".err": the framework learns of a failure only
// from this file. Each message is one line as the class library formats it ("<time>: Error:
// <message>"), written at once. A message that cannot be written there, wholly or in part, also
// goes to standard error with the reason, and the file then stays with whatever part of it could
// be written; so does every later message.
class RunErrorLog : public wxLog {
public:
    // Creates the file anew; when it cannot be created, says so on standard error, where every
    // message then goes.
    explicit RunErrorLog(const wxString& path);
    ~RunErrorLog() override;
    RunErrorLog(const RunErrorLog&) = delete;
    RunErrorLog& operator=(const RunErrorLog&) = delete;

    // Closes the file and removes it when it stayed empty and nothing failed to reach it, so the
    // framework can test for its presence.
    void Close();

protected:
    void DoLogText(const wxString& line) override;

private:
    void Fail(int error, const wxString& line);

    wxString path_;
    int file_ = -1;
    bool written_ = false;
    bool failed_ = false;
};
