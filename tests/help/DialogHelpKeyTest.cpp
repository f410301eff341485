// F1 in each dialog opens the shared help window on the dialog's own topic; other keys go on.

#include <functional>
#include <wx/confbase.h>
#include <wx/html/helpfrm.h>
#include <wx/textctrl.h>

#include "data/ModelData.h"
#include "data/ReferenceList.h"
#include "help/wxAboutDlg.h"
#include "references/wxEditReferenceDialog.h"
#include "references/wxReferencesDialog.h"
#include "references/wxSelectReferenceDialog.h"
#include "settings/wxSchemesDialog.h"
#include "tests/help/HelpTestSupport.h"

namespace {

// One row of the parameter table: the name that suffixes the test, a factory that builds the
// dialog from the objects the test owns, and the topic F1 must show.
struct DialogTopic {
    const char* name;
    std::function<wxDialog*(ReferenceList&, ModelData&, wxConfigBase&)> open;
    const char* topic;
};

// Combines HelpFixture's help controller with a DialogTopic parameter, so each table row runs the
// same F1 check.
class DialogHelpKeyTest : public HelpFixture, public testing::WithParamInterface<DialogTopic> {
protected:
    // Presses a key in `window` as the keyboard would reach its dialog.
    static bool Press(wxWindow* window, int key)
    {
        // A char-hook event is sent to the window itself; ProcessWindowEvent reports true only
        // when a handler took the key without skipping it, so the result tells whether the key was
        // consumed.
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = key;
        event.SetEventObject(window);
        return window->ProcessWindowEvent(event);
    }
};

TEST_P(DialogHelpKeyTest, F1OpensTheDialogsTopicTwiceAlike)
{
    ReferenceList references;
    ModelData project;
    const auto store = Settings();
    // The factory creates the dialog on the heap and the test shows it without a modal loop, so it
    // ends with Destroy rather than going out of scope.
    wxDialog* dialog = GetParam().open(references, project, *store);
    dialog->Show();
    Pump();
    Press(dialog, WXK_F1);
    ASSERT_TRUE(PumpUntil([&] { return !ShownTopic().empty(); }, 10));
    EXPECT_EQ(ShownTopic(), GetParam().topic);
    EXPECT_TRUE(help_->GetFrame()->GetTitle().StartsWith("Rivo Help - "))
        << help_->GetFrame()->GetTitle().utf8_string();

    // Moving the help window to another page before the second press proves that F1 navigates
    // again, rather than leaving the earlier page in place.
    help_->Display("doc1.htm");
    Pump();
    Press(dialog, WXK_F1);
    Pump();
    EXPECT_EQ(ShownTopic(), GetParam().topic) << "the same topic on the second press";
    dialog->Destroy();
}

// The two settings rows share one dialog class and differ only in Mode, which chooses between the
// system and project topics.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogHelpKeyTest,
    testing::Values(
        DialogTopic{"EditReference",
                    [](ReferenceList& r, ModelData&, wxConfigBase&) -> wxDialog* {
                        return new wxEditReferenceDialog(nullptr, r, "Time Step", "");
                    },
                    "doc21.htm#editref"},
        DialogTopic{"SelectReference",
                    [](ReferenceList& r, ModelData&, wxConfigBase&) -> wxDialog* {
                        return new wxSelectReferenceDialog(nullptr, r);
                    },
                    "doc21.htm#editref"},
        DialogTopic{"References",
                    [](ReferenceList& r, ModelData&, wxConfigBase&) -> wxDialog* {
                        return new wxReferencesDialog(nullptr, r, false);
                    },
                    "doc20.htm#viewref"},
        DialogTopic{"DefaultSettings",
                    [](ReferenceList&, ModelData& p, wxConfigBase& s) -> wxDialog* {
                        return new wxSchemesDialog(nullptr, wxSchemesDialog::Mode::Defaults, p,
                                                   s, false);
                    },
                    "doc23.htm#sysconf"},
        DialogTopic{"ProjectSettings",
                    [](ReferenceList&, ModelData& p, wxConfigBase& s) -> wxDialog* {
                        return new wxSchemesDialog(nullptr, wxSchemesDialog::Mode::Project, p,
                                                   s, false);
                    },
                    "doc24.htm#prjconf"},
        DialogTopic{"About",
                    [](ReferenceList&, ModelData& p, wxConfigBase&) -> wxDialog* {
                        // The About dialog is given the project's DataVersion and an empty folder.
                        return new wxAboutDlg(nullptr, p.DataVersion, "");
                    },
                    "doc26.htm#help"}),
    [](const auto& info) { return info.param.name; });

using HelpKeyTest = DialogHelpKeyTest;

// GetParam is not used, so this test runs once, through an alias of the parameterised fixture.
TEST_F(HelpKeyTest, OtherKeysGoOnToTheirUsualHandling)
{
    ReferenceList references;
    wxEditReferenceDialog dialog(nullptr, references, "Time Step", "");
    dialog.Show();
    Pump();
    // F2 and a letter pressed in a text box must not be consumed, so they reach the control's own
    // handling and open no help.
    EXPECT_FALSE(Press(dialog.ShortBox(), WXK_F2)) << "passed on";
    EXPECT_FALSE(Press(dialog.ShortBox(), 'A'));
    Pump();
    EXPECT_TRUE(ShownTopic().empty()) << "no help for other keys";
    // F1 from the same box must be consumed, which shows that the dialog catches it from any of
    // its controls.
    EXPECT_TRUE(Press(dialog.ShortBox(), WXK_F1)) << "F1 from a control reaches the dialog";
}

}  // namespace
