// The recent-file list: its order and capacity, its menu block and the settings store.

#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include "editor/Identifiers.h"
#include "editor/RecentFileList.h"
#include "tests/editor/EditorFixture.h"

namespace {

class RecentFilesTest : public EditorFixture {
protected:
    // Opens each project through the Open command.
    void OpenThroughMenu(const std::vector<wxString>& paths)
    {
        for (const wxString& path : paths) {
            // The answer is queued before the command so that the file chooser the Open command
            // shows returns this path instead of waiting for a user.
            chooser_->Answer(path);
            Command(ID_OPEN);
        }
    }

    // The file names of the entries; each label is "&<number> <name>", numbered from 1 in
    // menu order, so that the number's key opens the entry.
    std::vector<wxString> MenuLabels() const
    {
        std::vector<wxString> labels;
        // Ids in the recent range that have no menu item are skipped, so the numbering counts only
        // entries actually in the menu.
        for (int id = ID_RECENT_FIRST; id <= ID_RECENT_LAST; ++id) {
            wxMenuItem* item = frame_->GetMenuBar()->FindItem(id);
            if (!item)
                continue;
            // Entries are numbered in menu order from 1, taken from how many labels were collected
            // so far.
            const wxString number = wxString::Format("%i", static_cast<int>(labels.size()) + 1);
            // The ampersand goes before the last digit: for 1 the prefix is "&1 ", and for 10 it
            // is "1" + "&" + "0" + " " = "1&0 ".
            const wxString mnemonic = number.Left(number.length() - 1) + "&" + number.Right(1) + " ";
            EXPECT_TRUE(item->GetItemLabel().StartsWith(mnemonic)) << item->GetItemLabel();
            labels.push_back(item->GetItemLabel().Mid(mnemonic.length()));
        }
        // A literal ampersand is doubled in a menu label, so "b && c.st1" is turned back into the
        // file name "b & c.st1".
        for (wxString& label : labels)
            label.Replace("&&", "&");
        return labels;
    }
};

TEST_F(RecentFilesTest, KeepsTheLatestFourMostRecentFirst)
{
    OpenMainWindow();
    std::vector<wxString> paths;
    for (const char* name : {"a.st1", "b.st1", "c.st1", "d.st1", "e.st1"})
        paths.push_back(CopyProject(name));
    OpenThroughMenu(paths);
    const RecentFileList& recent = *frame_->RecentFiles();
    // Five projects opened into a list of four: the first one opened, a.st1, has dropped out, and
    // the newest comes first.
    EXPECT_EQ(recent.Files(), (std::vector<wxString>{paths[4], paths[3], paths[2], paths[1]}));
    EXPECT_EQ(MenuLabels(), (std::vector<wxString>{"e.st1", "d.st1", "c.st1", "b.st1"}));
    wxMenuItem* first = frame_->GetMenuBar()->FindItem(ID_RECENT_FIRST);
    EXPECT_EQ(first->GetHelp(), "Open " + paths[4]);

    // Reopening an entry already in the list moves it to the front without a duplicate, so b.st1
    // keeps the last place.
    OpenThroughMenu({paths[2]});
    EXPECT_EQ(recent.Files(), (std::vector<wxString>{paths[2], paths[4], paths[3], paths[1]}));
    EXPECT_EQ(MenuLabels(), (std::vector<wxString>{"c.st1", "e.st1", "d.st1", "b.st1"}));
}

TEST_F(RecentFilesTest, RecentCommandOpensTheEntryAndMovesItUp)
{
    OpenMainWindow();
    const wxString first = CopyProject("first.st1");
    const wxString second = CopyProject("second.st1");
    OpenThroughMenu({first, second});
    // Entry two is `first`, because `second` was opened last and heads the list.
    Command(ID_RECENT_FIRST + 1);
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + first);
    EXPECT_EQ(frame_->RecentFiles()->Files()[0], first);
}

TEST_F(RecentFilesTest, ListLivesInTheSettingsStore)
{
    OpenMainWindow();
    const wxString a = CopyProject("a.st1");
    const wxString b = CopyProject("b & c.st1");
    OpenThroughMenu({a, b});
    ASSERT_TRUE(CloseMainWindow());
    {
        const auto settings = Settings();
        // NumRecent stores the capacity, not the count: it is 4 with only two entries, and there
        // is no Recent3 key.
        EXPECT_EQ(settings->ReadLong("NumRecent", 0), 4);
        EXPECT_EQ(settings->Read("Recent1", ""), b);
        EXPECT_EQ(settings->Read("Recent2", ""), a);
        EXPECT_FALSE(settings->HasEntry("Recent3"));
    }
    OpenMainWindow();
    EXPECT_EQ(frame_->RecentFiles()->Files(), (std::vector<wxString>{b, a}));
    EXPECT_EQ(MenuLabels(), (std::vector<wxString>{"b & c.st1", "a.st1"}));
}

TEST_F(RecentFilesTest, StoredCapacityLimitsWhatIsLoaded)
{
    {
        const auto settings = Settings();
        // Capacity 2 with three stored entries: only the first two are loaded, and p3 is ignored.
        settings->Write("NumRecent", 2L);
        for (int i = 1; i <= 3; ++i)
            settings->Write(wxString::Format("Recent%i", i), wxString::Format("/w/p%i.st1", i));
    }
    OpenMainWindow();
    EXPECT_EQ(frame_->RecentFiles()->Capacity(), 2u);
    EXPECT_EQ(frame_->RecentFiles()->Files(), (std::vector<wxString>{"/w/p1.st1", "/w/p2.st1"}));
}

}  // namespace
