// Help as a user reaches it, with real keys and clicks through the X server: F1 on a field and in
// the dialogs, Help -> Contents from the menu, and the help window's title after a PDF link.

#include <cstdlib>
#include <sys/stat.h>
#include <wx/choicdlg.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

#include "editor/EntryNames.h"
#include "editor/Identifiers.h"
#include "editor/wxModelBook.h"
#include "tests/editor/KeyTesting.h"
#include "tests/help/HelpTestSupport.h"
#include "tests/support/DialogDriving.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int ID_SEGMENT_LENGTH = 10023;

// The first control of `kind` among the dialog's children.
template <class Control>
Control* ChildOf(wxWindow* dialog)
{
    for (wxWindow* child : dialog->GetChildren())
        if (auto* control = dynamic_cast<Control*>(child))
            return control;
    return nullptr;
}

class HelpKeysTest : public HelpFixture {
protected:
    bool ShowsTopic(const wxString& topic)
    {
        return PumpUntil([&] { return ShownTopic() == topic; }, 10);
    }

    // Shows the dialog that would be modal, presses F1 in `control` and notes the topic shown.
    template <class Dialog, class Control>
    WorkDialog<Dialog> PressF1In(wxString* shown)
    {
        return WorkDialog<Dialog>([this, shown](Dialog* dialog) {
            dialog->Show();
            Pump();
            Control* control = ChildOf<Control>(dialog);
            EXPECT_NE(control, nullptr);
            if (control && FocusOn(control)) {
                SendKey(WXK_F1);
                PumpUntil([&] { return !ShownTopic().empty(); }, 10);
            }
            *shown = ShownTopic();
            dialog->Hide();
            return wxID_CANCEL;
        });
    }
};

// Help on This Field shows the current page's topic; Contents the book's contents and first
// page, whatever page or field is current.
TEST_F(HelpKeysTest, ContentsShowsTheContentsNotThePagesTopic)
{
    OpenMainWindow();
    Command(ID_CONTEXT_HELP);
    EXPECT_TRUE(ShowsTopic("doc7.htm#model")) << ShownTopic();

    help_->Display("doc3.htm");
    Command(ID_HELP_CONTENTS);
    EXPECT_TRUE(ShowsTopic("doc1.htm")) << ShownTopic();
    EXPECT_EQ(help_->GetFrame()->GetTitle(), "Rivo Help - Welcome to Rivo");
}

TEST_F(HelpKeysTest, F1InTheExecutionOptionsShowsTheirTopic)
{
    OpenMainWindow();
    wxString shown;
    wxTEST_DIALOG(Command(ID_EXECUTION_OPTIONS), (PressF1In<wxSingleChoiceDialog, wxListBox>(&shown)));
    EXPECT_EQ(shown, "doc13.htm#execopt");
}

// Asking for a usage location's or a constituent's name is explained with its page.
TEST_F(HelpKeysTest, F1InTheNameDialogsShowsTheirPagesTopic)
{
    OpenMainWindow();
    const std::pair<size_t, const char*> pages[] = {{1, "doc8.htm#water"}, {2, "doc9.htm#constituent"}};
    for (const auto& [page, topic] : pages) {
        wxWindow* shownPage = frame_->Book()->GetPage(page);
        wxString shown;
        wxTEST_DIALOG(AskEntryName(shownPage, "New Entry", "Enter a name for the new entry."),
                      (PressF1In<wxTextEntryDialog, wxTextCtrl>(&shown)));
        EXPECT_EQ(shown, topic);
        help_->Display("doc1.htm");
        Pump();
    }
}

// The cell of the page's link to `href`, searched depth first.
const wxHtmlCell* LinkCell(const wxHtmlCell* cell, const wxString& href)
{
    for (; cell; cell = cell->GetNext()) {
        if (const wxHtmlLinkInfo* link = cell->GetLink(); link && link->GetHref() == href)
            return cell;
        if (const wxHtmlCell* inner = LinkCell(cell->GetFirstChild(), href))
            return inner;
    }
    return nullptr;
}

TEST_F(HelpKeysTest, APdfLinkLeavesAProperTitle)
{
    TempDir viewers;
    const std::string viewer = viewers.file("xdg-open");
    WriteTextFile(viewer, "#!/bin/sh\nexit 0\n");
    chmod(viewer.c_str(), 0755);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (viewers.path() + ":" + path).c_str(), 1);

    help_->SetTitleFormat("Rivo Help - %s");
    help_->Display("doc1.htm");
    ASSERT_TRUE(ShowsTopic("doc1.htm"));
    wxHtmlWindow* page = help_->GetHelpWindow()->GetHtmlWindow();
    const wxHtmlCell* link = LinkCell(page->GetInternalRepresentation(), "quickref.pdf");
    ASSERT_NE(link, nullptr);
    page->Scroll(0, 0);
    int unitX = 1, unitY = 1;
    page->GetScrollPixelsPerUnit(&unitX, &unitY);
    const wxPoint inPage = link->GetAbsPos() + wxPoint(2, link->GetHeight() / 2);
    page->Scroll(0, unitY > 0 ? inPage.y / unitY : 0);
    Pump();
    int firstX = 0, firstY = 0;
    page->GetViewStart(&firstX, &firstY);
    const wxPoint onScreen = page->ClientToScreen(inPage - wxPoint(firstX * unitX, firstY * unitY));
    ASSERT_TRUE(FocusOn(page));
    wxUIActionSimulator mouse;
    mouse.MouseMove(onScreen);
    Pump();
    mouse.MouseClick();
    EXPECT_TRUE(PumpUntil([&] { return help_->GetFrame()->GetTitle() == "Rivo Help - Quick reference (PDF)"; }, 10))
        << help_->GetFrame()->GetTitle().utf8_string();
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
