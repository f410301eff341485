/*
 * Fits the help frame to the screen, makes Escape close it, expands the book's chapters and widens
 * the contents pane. Each frame gets this once, and a frame made after the help window was closed
 * gets it again.
 */
#include "help/HelpWindowShape.h"

#include <algorithm>
#include <wx/display.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>
#include <wx/weakref.h>

namespace {

const wxSize kSmallestHelp(700, 480);

// Expands the book's first level once, so that the contents list the chapters, not one title.
void ShowChapters(wxTreeCtrl* tree)
{
    const wxTreeItemId root = tree->GetRootItem();
    if (!root.IsOk())
        return;
    // A hidden root has no row of its own, so only its children are expanded.
    if (!tree->HasFlag(wxTR_HIDE_ROOT))
        tree->Expand(root);
    wxTreeItemIdValue cookie;
    for (wxTreeItemId book = tree->GetFirstChild(root, cookie); book.IsOk();
         book = tree->GetNextChild(root, cookie))
        tree->Expand(book);
}

// A size that suits the screen's work area, centred on it.
wxRect ScreenShare()
{
    const wxRect area = wxDisplay(0u).GetClientArea();
    // A 1920x1080 work area gives 1152x810. A 1024x600 area gives 614x450, which the smallest size
    // raises to 700x480, centred 162 and 60 pixels in.
    wxSize size(area.width * 3 / 5, area.height * 3 / 4);
    size.IncTo(kSmallestHelp);
    size.DecTo(area.GetSize());
    return wxRect(wxPoint(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2),
                  size);
}

}  // namespace

void FinishHelpWindow(wxHtmlHelpController& help)
{
    // The weak reference turns null when the frame is destroyed. A later frame is then shaped even
    // at the same address, and later calls leave a resized open frame alone.
    static wxWeakRef<wxFrame> finished;
    wxHtmlHelpFrame* frame = help.GetFrame();
    if (!frame || finished.get() == frame)
        return;
    finished = frame;
    frame->SetSize(ScreenShare());
    frame->Bind(wxEVT_CHAR_HOOK, [frame](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
            frame->Close();
        else
            event.Skip();
    });
    wxHtmlHelpWindow* window = frame->GetHelpWindow();
    if (!window)
        return;
    if (wxTreeCtrl* tree = window->GetTreeCtrl())
        ShowChapters(tree);
    wxSplitterWindow* splitter = window->GetSplitterWindow();
    if (splitter && splitter->IsSplit())
        splitter->SetSashPosition(std::max(splitter->GetSashPosition(), frame->GetSize().x * 3 / 10));
}
