#pragma once

#include <wx/event.h>
#include <wx/string.h>

class wxBitmapButton;
class wxButton;
class wxSizer;
class wxWindow;

// Identifiers of the controls of one list's actions.
struct ActionIds {
    int Button;  // runs the current action
    int MenuButton;
    int Add, Edit, Delete;  // items of the pop-up menu, consecutive
    wxString ToolTip;       // of the action button
};

// The action button of a list (its label is the current action: "Add", "Edit" or "Delete") and
// the small button beside it that pops up the menu choosing the action; a choice reaches the
// page as a menu command. The page binds the action button's click itself and reads the action
// from its label.
class ActionButtons {
public:
    ActionButtons(wxWindow* page, const ActionIds& ids);

    wxButton* Button() const { return button_; }
    wxBitmapButton* MenuButton() const { return menuButton_; }
    wxString Action() const;
    // Both buttons side by side.
    wxSizer* Row() const;

private:
    void ShowMenu();
    void OnMenu(wxCommandEvent& event);

    wxWindow* page_;
    ActionIds ids_;
    wxButton* button_;
    wxBitmapButton* menuButton_;
};
