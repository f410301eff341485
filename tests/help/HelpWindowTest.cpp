// The help window in a person's hands: it opens at a size that suits the screen and inside it,
// its contents list the book's chapters, and Escape closes it from whichever of its parts has the
// focus, as the close box would; the next request opens a new one finished alike.

#include <wx/display.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

#include "editor/Identifiers.h"
#include "tests/editor/KeyTesting.h"
#include "tests/help/HelpTestSupport.h"

namespace {

class HelpWindowTest : public HelpFixture {
protected:
    wxHtmlHelpFrame* OpenedFrame()
    {
        PumpUntil([&] { return help_->GetFrame() && help_->GetFrame()->IsShownOnScreen(); }, 10);
        Pump(200);
        return help_->GetFrame();
    }
};

// The chapters under the book's title: the first level below the tree's root item(s).
int ExpandedChapters(wxTreeCtrl* tree, int* chapters)
{
    const wxTreeItemId root = tree->GetRootItem();
    wxTreeItemIdValue cookie;
    const wxTreeItemId book = tree->HasFlag(wxTR_HIDE_ROOT) ? tree->GetFirstChild(root, cookie) : root;
    *chapters = static_cast<int>(tree->GetChildrenCount(book, false));
    return tree->IsExpanded(book) ? *chapters : 0;
}

TEST_F(HelpWindowTest, ContentsOpenWithinTheScreenAndListTheChapters)
{
    OpenMainWindow();
    Command(ID_HELP_CONTENTS);
    wxHtmlHelpFrame* frame = OpenedFrame();
    ASSERT_NE(frame, nullptr);
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_TRUE(screen.Contains(frame->GetScreenRect()))
        << frame->GetScreenRect().x << "," << frame->GetScreenRect().y << " "
        << frame->GetSize().x << "x" << frame->GetSize().y;
    EXPECT_GE(frame->GetSize().x, screen.width / 2) << "a large screen gives the book room";
    EXPECT_GE(frame->GetSize().y, screen.height / 2);

    wxTreeCtrl* tree = frame->GetHelpWindow()->GetTreeCtrl();
    ASSERT_NE(tree, nullptr);
    int chapters = 0;
    EXPECT_GT(ExpandedChapters(tree, &chapters), 5) << chapters << " chapters, shown: none";
}

TEST_F(HelpWindowTest, EscapeClosesItAndTheNextRequestOpensItAgain)
{
    OpenMainWindow();
    Command(ID_CONTEXT_HELP);
    wxWeakRef<wxHtmlHelpFrame> frame = OpenedFrame();
    ASSERT_TRUE(frame);
    wxHtmlWindow* page = frame->GetHelpWindow()->GetHtmlWindow();
    ASSERT_TRUE(FocusOn(page));
    SendKey(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return !frame || !frame->IsShown(); }, 10)) << "closed by Escape";

    Command(ID_HELP_CONTENTS);
    frame = OpenedFrame();
    ASSERT_TRUE(frame);
    ASSERT_TRUE(FocusOn(frame->GetHelpWindow()->GetTreeCtrl()));
    SendKey(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return !frame || !frame->IsShown(); }, 10))
        << "the new window closes by Escape too";
}

}  // namespace
