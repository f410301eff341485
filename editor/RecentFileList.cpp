/*
 * Keeps the list of recent project files and mirrors it into the File menu. Load reads the
 * capacity and the entries from the settings store, Add reorders the list, and Save writes the
 * list back. After each change in Load or Add, the items in the recent-file identifier range are
 * destroyed and one item is appended per entry, placed after a separator at blockPosition_.
 */
#include "editor/RecentFileList.h"

#include <algorithm>
#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include "editor/Artwork.h"
#include "editor/Identifiers.h"

namespace {

// Only ten identifiers are routed to the recent-file command.
constexpr long kMaxCapacity = ID_RECENT_LAST - ID_RECENT_FIRST + 1;
constexpr long kDefaultCapacity = 4;

wxString KeyOf(size_t number)
{
    return wxString::Format("Recent%i", static_cast<int>(number));
}

// "&1 name.st1": the entry's number is its mnemonic (the tenth underlines the 0 of "10"). A
// menu label shows "&" literally only when doubled.
wxString MenuLabel(int number, const wxString& path)
{
    wxString name = wxFileName(path).GetFullName();
    name.Replace("&", "&&");
    const wxString digits = wxString::Format("%i", number);
    // Only the last digit gets the "&": 3 gives "&3 a.st1" and 10 gives "1&0 a.st1".
    return digits.Left(digits.length() - 1) + "&" + digits.Right(1) + " " + name;
}

}  // namespace

RecentFileList::RecentFileList(wxMenu* fileMenu, size_t blockPosition)
    : menu_(fileMenu), blockPosition_(blockPosition)
{
}

void RecentFileList::Load(wxConfigBase& settings)
{
    // A stored value outside 1..kMaxCapacity is clamped, so 0 gives 1 and 25 gives 10.
    capacity_ = static_cast<size_t>(
        std::clamp(settings.ReadLong("NumRecent", kDefaultCapacity), 1L, kMaxCapacity));
    RemoveItems();
    files_.clear();
    for (size_t number = 1; number <= capacity_; ++number) {
        wxString path;
        // Missing keys are skipped, so stored Recent1 and Recent3 become entries 1 and 2.
        if (settings.Read(KeyOf(number), &path))
            files_.push_back(path);
    }
    if (files_.empty())
        return;
    menu_->InsertSeparator(blockPosition_);
    for (size_t i = 0; i < files_.size(); ++i)
        AppendItem(i);
}

void RecentFileList::Save(wxConfigBase& settings) const
{
    settings.Write("NumRecent", static_cast<long>(capacity_));
    for (size_t i = 0; i < files_.size(); ++i)
        settings.Write(KeyOf(i + 1), files_[i]);
}

void RecentFileList::Add(const wxString& path)
{
    // The separator goes in only when the list is still empty, so it is added for the first entry
    // alone.
    if (files_.empty())
        menu_->InsertSeparator(blockPosition_);
    RemoveItems();
    const auto listed = std::find(files_.begin(), files_.end(), path);
    if (listed != files_.end()) {
        // rotate moves the listed entry to the front and shifts the ones before it down, so [a, b,
        // c] with c gives [c, a, b] and the size stays the same.
        std::rotate(files_.begin(), listed, listed + 1);
    } else {
        // Entries are dropped from the end until there is room, so [a, b, c, d] at capacity 4
        // loses d before the new path goes first.
        while (files_.size() >= capacity_)
            files_.pop_back();
        files_.insert(files_.begin(), path);
    }
    for (size_t i = 0; i < files_.size(); ++i)
        AppendItem(i);
}

void RecentFileList::RemoveItems()
{
    for (int id = ID_RECENT_FIRST; id <= ID_RECENT_LAST; ++id)
        if (menu_->FindItem(id))
            menu_->Destroy(id);
}

void RecentFileList::AppendItem(size_t index)
{
    const int number = static_cast<int>(index) + 1;
    auto* item = new wxMenuItem(menu_, ID_RECENT_BASE + number, MenuLabel(number, files_[index]),
                                wxString::Format("Open %s", files_[index]));
    item->SetBitmap(RecentFileIcon(number));
    // Items sit after the separator at blockPosition_, so entry 0 lands at blockPosition_ + 1.
    menu_->Insert(blockPosition_ + 1 + index, item);
}
