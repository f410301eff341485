#include "editor/LongChoice.h"

#include <wx/dcclient.h>

LongChoice::LongChoice(wxWindow* parent, wxWindowID id)
    : wxOwnerDrawnComboBox(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                           wxCB_READONLY)
{
    wxClientDC dc(this);
    dc.SetFont(GetFont());
    // A little wider than the average character, so that names of wide letters still fit.
    charWidth_ = dc.GetCharWidth() + 1;
}

void LongChoice::SetNames(const wxArrayString& names)
{
    const int selected = GetSelection();
    Clear();
    // The popup takes the whole list at once: adding the names one by one updates its scroll
    // range for every name.
    auto* list = dynamic_cast<wxVListBoxComboPopup*>(GetPopupControl());
    list->Populate(names);
    InvalidateBestSize();
    if (selected >= 0 && selected < static_cast<int>(names.size()))
        SetSelection(selected);
}

wxCoord LongChoice::OnMeasureItemWidth(size_t item) const
{
    return static_cast<wxCoord>(GetString(static_cast<unsigned int>(item)).length()) * charWidth_ + 4;
}
