#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <wx/string.h>

class AtomicFile;

// The files that one framework run leaves for the framework replace their earlier versions
// together or not at all. Each is first written whole to a temporary file beside its target; only
// when every one of them is complete are they renamed into place, which needs no room on the disk.
// A full disk therefore leaves the earlier generation as it was, and no temporary file behind.
class OutputGeneration {
public:
    OutputGeneration();
    ~OutputGeneration();
    OutputGeneration(const OutputGeneration&) = delete;
    OutputGeneration& operator=(const OutputGeneration&) = delete;

    // A file to write, with its whole content.
    void Add(const wxString& path, std::string bytes);
    // A file to move (within its folder) before the written files are renamed into place.
    void AddMove(const wxString& from, const wxString& to);
    // A file that the work before the commit may replace (the model writes its results): unless
    // the generation is committed, it is put back as it is now, or removed when there is none.
    void KeepEarlier(const wxString& path);
    // Writes every file to its temporary file, then moves and renames. False, with Problem(), when
    // a file could not be written or moved; no target has changed then.
    bool Commit();
    // The file and the system's reason of the failure.
    const wxString& Problem() const { return problem_; }

private:
    struct Earlier {
        wxString Path;
        wxString Copy;  // a second name of the earlier file; empty when there was none
    };

    bool WriteAll(std::vector<std::unique_ptr<AtomicFile>>& files);
    void ForgetEarlier(bool committed);

    std::vector<std::pair<wxString, std::string>> contents_;
    std::vector<std::pair<wxString, wxString>> moves_;
    std::vector<Earlier> earlier_;
    wxString problem_;
};
