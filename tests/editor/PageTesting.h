#pragma once

// Driving the input pages as a user would: text entry dialogs, buttons, the pop-up action
// menus, grid cells and keys.

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textdlg.h>

class wxGrid;
class wxWindow;

const wxColour kFieldGreen(192, 255, 192);
const wxColour kFieldRed(255, 128, 128);

// What a text entry dialog showed.
struct TextEntrySeen {
    wxString Caption;
    wxString Prompt;
    wxString Default;
};

// Types `text` into a text entry dialog and presses OK, or presses Cancel for `cancel`.
class EnterText : public wxExpectModalBase<wxTextEntryDialog, EnterText> {
public:
    explicit EnterText(const wxString& text, TextEntrySeen* seen = nullptr, bool cancel = false)
        : text_(text), seen_(seen), cancel_(cancel)
    {
    }

protected:
    int OnInvoked(wxTextEntryDialog* dialog) const override;

private:
    wxString text_;
    TextEntrySeen* seen_;
    bool cancel_;
};

// The first window of type T with identifier `id` below `parent` (not `parent` itself).
template <class T>
T* FindChild(wxWindow* parent, int id)
{
    for (wxWindow* child : parent->GetChildren()) {
        auto* found = dynamic_cast<T*>(child);
        if (found && child->GetId() == id)
            return found;
        if (T* below = FindChild<T>(child, id))
            return below;
    }
    return nullptr;
}

// Presses a button, ticks a check box or chooses a radio button, as a click would.
void Click(wxButton* button);
void Tick(wxCheckBox* box, bool ticked);
void Choose(wxRadioButton* radio);
// Chooses an item of a page's pop-up action menu.
void ChooseMenuItem(wxWindow* page, int id);
// Opens the cell's editor, types `text` and leaves it, as the user would.
void EditCell(wxGrid* grid, int row, int column, const wxString& text);
// Presses a key with the given modifiers while the grid has the focus.
void PressKey(wxGrid* grid, int key, int modifiers = wxMOD_NONE);
// Puts text on the real clipboard.
void SetClipboardText(const wxString& text);
