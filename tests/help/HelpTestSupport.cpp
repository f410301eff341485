/*
 * Gives each help test a controller holding the built help book and registers it as the controller
 * that F1 reaches. It unregisters and frees it in reverse order at the end, and reads back the
 * page and anchor its window shows.
 */
#include "tests/help/HelpTestSupport.h"

#include <wx/filename.h>
#include <wx/fs_zip.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>

#include "help/HelpTopics.h"
#include "tests/support/Files.h"

void HelpFixture::SetUp()
{
    EditorFixture::SetUp();
    // The zip handler is added only once per process, because the help book is a zip archive and a
    // second AddHandler would register the handler twice.
    static bool zipHandler = false;
    if (!zipHandler) {
        wxFileSystem::AddHandler(new wxZipFSHandler);
        zipHandler = true;
    }
    help_ = std::make_unique<wxHtmlHelpController>();
    ASSERT_TRUE(help_->AddBook(wxString::FromUTF8(BinPath("help.htb")))) << BinPath("help.htb");
    SetHelpController(help_.get());
}

void HelpFixture::TearDown()
{
    // Unregistering before the frame and controller are freed means no F1 reaches a freed
    // controller; Pump lets the pending frame destruction run before reset.
    SetHelpController(nullptr);
    if (help_->GetFrame())
        help_->GetFrame()->Destroy();
    Pump();
    help_.reset();
    EditorFixture::TearDown();
}

wxString HelpFixture::ShownTopic()
{
    if (!help_->GetFrame() || !help_->GetHelpWindow())
        return wxString();
    const wxHtmlWindow* page = help_->GetHelpWindow()->GetHtmlWindow();
    const wxString anchor = page->GetOpenedAnchor();
    // Cutting at the last ':' drops the archive prefix of the opened location, so
    // ".../help.htb#zip:doc24.htm" gives "doc24.htm".
    const wxString name = wxFileName(page->GetOpenedPage().AfterLast(':')).GetFullName();
    return anchor.empty() ? name : name + "#" + anchor;
}
