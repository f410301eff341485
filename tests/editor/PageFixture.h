#pragma once

#include <functional>

#include "editor/wxModelBook.h"
#include "tests/editor/EditorFixture.h"

// The main window on a project the test prepares, and the pages of its book.
class PageFixture : public EditorFixture {
protected:
    // Opens the main window; `prepare` fills the project and the pages are built for it. The
    // project then counts as unmodified.
    void Open(const std::function<void(ModelData&)>& prepare = {})
    {
        OpenMainWindow();
        if (prepare) {
            prepare(state_->Project());
            frame_->RebuildBook();
        }
        state_->SetModified(false);
        Pump();
    }
    wxModelBook* Book() const { return frame_->Book(); }
    wxWindow* Page(int index) const { return Book()->GetPage(static_cast<size_t>(index)); }
    void ShowPage(int index)
    {
        Book()->SetSelection(static_cast<size_t>(index));
        Pump(350);  // the focus follows a page change a moment later
    }
};
