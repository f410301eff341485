// The main window as it opens: menus, title, status bar, the model book, and what it does with
// requests handed over by a second instance.

#include <set>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include "data/ProgramFolder.h"
#include "editor/AppEvents.h"
#include "editor/Identifiers.h"
#include "editor/RecentFileList.h"
#include "editor/wxModelBook.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/Files.h"

namespace {

// One expected fixed menu item: its command identifier, its label with the accelerator after a
// tab, its status-bar help, and whether it starts enabled.
struct MenuEntry {
    int id;
    const char* label;
    const char* help;
    bool enabled;
};

// Items expected in the normal start mode. Each is looked up by identifier across the whole bar,
// so the order of this table does not matter. Results and reference Add/Edit are expected to start
// disabled.
const MenuEntry kInteractiveMenus[] = {
    {ID_NEW, "New\tCtrl-N", "Start a new data file", true},
    {ID_OPEN, "Open\tCtrl-O", "Open an existing data file", true},
    {ID_SAVE, "Save\tCtrl-S", "Save the current data file", true},
    {ID_SAVE_AS, "Save As...\tCtrl-Shift-S", "Save the current data file to a new location", true},
    {ID_EXIT, "Exit\tCtrl+Q", "Exit the application", true},
    {ID_RUN, "Run\tF5", "Run Rivo", true},
    {ID_RESULTS, "Results\tF6", "View the model results", false},
    {ID_EXECUTION_OPTIONS, "Execution Options", "View/modify application options", true},
    {ID_VIEW_REFERENCES, "View\tF4", "View/modify references", true},
    {ID_EDIT_REFERENCE, "Add/Edit\tF2", "Add/edit a reference", false},
    {ID_DEFAULT_SETTINGS, "Default Numerical Solution Settings",
     "View/modify default settings for numerical solution schemes", true},
    {ID_PROJECT_SETTINGS, "Project Numerical Solution Settings",
     "View/modify project settings for numerical solution schemes", true},
    {ID_HELP_CONTENTS, "Contents", "Help file contents", true},
    {ID_CONTEXT_HELP, "Help on This Field\tF1", "Help on the current field or page", true},
    {ID_ABOUT, "About", "About Rivo", true},
};

// Accelerators are kept by wx in its own spelling; compare them in that form.
wxString Normalised(const wxString& label)
{
    wxString text = label;
    // The two-key form must be replaced first. Otherwise "Ctrl-" inside "Ctrl-Shift-S" would
    // become "Ctrl+Shift-S". Traced: "Save As...\tCtrl-Shift-S" becomes "Save
    // As...\tCtrl+Shift+S".
    text.Replace("Ctrl-Shift-", "Ctrl+Shift+");
    text.Replace("Ctrl-", "Ctrl+");
    return text;
}

using MainFrameTest = EditorFixture;

TEST_F(MainFrameTest, InteractiveMenusHaveTheirLabelsHelpAndState)
{
    OpenMainWindow();
    wxMenuBar* bar = frame_->GetMenuBar();
    // Asserted, not expected, so the title loop below cannot index past a shorter bar.
    ASSERT_EQ(bar->GetMenuCount(), 5u);
    const char* titles[] = {"File", "Model", "References", "Options", "Help"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(bar->GetMenuLabelText(i), titles[i]);
    for (const MenuEntry& entry : kInteractiveMenus) {
        SCOPED_TRACE(entry.label);
        wxMenuItem* item = bar->FindItem(entry.id);
        ASSERT_NE(item, nullptr);
        // The mnemonic ampersands are stripped but the accelerator is kept. Both sides are then
        // normalised, so "Ctrl-N" in the table and "Ctrl+N" from wx compare equal.
        EXPECT_EQ(Normalised(wxStripMenuCodes(item->GetItemLabel(), wxStrip_Mnemonics)),
                  Normalised(entry.label));
        EXPECT_EQ(item->GetHelp(), entry.help);
        EXPECT_EQ(item->IsEnabled(), entry.enabled);
        EXPECT_TRUE(item->GetBitmap().IsOk()) << "every fixed item has a small icon";
    }
    // The items of the framework-edit File menu must be absent in normal mode.
    EXPECT_EQ(bar->FindItem(ID_IMPORT), nullptr);
    EXPECT_EQ(bar->FindItem(ID_SAVE_AND_EXIT), nullptr);
}

TEST_F(MainFrameTest, FrameworkModeHasItsOwnFileMenuAndNoModelMenu)
{
    // Framework edit mode, started with three strings. The title below shows the first of them
    // with ".gid" appended.
    OpenMainWindow(ProgramFolder(), StartMode::FrameworkEdit, {"/f/site", "/f/out", "s1"});
    wxMenuBar* bar = frame_->GetMenuBar();
    // Four menus here against five in normal mode, because the Model menu is left out.
    EXPECT_EQ(bar->GetMenuCount(), 4u);
    EXPECT_NE(bar->FindItem(ID_IMPORT), nullptr);
    EXPECT_NE(bar->FindItem(ID_SAVE_AND_EXIT), nullptr);
    EXPECT_NE(bar->FindItem(ID_SAVE), nullptr);
    for (int id : {ID_NEW, ID_OPEN, ID_SAVE_AS, ID_RUN, ID_RESULTS})
        EXPECT_EQ(bar->FindItem(id), nullptr) << id;
    // This mode keeps no recent-files list, so the accessor returns null.
    EXPECT_EQ(frame_->RecentFiles(), nullptr);
    EXPECT_EQ(frame_->GetTitle(), "Rivo - /f/site.gid");
}

// The letter after "&" in a label, lower case; 0 when the label has none.
wxChar Mnemonic(const wxString& label)
{
    // Stopping at i + 1 < length keeps label[i + 1] in range, so a lone trailing "&" is ignored. A
    // doubled "&&" is a literal ampersand, and both characters are skipped. Traced: "Save &&
    // &Close" skips the pair and returns 'c'.
    for (size_t i = 0; i + 1 < label.length(); ++i) {
        if (label[i] == '&' && label[i + 1] == '&')
            ++i;
        else if (label[i] == '&')
            return wxTolower(label[i + 1]);
    }
    return 0;
}

// Every menu and fixed item is reachable from the keyboard, each by a letter of its own.
void ExpectDistinctMnemonics(wxMenuBar* bar)
{
    // The bar titles share one set. Each menu gets its own set for its items, because items in
    // different menus may use the same letter.
    std::set<wxChar> titles;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
        const wxString title = bar->GetMenuLabel(i);
        SCOPED_TRACE(title.utf8_string());
        const wxChar key = Mnemonic(title);
        EXPECT_NE(key, 0);
        // insert().second is false when the letter is already in the set, which flags a duplicate.
        EXPECT_TRUE(titles.insert(key).second) << "mnemonic used twice in the menu bar";
        std::set<wxChar> items;
        for (const wxMenuItem* item : bar->GetMenu(i)->GetMenuItems()) {
            // Separators have no label. Recent-file entries use identifiers in the recent range
            // and are made per file, so neither is checked.
            if (item->IsSeparator() || (item->GetId() >= ID_RECENT_FIRST && item->GetId() <= ID_RECENT_LAST))
                continue;
            SCOPED_TRACE(item->GetItemLabel().utf8_string());
            const wxChar itemKey = Mnemonic(item->GetItemLabel());
            EXPECT_NE(itemKey, 0);
            EXPECT_TRUE(items.insert(itemKey).second) << "mnemonic used twice in one menu";
        }
    }
}

TEST_F(MainFrameTest, EveryMenuAndItemHasItsOwnMnemonic)
{
    OpenMainWindow();
    ExpectDistinctMnemonics(frame_->GetMenuBar());
    // Destroy defers the deletion of a top-level window. Nulling frame_ and pumping lets that
    // deletion finish before the framework-mode window is opened.
    frame_->Destroy();
    frame_ = nullptr;
    Pump();
    OpenMainWindow(ProgramFolder(), StartMode::FrameworkEdit, {"/f/site", "/f/out", "s1"});
    ExpectDistinctMnemonics(frame_->GetMenuBar());
}

TEST_F(MainFrameTest, ResizableWindowWithStatusBarAndBook)
{
    OpenMainWindow();
    EXPECT_TRUE(frame_->HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(frame_->HasFlag(wxMAXIMIZE_BOX));
    EXPECT_TRUE(frame_->HasFlag(wxMINIMIZE_BOX));
    // Only lower bounds are checked, since the window manager may make the window larger.
    EXPECT_GE(frame_->GetSize().x, 565);
    EXPECT_GE(frame_->GetSize().y, 550);
    wxStatusBar* status = frame_->GetStatusBar();
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetId(), ID_STATUS_BAR);
    EXPECT_EQ(status->GetName(), "StatusBar");
    EXPECT_EQ(status->GetFieldsCount(), 1);
    ASSERT_NE(frame_->Book(), nullptr);
    EXPECT_EQ(frame_->Book()->GetId(), ID_MODEL_BOOK);
}

TEST_F(MainFrameTest, TitleShowsFileAndChanges)
{
    OpenMainWindow();
    EXPECT_EQ(frame_->GetTitle(), "Rivo - New Project");
    // Typing into box 10025 marks the project modified, and the title shows this with a trailing
    // "*".
    Type(Find<wxWindow>(10025), "2");
    EXPECT_EQ(frame_->GetTitle(), "Rivo - New Project*");
    EXPECT_TRUE(state_->IsModified());

    const wxString path = CopyProject("creek.st1");
    ASSERT_TRUE(frame_->Files().OpenProject(path, false, false));
    // After opening, the title shows the file's full path and the "*" is gone.
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + path);
    Type(Find<wxWindow>(10025), "0.25");
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + path + "*");
}

