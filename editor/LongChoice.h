#pragma once

#include <wx/odcombo.h>

// A read-only drop-down list for lists that may hold tens of thousands of names. The toolkit's
// own drop-down builds a native item for every name, which takes minutes for such lists; this
// one keeps the names as plain strings, fills in one step and draws only the rows in view.
// Keyboard users get what a drop-down gives them: a Tab stop, arrow, Page and Home/End keys that
// change the choice, Alt+Down to open, and typing the start of a name to jump to it. A choice
// made by the user is sent as wxEVT_COMBOBOX.
class LongChoice : public wxOwnerDrawnComboBox {
public:
    LongChoice(wxWindow* parent, wxWindowID id);

    // Replaces the names; the choice is kept when its position is still in the list.
    void SetNames(const wxArrayString& names);
    // The chosen name (not the selected part of a text, as a combo box's text entry has it).
    using wxItemContainerImmutable::GetStringSelection;

protected:
    // The list is as wide as its longest name, judged by its length so that opening it never
    // measures every name.
    wxCoord OnMeasureItemWidth(size_t item) const override;

private:
    wxCoord charWidth_ = 0;
};
