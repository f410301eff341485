// The menu bar of the main window. Interactive mode edits project files; framework mode edits
// the framework's files and has no Model menu. Every menu and item has a mnemonic of its own
// within its menu, so the keyboard reaches all of them (Alt+F, then N).

#include <wx/menu.h>

#include "editor/Artwork.h"
#include "editor/EditorState.h"
#include "editor/Identifiers.h"
#include "editor/RecentFileList.h"
#include "editor/Settings.h"
#include "editor/wxMainFrame.h"

namespace {

// Builds one menu item with its status-bar help text and a menu-sized icon from MenuIcon; once
// appended, the item belongs to the menu.
void Append(wxMenu* menu, int id, const wxString& label, const wxString& help, const wxArtID& icon)
{
    auto* item = new wxMenuItem(menu, id, label, help);
    item->SetBitmap(MenuIcon(icon));
    menu->Append(item);
}

wxMenu* ModelMenu()
{
    auto* menu = new wxMenu;
    Append(menu, ID_RUN, "&Run\tF5", "Run Rivo", wxART_GO_FORWARD);
    Append(menu, ID_RESULTS, "R&esults\tF6", "View the model results", wxART_REPORT_VIEW);
    menu->AppendSeparator();
    Append(menu, ID_EXECUTION_OPTIONS, "E&xecution Options", "View/modify application options",
           wxART_EXECUTABLE_FILE);
    // Results starts disabled; ModelRunCommands turns it on through EnableResults only after a run
    // that succeeds.
    menu->Enable(ID_RESULTS, false);
    return menu;
}

wxMenu* ReferencesMenu()
{
    auto* menu = new wxMenu;
    Append(menu, ID_VIEW_REFERENCES, "&View\tF4", "View/modify references", wxART_HELP_BOOK);
    Append(menu, ID_EDIT_REFERENCE, "&Add/Edit\tF2", "Add/edit a reference", wxART_EDIT);
    // Add/Edit starts disabled, so F2 does nothing until the item is enabled.
    menu->Enable(ID_EDIT_REFERENCE, false);
    return menu;
}

wxMenu* OptionsMenu()
{
    auto* menu = new wxMenu;
    Append(menu, ID_DEFAULT_SETTINGS, "&Default Numerical Solution Settings",
           "View/modify default settings for numerical solution schemes", wxART_LIST_VIEW);
    Append(menu, ID_PROJECT_SETTINGS, "&Project Numerical Solution Settings",
           "View/modify project settings for numerical solution schemes", wxART_LIST_VIEW);
    return menu;
}

wxMenu* HelpMenu()
{
    auto* menu = new wxMenu;
    Append(menu, ID_HELP_CONTENTS, "&Contents", "Help file contents", wxART_HELP);
    Append(menu, ID_CONTEXT_HELP, "Help on &This Field\tF1", "Help on the current field or page",
           wxART_QUESTION);
    menu->AppendSeparator();
    Append(menu, ID_ABOUT, "&About", "About Rivo", wxART_INFORMATION);
    return menu;
}

}  // namespace

void wxMainFrame::BuildMenus()
{
    // Framework mode swaps New and Open for Import and swaps Save As for Save and Exit. It also
    // drops both the recent-file list and the Model menu. Save, Exit and the other menus are the
    // same in both modes.
    const bool framework = state_.IsFramework();
    auto* file = new wxMenu;
    if (framework) {
        Append(file, ID_IMPORT, "&Import\tCtrl-I", "Import an existing project file",
               wxART_FILE_OPEN);
        file->AppendSeparator();
    } else {
        Append(file, ID_NEW, "&New\tCtrl-N", "Start a new data file", wxART_NEW);
        Append(file, ID_OPEN, "&Open\tCtrl-O", "Open an existing data file", wxART_FILE_OPEN);
        file->AppendSeparator();
    }
    Append(file, ID_SAVE, "&Save\tCtrl-S", "Save the current data file", wxART_FILE_SAVE);
    if (framework) {
        Append(file, ID_SAVE_AND_EXIT, "Save an&d Exit",
               "Save the current data file and exit the application", wxART_FILE_SAVE);
    } else {
        Append(file, ID_SAVE_AS, "Save &As...\tCtrl-Shift-S",
               "Save the current data file to a new location", wxART_FILE_SAVE_AS);
        // The recent-file list gets the File menu and its current item count, which is the
        // position just after Save As, ahead of the separator and Exit appended next.
        recent_ = std::make_unique<RecentFileList>(file, file->GetMenuItemCount());
    }
    file->AppendSeparator();
    Append(file, ID_EXIT, "E&xit\tCtrl+Q", "Exit the application", wxART_QUIT);

    // Menus are appended in display order, and each title's mnemonic letter differs from the
    // others: F, M, R, O and H.
    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    // Without the Model menu, framework mode has no Run, Results or Execution Options items.
    if (!framework)
        bar->Append(ModelMenu(), "&Model");
    bar->Append(ReferencesMenu(), "&References");
    bar->Append(OptionsMenu(), "&Options");
    bar->Append(HelpMenu(), "&Help");
    SetMenuBar(bar);
    // recent_ is set only in interactive mode, so the saved recent files are read into the menu
    // only there.
    if (recent_)
        recent_->Load(*OpenSettings());
}
