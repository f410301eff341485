#pragma once

#include <memory>
#include <wx/modalhook.h>

class wxDialog;
class wxWindow;

// Keeps a window (the page list) disabled while a modal dialog is on the screen, so that it
// looks and acts as locked as the rest of the main window. A dialog that something answers
// without showing it changes nothing; nested dialogs keep the window disabled until the last
// one closes.
class PageListLock : public wxModalDialogHook {
public:
    explicit PageListLock(wxWindow* locked);
    ~PageListLock() override;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    // Shared with the dialogs' show handlers, which may outlive the lock.
    struct Dialogs;
    std::shared_ptr<Dialogs> dialogs_;
};
