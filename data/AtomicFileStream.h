#pragma once

#include <ostream>
#include <streambuf>
#include <wx/string.h>

#include "data/AtomicFile.h"

// An output stream into an AtomicFile: what is written appears at the target only when Commit
// succeeds; a stream destroyed without Commit (a cancelled or failed export) leaves the target
// as it was and no file behind.
class AtomicFileStream : public std::ostream {
public:
    explicit AtomicFileStream(const wxString& target);
    ~AtomicFileStream() override;

    // False when the temporary file could not be created (see Error).
    bool IsOpen() const { return file_.Stream() != nullptr; }
    // Finishes the file and renames it over the target; false, with the reason in Error(), when
    // anything written so far or the rename failed.
    bool Commit();
    // Why writing or Commit failed: the target and the system's reason, e.g.
    // "/data/table.csv: File too large".
    wxString Error() const;

private:
    // Passes the text to the file's own buffer and keeps the reason of the first failed write.
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::FILE* file) : file_(file) {}
        int FailedWith() const { return error_; }

    protected:
        std::streamsize xsputn(const char* text, std::streamsize count) override;
        int_type overflow(int_type c) override;

    private:
        std::FILE* file_;
        int error_ = 0;
    };

    AtomicFile file_;
    Buffer buffer_;
};
