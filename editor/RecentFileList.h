#pragma once

#include <vector>
#include <wx/string.h>

class wxConfigBase;
class wxMenu;

// The most recently opened or saved project files, most recent first, kept in the settings store
// ("NumRecent", "Recent1", ...) and shown as a block in the File menu: a separator, then one item
// per file.
class RecentFileList {
public:
    // The block starts at `blockPosition` of `fileMenu`.
    RecentFileList(wxMenu* fileMenu, size_t blockPosition);

    // Reads the capacity and the stored files and shows them.
    void Load(wxConfigBase& settings);
    void Save(wxConfigBase& settings) const;
    // Puts `path` at the top, moving it there when listed, dropping the oldest entry when full.
    void Add(const wxString& path);

    const std::vector<wxString>& Files() const { return files_; }
    size_t Capacity() const { return capacity_; }

private:
    void RemoveItems();
    void AppendItem(size_t index);

    wxMenu* menu_;
    size_t blockPosition_;
    size_t capacity_ = 4;
    std::vector<wxString> files_;
};
