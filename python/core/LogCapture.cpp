#include "python/core/LogCapture.h"

#include <cstdio>
#include <wx/log.h>
#include <wx/thread.h>

namespace {

thread_local LogCapture* current = nullptr;

// One object serves every thread: it keeps no state of its own.
class ThreadRoutedLog : public wxLog {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Error && current)
            current->Add(msg.utf8_string());
    }
};

// Never deleted: the class library may still hold it as a target when the process ends.
ThreadRoutedLog& RoutedLog()
{
    static ThreadRoutedLog* const log = new ThreadRoutedLog;
    return *log;
}

void ReportAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    std::fprintf(stderr, "rivo: assertion \"%s\" failed in %s (%s:%d): %s\n", cond.utf8_str().data(),
                 func.utf8_str().data(), file.utf8_str().data(), line, msg.utf8_str().data());
}

}  // namespace

LogCapture::LogCapture() : outer_(current)
{
    current = this;
    // Threads other than the class library's main thread log to their own target, if any.
    if (!wxThread::IsMain()) {
        outerThreadTarget_ = wxLog::SetThreadActiveTarget(&RoutedLog());
        threadTargetSet_ = true;
    }
}

LogCapture::~LogCapture()
{
    if (threadTargetSet_)
        wxLog::SetThreadActiveTarget(outerThreadTarget_);
    current = outer_;
}

void InstallLogRouting()
{
    delete wxLog::SetActiveTarget(&RoutedLog());
    wxLog::SetVerbose(false);
    wxSetAssertHandler(ReportAssert);
}
