#include "help/HelpTopics.h"

#include <wx/html/helpctrl.h>
#include <wx/log.h>
#include <wx/window.h>

#include "help/HelpWindowShape.h"
#include "help/PdfFilter.h"

namespace {

wxHtmlHelpController* g_help = nullptr;

// Prepares the shared help window; null, after saying so, when there is no book.
wxHtmlHelpController* PreparedHelp()
{
    if (!g_help) {
        wxLogError("The help book of Rivo was not found.");
        return nullptr;
    }
    g_help->SetTitleFormat("Rivo Help - %s");
    InstallHelpFilters();
    return g_help;
}

}  // namespace

void SetHelpController(wxHtmlHelpController* help)
{
    if (help)
        InstallHelpFilters();
    g_help = help;
}

wxHtmlHelpController* HelpController()
{
    return g_help;
}

void ShowHelpTopic(const wxString& anchor)
{
    if (wxHtmlHelpController* help = PreparedHelp()) {
        help->Display(anchor);
        FinishHelpWindow(*help);
    }
}

void ShowHelpContents()
{
    if (wxHtmlHelpController* help = PreparedHelp()) {
        help->DisplayContents();
        FinishHelpWindow(*help);
    }
}

void CloseHelpWindow()
{
    if (g_help)
        g_help->Quit();
}

// The key goes to the dialog first (a char hook), whichever of its controls has the focus.
void BindHelpKey(wxWindow* window, const wxString& anchor)
{
    window->Bind(wxEVT_CHAR_HOOK, [anchor](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_NONE)
            ShowHelpTopic(anchor);
        else
            event.Skip();
    });
}
