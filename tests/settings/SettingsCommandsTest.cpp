// The Options menu of the main window: the pages follow a new solids balance type, and defaults
// set in the editor are what the next run of the real model program uses.

#include <regex>
#include <wx/filename.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "editor/Identifiers.h"
#include "editor/wxModelBook.h"
#include "settings/wxSchemesDialog.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/DialogDriving.h"
#include "tests/support/Files.h"
#include "tests/support/Process.h"

namespace {

using SettingsCommandsTest = EditorFixture;

TEST_F(SettingsCommandsTest, ANewDefaultSolidsBalanceRebuildsThePagesOnTheSamePage)
{
    OpenMainWindow();
    // Page 3 is selected first, so the rebuilt book can be checked for the same page.
    frame_->Book()->SetSelection(3);
    // A weak reference turns null when the old book is destroyed, which shows a rebuild without
    // keeping a dangling pointer.
    wxWeakRef<wxModelBook> oldBook(frame_->Book());
    // Command opens the dialog modally. WorkDialog works it in place of a user and hands back OK
    // as ShowModal's result.
    wxTEST_DIALOG(Command(ID_DEFAULT_SETTINGS),
                  WorkDialog<wxSchemesDialog>([](wxSchemesDialog* dialog) {
                      Type(dialog->SolidsBalanceBox(), "Unsteady-state with transport");
                      return PressAndSeeIfClosed(dialog, wxID_OK);
                  }));
    EXPECT_FALSE(oldBook) << "the pages were built again";
    ASSERT_NE(frame_->Book(), nullptr);
    EXPECT_EQ(frame_->Book()->GetSelection(), 3);
    // The new default reaches the editor's state and the store, but not the project, which stays
    // unmodified.
    EXPECT_EQ(state_->DefaultSolidsBalanceType(), 1);
    EXPECT_EQ(Settings()->ReadLong("SolidsBalanceType", -1), 1);
    EXPECT_FALSE(state_->IsModified()) << "defaults are no part of the project";

    // A second OK that keeps the solids balance and changes only the advection weighting must
    // leave this book alive.
    oldBook = frame_->Book();
    wxTEST_DIALOG(Command(ID_DEFAULT_SETTINGS),
                  WorkDialog<wxSchemesDialog>([](wxSchemesDialog* dialog) {
                      dialog->AdvectionBox()->SetValue("0.6");
                      return PressAndSeeIfClosed(dialog, wxID_OK);
                  }));
    EXPECT_TRUE(oldBook) << "the same solids balance keeps the pages";
}

TEST_F(SettingsCommandsTest, ProjectSettingsMarkTheProjectModified)
{
    OpenMainWindow();
    wxTEST_DIALOG(Command(ID_PROJECT_SETTINGS),
                  WorkDialog<wxSchemesDialog>([](wxSchemesDialog* dialog) {
                      EXPECT_EQ(dialog->GetTitle(), "Project Numerical Solution Settings");
                      Type(dialog->SchemeBox(), "Upwind Difference");
                      return PressAndSeeIfClosed(dialog, wxID_OK);
                  }));
    // Project settings change the project itself, so unlike defaults they mark it modified.
    EXPECT_EQ(state_->Project().AdvectionScheme, 1);
    EXPECT_TRUE(state_->IsModified());
}

// Runs the model program in batch mode on `project` with the settings store of `home`.
std::string RunModel(const std::string& project, const std::string& home)
{
    const std::string folder = wxFileName(wxString::FromUTF8(project)).GetPath().utf8_string();
    // The model runs in the project's folder with HOME set to home. HOME is the only thing the
    // three runs below vary besides the project file.
    const ProcessResult run = RunProcess({BinPath("rivomdl"), project},
                                         {folder, {{"HOME", home}}, {"DISPLAY", "WAYLAND_DISPLAY"}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Results sit beside the project, with the 4-character extension (.st1) replaced by .ac2. A
    // missing file yields empty text, so the comparisons fail rather than crash.
    const std::string results = project.substr(0, project.size() - 4) + ".ac2";
    EXPECT_TRUE(FileExists(results)) << run.err;
    return FileExists(results) ? ReadTextFile(results) : std::string();
}

std::string SetElement(std::string text, const std::string& element, const std::string& value)
{
    // Matches an element holding text with no child tags. regex_replace rewrites every match, and
    // the EXPECT flags an element absent from the file, which would leave the text unchanged.
    const std::regex pattern("<" + element + ">[^<]*</" + element + ">");
    EXPECT_TRUE(std::regex_search(text, pattern)) << element;
    return std::regex_replace(text, pattern, "<" + element + ">" + value + "</" + element + ">");
}

TEST_F(SettingsCommandsTest, DefaultsSetInTheEditorAreUsedByTheNextModelRun)
{
    OpenMainWindow();
    // A project whose results depend on the weighting and the advection scheme.
    const std::string example = files_.file("follows.st1");
    // A copy, so opening, resetting and saving never touch the example itself.
    WriteTextFile(example, ReadTextFile(SourcePath("examples/creek-sorbing-organic.st1")));
    const wxString path = wxString::FromUTF8(example);
    ASSERT_TRUE(frame_->Files().OpenProject(path, false, false));
    // Reset then OK makes the project follow the defaults, saved as -1, before the defaults are
    // changed.
    wxTEST_DIALOG(Command(ID_PROJECT_SETTINGS),
                  WorkDialog<wxSchemesDialog>([](wxSchemesDialog* dialog) {
                      Click(wxWindow::FindWindowByLabel("Reset to Default", dialog));
                      return PressAndSeeIfClosed(dialog, wxID_OK);
                  }));
    ASSERT_TRUE(frame_->Files().SaveProject(false));
    // Defaults away from the built-ins: weightings 1 and 0.3, and Upwind.
    wxTEST_DIALOG(Command(ID_DEFAULT_SETTINGS),
                  WorkDialog<wxSchemesDialog>([](wxSchemesDialog* dialog) {
                      dialog->AdvectionBox()->SetValue("1");
                      dialog->DispersionBox()->SetValue("0.3");
                      Type(dialog->SchemeBox(), "Upwind Difference");
                      return PressAndSeeIfClosed(dialog, wxID_OK);
                  }));

    const std::string following = ReadTextFile(path.utf8_string());
    // A copy of the saved project that holds those defaults itself. SolidsBalanceType 0 is the
    // built-in default, which was not changed here.
    std::string own = SetElement(following, "AdvectionParameter", "1");
    own = SetElement(own, "DispersionParameter", "0.3");
    own = SetElement(own, "AdvectionScheme", "1");
    own = SetElement(own, "SolidsBalanceType", "0");
    // Had the saved file already held these values, the copy would equal it and the comparisons
    // below would prove nothing.
    ASSERT_NE(own, following) << "the project follows the defaults (-1)";
    const std::string ownPath = files_.file("own.st1");
    WriteTextFile(ownPath, own);

    // An empty folder as HOME, a home with no stored settings.
    TempDir noSettings;
    // The project following the defaults, run with the editor's home, must match the explicit copy
    // run without settings, and must differ from itself run without settings.
    const std::string withDefaults = RunModel(path.utf8_string(), home_.path());
    EXPECT_EQ(withDefaults, RunModel(ownPath, noSettings.path()))
        << "the stored defaults act as if the project held them";
    EXPECT_NE(withDefaults, RunModel(path.utf8_string(), noSettings.path()))
        << "without them the built-in defaults give other results";
}

}  // namespace
