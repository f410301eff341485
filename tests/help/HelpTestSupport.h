#pragma once

#include <memory>
#include <wx/html/helpctrl.h>

#include "tests/editor/EditorFixture.h"

// The built help book in the program folder, loaded into a help controller that the dialogs'
// F1 reaches, as the editor does at start-up.
class HelpFixture : public EditorFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The page and anchor the help window shows now, e.g. "doc24.htm#prjconf"; empty when it
    // is not open.
    wxString ShownTopic();

    std::unique_ptr<wxHtmlHelpController> help_;
};
