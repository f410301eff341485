/*
 * Plays queued steps from a repeating timer. Step appends named (ready, act) pairs, and Play
 * restarts the state, starts a 50 ms timer and calls `start`. Each tick of Notify either acts on
 * the next ready step or checks the timeout against waitingSince_, which restarts at every action.
 * Once the session is giving up, ticks close the newest window one at a time until `start` returns
 * and the timer stops. The free functions find buttons and send clicks, keys and close requests as
 * a user's input.
 */
#include "tests/results/UserSession.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/print.h>
#include <wx/time.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

// Steps play in the order they were added, and they must all be added before Play.
void UserSession::Step(const std::string& name, std::function<bool()> ready,
                       std::function<void()> act)
{
    steps_.push_back({name, std::move(ready), std::move(act)});
}

void UserSession::Play(const std::function<void()>& start, double seconds)
{
    seconds_ = seconds;
    next_ = 0;
    waitingSince_ = wxGetLocalTimeMillis().GetValue();
    givingUp_ = false;
    // The timer starts before `start`, because `start` blocks in the first modal loop and the
    // steps must tick inside it.
    Start(50);
    start();
    Stop();
}

std::vector<std::string> UserSession::Left() const
{
    std::vector<std::string> left;
    for (size_t i = next_; i < steps_.size(); ++i)
        left.push_back(steps_[i].Name);
    return left;
}

void UserSession::Notify()
{
    // An action may open a window whose loop runs inside it: the timer fires there again.
    if (givingUp_) {
        EndNewestWindow();
        return;
    }
    // While an action is still running, ticks delivered from within it are ignored, so only one
    // action runs at a time.
    if (acting_)
        return;
    const long long now = wxGetLocalTimeMillis().GetValue();
    if (next_ >= steps_.size()) {
        // With the default of 30 seconds, this fails once 30000 ms have passed since the last
        // action while windows are still open.
        if (now - waitingSince_ > static_cast<long long>(seconds_ * 1000)) {
            ADD_FAILURE() << "the windows stayed open after the last step";
            givingUp_ = true;
        }
        return;
    }
    Entry& step = steps_[next_];
    if (!step.Ready()) {
        if (now - waitingSince_ > static_cast<long long>(seconds_ * 1000))
            GiveUp();
        return;
    }
    // The index and the clock advance before Act runs. The timeout therefore counts from this
    // action, and Left() drops the step even if Act never returns.
    ++next_;
    waitingSince_ = now;
    acting_ = true;
    step.Act();
    acting_ = false;
}

void UserSession::GiveUp()
{
    ADD_FAILURE() << "step " << next_ + 1 << " \"" << steps_[next_].Name << "\" was never ready";
    givingUp_ = true;
}

// One window per tick, the newest first: only the innermost modal loop can end.
void UserSession::EndNewestWindow()
{
    // Walks wxTopLevelWindows from its end. A shown print preview is closed, and otherwise a modal
    // dialog is ended with Cancel.
    for (auto it = wxTopLevelWindows.rbegin(); it != wxTopLevelWindows.rend(); ++it) {
        if (auto* preview = dynamic_cast<wxPreviewFrame*>(*it); preview && preview->IsShown()) {
            preview->Close(true);
            return;
        }
        if (auto* dialog = dynamic_cast<wxDialog*>(*it); dialog && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
            return;
        }
    }
}

wxWindow* ButtonLabelled(wxWindow* parent, const wxString& label)
{
    // Depth-first search through all descendants; the first button whose label matches exactly
    // wins.
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* button = dynamic_cast<wxButton*>(child); button && button->GetLabel() == label)
            return button;
        if (wxWindow* inner = ButtonLabelled(child, label))
            return inner;
    }
    return nullptr;
}

void ClickOn(wxWindow* control)
{
    // ASSERT returns from this function early when there is no control.
    ASSERT_NE(control, nullptr) << "nothing to click";
    const wxRect rect = control->GetScreenRect();
    wxUIActionSimulator simulator;
    // Moving the pointer to the control's screen centre before clicking means the control must be
    // on screen and not covered.
    simulator.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2);
    simulator.MouseClick();
}

void PressKey(int key, int modifiers)
{
    wxUIActionSimulator simulator;
    simulator.Char(key, modifiers);
}

void PressCloseBox(wxTopLevelWindow* window)
{
    // The toolkit's own way to ask for a close exactly as the close box does: the request
    // passes through the same checks, modal grabs included.
    using Close = void (*)(void* window);
    // Looked up once at run time with dlsym and kept in a static. The window's handle is passed to
    // it as the GTK window.
    static const auto close = reinterpret_cast<Close>(dlsym(RTLD_DEFAULT, "gtk_window_close"));
    ASSERT_NE(close, nullptr);
    close(window->GetHandle());
}

void Activate(wxTopLevelWindow* window)
{
    window->Raise();
}