TEST_F(MainFrameTest, SecondInstanceRequestAsksToSaveThenOpens)
{
    OpenMainWindow();
    const wxString path = CopyProject("handed over.st1");
    Type(Find<wxWindow>(10025), "2");
    // wxQueueEvent takes ownership of the event, so it is made with new and never deleted here.
    auto* request = new wxCommandEvent(wxEVT_IPC_COMMAND, 0);
    request->SetInt(IPC_LOAD_FILE);
    request->SetString(path);
    wxQueueEvent(frame_, request);
    // The request waits in the queue; it is handled only when Pump runs the event loop.
    EXPECT_EQ(frame_->GetTitle(), "Rivo - New Project*") << "queued, not handled inside the call";
    MessageSeen question;
    // The save question is answered No, so the edit is dropped and the handed-over file opens.
    wxTEST_DIALOG(Pump(), AnswerMessage(wxNO, &question));
    EXPECT_EQ(question.Caption, "Save Changes");
    EXPECT_EQ(question.Message, "Do you wish to save the changes to the current file?");
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + path);
    EXPECT_TRUE(frame_->RecentFiles()->Files().empty()) << "handed-over files stay off the list";
}

TEST_F(MainFrameTest, SecondInstanceCancelKeepsProjectAndRaiseOnlyRaises)
{
    OpenMainWindow();
    Type(Find<wxWindow>(10025), "2");
    auto* load = new wxCommandEvent(wxEVT_IPC_COMMAND, 0);
    load->SetInt(IPC_LOAD_FILE);
    load->SetString(CopyProject("other.st1"));
    wxQueueEvent(frame_, load);
    // Cancel stops the load, so the unsaved new project stays, "*" included.
    wxTEST_DIALOG(Pump(), AnswerMessage(wxCANCEL));
    EXPECT_EQ(frame_->GetTitle(), "Rivo - New Project*");

    // The frame is hidden first so that IPC_RAISE can be seen to show it again. The unchanged
    // title shows that nothing was loaded.
    frame_->Hide();
    auto* raise = new wxCommandEvent(wxEVT_IPC_COMMAND, 0);
    raise->SetInt(IPC_RAISE);
    wxQueueEvent(frame_, raise);
    Pump();
    EXPECT_TRUE(frame_->IsShown());
    EXPECT_EQ(frame_->GetTitle(), "Rivo - New Project*");
}

