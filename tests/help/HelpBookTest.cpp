// The built help book holds every page and anchor that the editor and its dialogs ask for.

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/fs_zip.h>
#include <wx/html/helpdata.h>
#include <wx/html/htmlwin.h>

#include "help/PdfFilter.h"
#include "tests/support/Files.h"

namespace {

// Every topic the editor opens: the main window's pages and fields, and each dialog.
const char* const kTopics[] = {
    "doc7.htm#model", "doc8.htm#water", "doc9.htm#constituent", "doc10.htm#velocity",
    "doc11.htm#flux",
    "doc7.htm#NumSeg", "doc7.htm#SegLen", "doc7.htm#TimeStep", "doc7.htm#SimTime",
    "doc7.htm#DispCoeff", "doc7.htm#SS", "doc7.htm#h", "doc7.htm#DSD", "doc7.htm#Por",
    "doc7.htm#FOCW", "doc7.htm#FOCS", "doc7.htm#Temp", "doc7.htm#Wind",
    "doc8.htm#Dist", "doc8.htm#H", "doc8.htm#W", "doc8.htm#CA", "doc8.htm#a", "doc8.htm#b",
    "doc8.htm#Q",
    "doc9.htm#CAS", "doc9.htm#c0", "doc9.htm#Sc0", "doc9.htm#kwd", "doc9.htm#kwp",
    "doc9.htm#ksd", "doc9.htm#ksp", "doc9.htm#Kdw", "doc9.htm#Kds", "doc9.htm#kv",
    "doc9.htm#kow", "doc9.htm#vd", "doc9.htm#mw", "doc9.htm#mdiff", "doc9.htm#hlc",
    "doc16.htm#resform", "doc17.htm#respplot", "doc18.htm#restext", "doc20.htm#viewref",
    "doc21.htm#editref", "doc23.htm#sysconf", "doc24.htm#prjconf", "doc26.htm#help",
};

// A page window that says whether an anchor exists (compared exactly, letter case counts).
class AnchorWindow : public wxHtmlWindow {
public:
    using wxHtmlWindow::wxHtmlWindow;
    bool HasAnchor(const wxString& anchor) { return ScrollToAnchor(anchor); }
};

TEST(HelpBookTest, EveryTopicTheEditorOpensIsAPageWithItsAnchor)
{
    static bool zipHandler = (wxFileSystem::AddHandler(new wxZipFSHandler), true);
    ASSERT_TRUE(zipHandler);
    InstallHelpFilters();
    wxHtmlHelpData book;
    ASSERT_TRUE(book.AddBook(wxString::FromUTF8(BinPath("help.htb"))));
    auto* frame = new wxFrame(nullptr, wxID_ANY, "pages");
    auto* page = new AnchorWindow(frame);
    for (const char* topic : kTopics) {
        const wxString url = book.FindPageByName(topic);
        if (url.empty()) {
            ADD_FAILURE() << "no page for " << topic;
            continue;
        }
        EXPECT_TRUE(page->LoadPage(url.BeforeLast('#'))) << topic;
        EXPECT_TRUE(page->HasAnchor(wxString(topic).AfterLast('#'))) << topic;
    }
    frame->Destroy();
}

}  // namespace
