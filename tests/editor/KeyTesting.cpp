#include "tests/editor/KeyTesting.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/weakref.h>

namespace {

// The focus as the toolkit holds it: it may sit in an inner part of a control that the class
// library does not see (the button of a choice). Asked of the toolkit the program has loaded,
// whose headers the build does not need.
struct Toolkit {
    using WindowFocus = void* (*)(void* window);
    using IsAncestor = int (*)(void* widget, void* ancestor);
    WindowFocus windowFocus =
        reinterpret_cast<WindowFocus>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
    IsAncestor isAncestor =
        reinterpret_cast<IsAncestor>(dlsym(RTLD_DEFAULT, "gtk_widget_is_ancestor"));
    bool Loaded() const { return windowFocus && isAncestor; }
};

const Toolkit& Gtk()
{
    static const Toolkit toolkit;
    return toolkit;
}

void* FocusWidget(wxWindow* top)
{
    wxWindow* frame = wxGetTopLevelParent(top);
    return frame && Gtk().Loaded() ? Gtk().windowFocus(frame->GetHandle()) : nullptr;
}

// The innermost window below `parent` whose widget holds `focus`.
wxWindow* Holding(wxWindow* parent, void* focus)
{
    for (wxWindow* child : parent->GetChildren()) {
        void* widget = child->GetHandle();
        if (widget && (widget == focus || Gtk().isAncestor(focus, widget))) {
            wxWindow* inner = Holding(child, focus);
            return inner ? inner : child;
        }
    }
    return nullptr;
}

// The frame the keys are meant for. Another program on the display may take the input focus
// between two keys: the frame takes it back first.
wxWeakRef<wxTopLevelWindow> keyFrame;

bool Activate(wxTopLevelWindow* frame)
{
    if (frame->IsActive())
        return true;
    frame->Raise();
    return WaitFor([&] { return frame->IsActive(); });
}

// A control made of windows of its own (the grid's cell area and cell editor, the list's item
// area) counts as one control.
bool IsComposite(const wxWindow* window)
{
    return dynamic_cast<const wxGrid*>(window) || dynamic_cast<const wxListCtrl*>(window);
}

}  // namespace

bool FocusOn(wxWindow* control)
{
    if (!Gtk().Loaded()) {
        ADD_FAILURE() << "the toolkit's focus functions are not loaded";
        return false;
    }
    auto* frame = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(control));
    if (!frame)
        return false;
    keyFrame = frame;
    frame->Raise();
    if (!Activate(frame))
        return false;
    // A grid takes keys in its cell area, where a click would put the focus.
    auto* grid = dynamic_cast<wxGrid*>(control);
    (grid ? grid->GetGridWindow() : control)->SetFocus();
    return WaitFor([&] { return FocusedControl(frame) == control; });
}

void SendKey(int key, int modifiers)
{
    if (keyFrame)
        Activate(keyFrame);
    wxUIActionSimulator simulator;
    simulator.Char(key, modifiers);
    // The events travel through the X server before the toolkit reads them.
    RunEvents(60);
}

void SendText(const wxString& text)
{
    for (wxUniChar c : text)
        SendKey(static_cast<int>(c.GetValue()));
}

wxWindow* FocusedControl(wxWindow* top)
{
    void* focus = FocusWidget(top);
    wxWindow* focused = focus ? Holding(top, focus) : nullptr;
    wxWindow* control = focused;
    for (wxWindow* window = focused; window && window != top; window = window->GetParent())
        if (IsComposite(window))
            control = window;
    return control;
}

wxWindow* TabFrom(wxWindow* top, bool backward)
{
    void* before = FocusWidget(top);
    SendKey(WXK_TAB, backward ? wxMOD_SHIFT : wxMOD_NONE);
    WaitFor([&] { return FocusWidget(top) != before; });
    return FocusedControl(top);
}

std::string Describe(const wxWindow* control)
{
    if (!control)
        return "(nothing)";
    std::string text = wxString(control->GetClassInfo()->GetClassName()).utf8_string();
    text += " " + std::to_string(control->GetId());
    const wxString label = control->GetLabel();
    if (!label.empty() && !dynamic_cast<const wxGrid*>(control))
        text += " '" + label.utf8_string() + "'";
    return text;
}

std::string Describe(const std::vector<wxWindow*>& controls)
{
    std::string text;
    for (const wxWindow* control : controls)
        text += "\n  " + Describe(control);
    return text;
}