TEST_F(MainFrameTest, HelpWithoutBookIsReported)
{
    OpenMainWindow();
    Command(ID_HELP_CONTENTS);
    // The fixture collects error messages instead of showing them, so the missing help book gives
    // exactly one entry.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0], "The help book of Rivo was not found.");
}

TEST_F(MainFrameTest, ExecutionOptionsPreselectAndStoreTheChoice)
{
    OpenMainWindow();
    ChoiceSeen seen;
    // Entry 1, the temporary-file choice, is chosen, and the dialog's caption, preselection and
    // choices are recorded.
    wxTEST_DIALOG(Command(ID_EXECUTION_OPTIONS), ChooseEntry(1, &seen));
    EXPECT_EQ(seen.Caption, "Execution Options");
    EXPECT_EQ(seen.Preselected, 2) << "asking is the default";
    ASSERT_EQ(seen.Choices.size(), 3u);
    EXPECT_EQ(seen.Choices[0], "1.  Automatically save on run");
    EXPECT_EQ(seen.Choices[1], "2.  Save to temporary file on run   ");
    EXPECT_EQ(seen.Choices[2], "3.  Prompt user for action");
    // Choosing an entry sets exactly one of the three flags. Entry 1 leaves only TempOnRun set.
    EXPECT_FALSE(state_->Options().SaveOnRun);
    EXPECT_TRUE(state_->Options().TempOnRun);
    EXPECT_FALSE(state_->Options().PromptOnRun);

    wxTEST_DIALOG(Command(ID_EXECUTION_OPTIONS), ChooseEntry(-1, &seen));
    // On reopening, the stored choice (index 1) is preselected. Answering -1 cancels and leaves
    // the choice as it was.
    EXPECT_EQ(seen.Preselected, 1);
    EXPECT_TRUE(state_->Options().TempOnRun) << "Cancel changes nothing";
}

}  // namespace
