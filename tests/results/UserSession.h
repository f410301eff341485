#pragma once

// A person's session with modal windows, played step by step from a timer: a modal window runs
// its own event loop, so the steps go on inside the loops they open. Each step waits until its
// window is ready, then acts as a user does: clicks and keys travel through the X server
// (XTest), the close box sends the window system's close request.

#include <functional>
#include <string>
#include <vector>
#include <wx/timer.h>
#include <wx/toplevel.h>

class wxTopLevelWindow;
class wxWindow;

class UserSession : public wxTimer {
public:
    // `ready` is asked again and again until it holds; then `act` runs once.
    void Step(const std::string& name, std::function<bool()> ready, std::function<void()> act);
    // Runs `start`, which shows the first modal window, while the steps play. A step that is not
    // ready within `seconds`, or windows still open `seconds` after the last step, fail the
    // test; every modal window is then ended so that the test ends.
    void Play(const std::function<void()>& start, double seconds = 30);
    // The steps that never acted, by name.
    std::vector<std::string> Left() const;

    void Notify() override;

private:
    struct Entry {
        std::string Name;
        std::function<bool()> Ready;
        std::function<void()> Act;
    };
    void GiveUp();
    void EndNewestWindow();

    std::vector<Entry> steps_;
    size_t next_ = 0;
    long long waitingSince_ = 0;
    double seconds_ = 30;
    bool acting_ = false;
    bool givingUp_ = false;
};

// The button below `parent` that reads `label`; nullptr when there is none.
wxWindow* ButtonLabelled(wxWindow* parent, const wxString& label);
// A left click in the middle of `control`.
void ClickOn(wxWindow* control);
// A key pressed and released (WXK_... or a character), with modifiers (wxMOD_...).
void PressKey(int key, int modifiers = 0);
// The window system's close request, as the title bar's close box sends it.
void PressCloseBox(wxTopLevelWindow* window);
// Asks the window system to give `window` the input focus; IsActive() says when it has.
void Activate(wxTopLevelWindow* window);

// The shown top-level window of type T, nullptr when there is none.
template <class T>
T* Shown()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<T*>(window); found && found->IsShown())
            return found;
    return nullptr;
}
