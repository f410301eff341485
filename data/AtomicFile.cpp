/*
 * Creates a hidden temporary file beside the resolved target and hands out its stdio stream. On
 * Commit it flushes, syncs, closes and renames that file over the target. Fail keeps only the
 * first reason in error_. CloseStream clears stream_ before closing, so Complete followed by
 * Commit closes only once. The destructor closes any open stream and unlinks the temporary file
 * unless committed_ is set.
 */
#include "data/AtomicFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filename.h>

namespace {

wxString SystemReason(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

// A link is replaced where it points, so the user's link stays a link.
wxString ResolvedTarget(const wxString& target)
{
    // lstat, not stat, is used so that only a symlink is resolved; a missing target or a plain
    // file is kept as given.
    struct stat info {};
    if (lstat(target.fn_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return target;
    char* real = realpath(target.fn_str(), nullptr);
    // realpath fails on a dangling link, and the link path is then kept.
    if (!real)
        return target;
    wxString resolved(real, wxConvFile);
    // realpath with a null buffer allocates with malloc, hence free.
    std::free(real);
    return resolved;
}

// The replaced file keeps its permissions; a new one gets what a plain create would give it.
mode_t ModeFor(const wxString& target)
{
    struct stat info {};
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file
    // type.
    if (stat(target.fn_str(), &info) == 0)
        return info.st_mode & 07777;
    // umask can only be read by setting it, so it is restored at once. With umask 022 the result
    // is 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

AtomicFile::AtomicFile(const wxString& target) : target_(ResolvedTarget(target))
{
    const wxFileName name(target_);
    // For "/data/run.csv" the pattern becomes "/data/.run-XXXXXX.csv", and mkstemps gets a suffix
    // length of 4 so the extension survives. The same folder keeps rename on one filesystem.
    const wxString extension = name.GetExt().empty() ? wxString() : "." + name.GetExt();
    const wxString folder = name.GetPath().empty() ? wxString(".") : name.GetPath();
    std::string pattern(wxFileName(folder, "." + name.GetName() + "-XXXXXX" + extension)
                            .GetFullPath()
                            .fn_str());
    const int descriptor = mkstemps(pattern.data(), static_cast<int>(extension.fn_str().length()));
    if (descriptor < 0) {
        Fail(SystemReason(errno));
        return;
    }
    temporary_ = wxString(pattern.c_str(), wxConvFile);
    // mkstemps creates the file for its owner alone, so the target's mode is set now to survive
    // the rename.
    fchmod(descriptor, ModeFor(target_));
    stream_ = fdopen(descriptor, "wb");
    if (!stream_) {
        Fail(SystemReason(errno));
        // temporary_ is already set, so the destructor still unlinks the file.
        close(descriptor);
    }
}

AtomicFile::~AtomicFile()
{
    if (stream_)
        std::fclose(stream_);
    if (!committed_ && !temporary_.empty())
        unlink(temporary_.fn_str());
}

bool AtomicFile::Fail(const wxString& reason)
{
    if (error_.empty())
        error_ = target_ + ": " + reason;
    return false;
}

bool AtomicFile::CloseStream()
{
    if (!stream_)
        return true;
    std::FILE* stream = stream_;
    stream_ = nullptr;
    // Each errno is taken right after its call. The earliest failure wins, and fclose still runs
    // after a failure so the FILE is released.
    bool good = std::fflush(stream) == 0 && !std::ferror(stream);
    int error = good ? 0 : errno;
    if (good && fsync(fileno(stream)) != 0) {
        good = false;
        error = errno;
    }
    if (std::fclose(stream) != 0 && good) {
        good = false;
        error = errno;
    }
    // EIO stands in when a failure left errno at zero.
    return good || Fail(SystemReason(error ? error : EIO));
}

bool AtomicFile::Complete()
{
    return !temporary_.empty() && CloseStream();
}

bool AtomicFile::Commit()
{
    if (temporary_.empty())
        return false;
    if (!CloseStream())
        return false;
    if (std::rename(temporary_.fn_str(), target_.fn_str()) != 0)
        return Fail(SystemReason(errno));
    committed_ = true;
    return true;
}

bool WriteFileAtomically(const wxString& path, std::string_view bytes, wxString* error)
{
    AtomicFile file(path);
    // A short write leaves the stream's error flag set, which Commit reports.
    if (file.Stream())
        std::fwrite(bytes.data(), 1, bytes.size(), file.Stream());
    const bool written = file.Commit();
    if (!written && error)
        *error = file.Error().empty() ? path + ": " + SystemReason(EIO) : file.Error();
    return written;
}
