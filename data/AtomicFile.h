#pragma once

#include <cstdio>
#include <string_view>
#include <wx/string.h>

// Writes a user's file so that a failure never destroys the file it replaces: the content goes to
// a temporary file in the target's folder, which is flushed, synced and only then renamed over
// the target. Until Commit succeeds the target is untouched; a writer that gives up (or throws)
// leaves nothing behind, as the destructor removes the temporary file.
class AtomicFile {
public:
    explicit AtomicFile(const wxString& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The stream to write to; nullptr when the temporary file could not be created (see Error).
    std::FILE* Stream() const { return stream_; }
    // The temporary file, named like the target with the same extension, for a program that
    // writes the file itself (an image converter chooses the format by the extension). Empty when
    // it could not be created.
    const wxString& TemporaryPath() const { return temporary_; }
    // Flushes, syncs and closes the stream without renaming: files that must replace their
    // targets together are all completed before the first of them is committed. False, with the
    // reason in Error(), when that fails.
    bool Complete();
    // Flushes, syncs and closes the stream (if still open), then renames the temporary file over
    // the target. False, with the reason in Error(), when any of it fails.
    bool Commit();
    // The target and the system's reason, e.g. "/data/creek.st1: No space left on device".
    const wxString& Error() const { return error_; }
    const wxString& Target() const { return target_; }

private:
    bool Fail(const wxString& reason);
    bool CloseStream();

    wxString target_;
    wxString temporary_;
    std::FILE* stream_ = nullptr;
    bool committed_ = false;
    wxString error_;
};

// Writes `bytes` to `path` through an AtomicFile; on failure `error` (when given) receives Error().
bool WriteFileAtomically(const wxString& path, std::string_view bytes, wxString* error);
