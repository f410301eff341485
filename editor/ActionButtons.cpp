/*
 * Builds a list's action button, whose label is the current action, together with a menu button
 * that pops up Add, Edit and Delete. Choosing a menu item only relabels the action button; the
 * page reads the label when the button is clicked.
 */
#include "editor/ActionButtons.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include "editor/Artwork.h"

namespace {

// The menu opens below the button's top edge by this much.
constexpr int kMenuOffset = 20;

}  // namespace

ActionButtons::ActionButtons(wxWindow* page, const ActionIds& ids) : page_(page), ids_(ids)
{
    button_ = new wxButton(page, ids.Button, "Add");
    button_->SetToolTip(ids.ToolTip);
    menuButton_ = new wxBitmapButton(page, ids.MenuButton,
                                      wxArtProvider::GetBitmap(wxART_GO_DOWN, wxART_BUTTON));
    menuButton_->SetToolTip("Used to select the action to be performed, e.g., add/edit/delete.");
    menuButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowMenu(); });
    // The handler is bound to the id range Add..Delete, so Edit must lie between them, and any
    // page menu event in that range reaches OnMenu.
    page->Bind(wxEVT_MENU, &ActionButtons::OnMenu, this, ids.Add, ids.Delete);
}

wxString ActionButtons::Action() const
{
    return button_->GetLabel();
}

wxSizer* ActionButtons::Row() const
{
    // Every call makes a new sizer, which the caller must add to a layout.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(button_, wxSizerFlags().CenterVertical());
    row->Add(menuButton_, wxSizerFlags().Expand());
    return row;
}

void ActionButtons::ShowMenu()
{
    wxMenu menu;
    menu.Append(ids_.Add, "Add");
    menu.Append(ids_.Edit, "Edit");
    menu.Append(ids_.Delete, "Delete");
    // GetPosition is relative to the page, which is the coordinate space PopupMenu on the page
    // expects.
    const wxPoint below = menuButton_->GetPosition() + wxPoint(0, kMenuOffset);
    page_->PopupMenu(&menu, below);
}

void ActionButtons::OnMenu(wxCommandEvent& event)
{
    if (event.GetId() == ids_.Add)
        button_->SetLabel("Add");
    else if (event.GetId() == ids_.Edit)
        button_->SetLabel("Edit");
    else if (event.GetId() == ids_.Delete)
        button_->SetLabel("Delete");
}
