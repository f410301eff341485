/*
 * Collects a framework run's error messages in its error file, one line each, and switches to
 * standard error for good once the file cannot be created or a write to it fails. The constructor
 * opens the file, DoLogText writes each line and calls Fail on a failed write, and Close removes a
 * file that nothing reached.
 */
#include "framework/RunErrorLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

wxString Reason(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

void ToStandardError(const wxString& text)
{
    std::fprintf(stderr, "rivoui: %s\n", text.utf8_str().data());
    std::fflush(stderr);
}

}  // namespace

RunErrorLog::RunErrorLog(const wxString& path) : path_(path)
{
    // O_TRUNC drops what an earlier run left in the file, and O_CLOEXEC keeps the descriptor out
    // of any program started later with exec.
    file_ = open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file_ < 0) {
        failed_ = true;
        ToStandardError(wxString::Format("the error file %s could not be created (%s); its messages "
                                         "follow here.",
                                         path_, Reason(errno)));
    }
}

RunErrorLog::~RunErrorLog()
{
    Close();
}

void RunErrorLog::Close()
{
    if (file_ < 0)
        return;
    close(file_);
    file_ = -1;
    // A file that had part of a line written before a failure keeps that part, because written_ is
    // already true.
    if (!written_ && !failed_)
        unlink(path_.fn_str());
}

void RunErrorLog::DoLogText(const wxString& line)
{
    if (failed_ || file_ < 0) {
        ToStandardError(line);
        return;
    }
    const std::string bytes = line.utf8_string() + "\n";
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = write(file_, bytes.data() + done, bytes.size() - done);
        // A signal that interrupts a write before any byte went out is not a failure, so the same
        // write is tried again.
        if (wrote < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as a failure and is reported as EIO, so the loop cannot
        // spin without end.
        if (wrote <= 0) {
            written_ = written_ || done > 0;
            Fail(wrote < 0 ? errno : EIO, line);
            return;
        }
        done += static_cast<size_t>(wrote);
    }
    written_ = true;
}

void RunErrorLog::Fail(int error, const wxString& line)
{
    failed_ = true;
    ToStandardError(wxString::Format("the error file %s could not be written (%s); its messages "
                                     "follow here.",
                                     path_, Reason(error)));
    ToStandardError(line);
}
