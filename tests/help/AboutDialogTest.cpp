// The About window: its caption with the data version, Rivo's picture, the texts and the build
// date, opened from the Help menu.

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "data/ProgramFolder.h"
#include "editor/Identifiers.h"
#include "help/wxAboutDlg.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/DialogDriving.h"
#include "tests/support/Files.h"
#include "tests/support/Process.h"

namespace {

// Collects the labels of the dialog's direct static-text children in the order GetChildren lists
// them, which the test relies on to tell the three texts apart.
std::vector<wxString> Texts(wxWindow* dialog)
{
    std::vector<wxString> texts;
    for (wxWindow* child : dialog->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            texts.push_back(text->GetLabel());
    return texts;
}

using AboutDialogTest = EditorFixture;

TEST_F(AboutDialogTest, ShowsVersionPictureTextsAndBuildDate)
{
    OpenMainWindow();
    // wxTEST_DIALOG hands the modal dialog opened by the command to the lambda, whose return value
    // becomes the dialog's modal result.
    wxTEST_DIALOG(Command(ID_ABOUT), WorkDialog<wxAboutDlg>([](wxAboutDlg* dialog) -> int {
                      EXPECT_EQ(dialog->GetTitle(), "About Rivo - Version 1.0.2");
                      EXPECT_EQ(dialog->GetId(), 10020);
                      const auto texts = Texts(dialog);
                      EXPECT_EQ(texts.size(), 3u);
                      // Returning early on a wrong count keeps the indexing of texts[0] to
                      // texts[2] in range.
                      if (texts.size() != 3)
                          return wxID_CANCEL;
                      EXPECT_TRUE(texts[0].StartsWith("The Rivo model is a one-dimensional"));
                      EXPECT_TRUE(texts[0].EndsWith("and reachwise uniform hydraulics."));
                      EXPECT_EQ(texts[1], "Developed by the\nHalvern\nDunmere");
                      EXPECT_EQ(texts[2], BuildDate());
                      return PressAndSeeIfClosed(dialog, wxID_OK);
                  }));
}

// The version a user reads in About is the one both programs answer to --version.
TEST_F(AboutDialogTest, ShowsTheVersionTheProgramsAnswer)
{
    std::string version;
    // The first program's answer sets the version and the second must match it, so a mismatch
    // between the two programs fails here.
    for (const char* program : {"rivoui", "rivomdl"}) {
        const ProcessResult answer = RunProcess({BinPath(program), "--version"});
        ASSERT_EQ(answer.exitCode, 0) << program << ": " << answer.err;
        const std::string prefix = std::string(program) + " (Rivo) ";
        // rfind with position 0 can only match at the start, so a result of 0 means the output
        // begins with the prefix.
        ASSERT_EQ(answer.out.rfind(prefix, 0), 0u) << answer.out;
        // The version runs from the end of the prefix to the first newline, so "rivoui (Rivo)
        // 1.0.2\n" with its 14-character prefix gives "1.0.2"; with no newline, find returns npos
        // and substr takes the rest.
        const std::string answered = answer.out.substr(prefix.size(), answer.out.find('\n') - prefix.size());
        if (!version.empty()) {
            EXPECT_EQ(answered, version) << program;
        }
        version = answered;
    }
    OpenMainWindow();
    wxTEST_DIALOG(Command(ID_ABOUT), WorkDialog<wxAboutDlg>([&](wxAboutDlg* dialog) -> int {
                      EXPECT_EQ(dialog->GetTitle(), "About Rivo - Version " + version);
                      return wxID_OK;
                  }));
}

TEST_F(AboutDialogTest, ThePictureIsRivosOwnFromTheProgramFolder)
{
    // Registers wxWidgets' image handlers so that the dialog, built here without the editor, can
    // decode its picture file.
    wxInitAllImageHandlers();
    wxAboutDlg dialog(nullptr, "1.0.2", DataFolder());
    wxStaticBitmap* picture = nullptr;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* bitmap = dynamic_cast<wxStaticBitmap*>(child))
            picture = bitmap;
    ASSERT_NE(picture, nullptr);
    const wxImage image = picture->GetBitmap().ConvertToImage();
    ASSERT_EQ(image.GetSize(), wxSize(150, 150));
    // The river runs down the middle: blue there, not the empty picture of a missing file.
    EXPECT_GT(image.GetBlue(75, 140), image.GetRed(75, 140));
    // The wxID_OK button must carry the label "Close".
    EXPECT_EQ(dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK))->GetLabel(), "Close");
}

TEST(AboutBuildDateTest, IsWrittenAsDayMonthYear)
{
    const wxString date = BuildDate();
    long day = 0;
    // The first word must parse as a day from 1 to 31 and the last word must be four characters
    // long, the year.
    EXPECT_TRUE(date.BeforeFirst(' ').ToLong(&day) && day >= 1 && day <= 31) << date;
    EXPECT_TRUE(date.AfterLast(' ').length() == 4) << date;
}

}  // namespace
