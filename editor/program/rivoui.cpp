// Entry of `rivoui`. Text is UTF-8 whatever locale the session has; numbers keep the C locale.
#include <clocale>
#include <wx/app.h>

#include "data/InfoOptions.h"
#include "editor/EditorUsage.h"
#include "editor/wxBrelUIApp.h"

int main(int argc, char** argv)
{
    if (const auto status = AnswerInfoOption(argc, argv, {"rivoui", RIVO_VERSION, kEditorUsage}))
        return *status;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8"))
        std::setlocale(LC_CTYPE, "");
    wxApp::SetInstance(new wxBrelUIApp);
    return wxEntry(argc, argv);
}
