/*
 * Collects file contents and renames, then applies them together in Commit. WriteAll writes each
 * content through an AtomicFile, the queued moves run next, and only after that is every
 * AtomicFile committed. KeepEarlier keeps a hard link to a file that may change before the commit.
 * ForgetEarlier resolves those links: a successful commit drops them, and the destructor puts
 * earlier files back when no commit succeeded.
 */
#include "framework/OutputGeneration.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <wx/filename.h>

#include "data/AtomicFile.h"

OutputGeneration::OutputGeneration() = default;

OutputGeneration::~OutputGeneration()
{
    ForgetEarlier(false);
}

void OutputGeneration::KeepEarlier(const wxString& path)
{
    Earlier earlier{path, wxString()};
    const wxFileName name(path);
    // The link is made in the target's own folder because hard links cannot cross file systems.
    std::string copy(wxFileName(name.GetPath().empty() ? wxString(".") : name.GetPath(),
                                ".earlier-XXXXXX")
                         .GetFullPath()
                         .fn_str());
    // A second name of the same file costs no room on the disk.
    const int file = mkstemp(copy.data());
    if (file >= 0) {
        // mkstemp only reserves a unique name. It is unlinked again because link fails when its
        // target name already exists.
        close(file);
        unlink(copy.c_str());
        if (link(path.fn_str(), copy.c_str()) == 0)
            earlier.Copy = wxString(copy.c_str(), wxConvFile);
    }
    // When a file exists but no second name could be made, the file is not tracked, so a failed
    // run leaves it alone. When no file exists, it is tracked with an empty Copy, so a failed run
    // removes whatever appears there.
    if (earlier.Copy.empty() && wxFileName::FileExists(path))
        return;  // cannot be kept: left alone, as before
    earlier_.push_back(earlier);
}

void OutputGeneration::ForgetEarlier(bool committed)
{
    for (const Earlier& earlier : earlier_) {
        if (committed)
            unlink(earlier.Copy.fn_str());
        else if (earlier.Copy.empty())
            unlink(earlier.Path.fn_str());
        else
            std::rename(earlier.Copy.fn_str(), earlier.Path.fn_str());
    }
    earlier_.clear();
}

void OutputGeneration::Add(const wxString& path, std::string bytes)
{
    contents_.emplace_back(path, std::move(bytes));
}

void OutputGeneration::AddMove(const wxString& from, const wxString& to)
{
    moves_.emplace_back(from, to);
}

bool OutputGeneration::WriteAll(std::vector<std::unique_ptr<AtomicFile>>& files)
{
    for (const auto& [path, bytes] : contents_) {
        files.push_back(std::make_unique<AtomicFile>(path));
        AtomicFile& file = *files.back();
        // A short write leaves the stream's error flag set, which Complete reports.
        if (file.Stream())
            std::fwrite(bytes.data(), 1, bytes.size(), file.Stream());
        if (!file.Complete()) {
            problem_ = file.Error().empty() ? path + ": " + wxString::FromUTF8(std::strerror(EIO))
                                            : file.Error();
            return false;
        }
    }
    return true;
}

bool OutputGeneration::Commit()
{
    problem_.clear();
    std::vector<std::unique_ptr<AtomicFile>> files;  // removes the temporary files of a failure
    if (!WriteAll(files))
        return false;
    // Moves run only after every file was written whole, and before any written file replaces its
    // target.
    for (const auto& [from, to] : moves_) {
        if (std::rename(from.fn_str(), to.fn_str()) != 0) {
            problem_ = from + ": " + wxString::FromUTF8(std::strerror(errno));
            return false;
        }
    }
    for (const auto& file : files) {
        if (!file->Commit()) {
            problem_ = file->Error();
            return false;
        }
    }
    // This empties earlier_, so the destructor's ForgetEarlier(false) then restores nothing.
    ForgetEarlier(true);
    return true;
}
