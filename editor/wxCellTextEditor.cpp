/*
 * A grid text editor that switches between entering and editing a cell. The key handler bound in
 * Create reads entering_. StartingKey sets that flag when a typed character opens the editor, and
 * BeginEdit, F2 or a click clears it. BeginEdit also records the grid that the arrow keys move in.
 */
#include "editor/wxCellTextEditor.h"

#include <wx/textctrl.h>

void wxCellTextEditor::Create(wxWindow* parent, wxWindowID id, wxEvtHandler* evtHandler)
{
    wxGridCellTextEditor::Create(parent, id, evtHandler);
    Text()->Bind(wxEVT_KEY_DOWN, &wxCellTextEditor::OnKeyDown, this);
    // The event is skipped so that the click still places the text cursor.
    Text()->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        entering_ = false;
        event.Skip();
    });
}

// The text cursor stands at the end of the cell's text, nothing selected, ready to be moved.
void wxCellTextEditor::BeginEdit(int row, int column, wxGrid* grid)
{
    wxGridCellTextEditor::BeginEdit(row, column, grid);
    grid_ = grid;
    entering_ = false;
    Text()->SetInsertionPointEnd();
}

// A typed character replaces the cell's text.
void wxCellTextEditor::StartingKey(wxKeyEvent& event)
{
    // F2 opens the cell in editing mode; any other starting key enters.
    entering_ = event.GetKeyCode() != WXK_F2;
    // The selected text is replaced by the character that the base class inserts next.
    if (entering_)
        Text()->SelectAll();
    wxGridCellTextEditor::StartingKey(event);
}

void wxCellTextEditor::OnKeyDown(wxKeyEvent& event)
{
    // Keys with modifiers, such as Shift+Left, keep their text-control meaning, as do all keys
    // before BeginEdit has recorded a grid.
    if (event.GetModifiers() != wxMOD_NONE || !grid_) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    if (key == WXK_F2) {
        entering_ = false;
        return;
    }
    const bool vertical = key == WXK_UP || key == WXK_DOWN;
    const bool horizontal = key == WXK_LEFT || key == WXK_RIGHT;
    if (!vertical && !(horizontal && entering_)) {
        event.Skip();
        return;
    }
    // Stores and closes the cell before moving; the event is not skipped, so the text control does
    // not also act on the arrow.
    grid_->DisableCellEditControl();
    if (key == WXK_UP)
        grid_->MoveCursorUp(false);
    else if (key == WXK_DOWN)
        grid_->MoveCursorDown(false);
    else if (key == WXK_LEFT)
        grid_->MoveCursorLeft(false);
    else
        grid_->MoveCursorRight(false);
}

void UseCellTextEditor(wxGrid& grid)
{
    grid.SetDefaultEditor(new wxCellTextEditor);
}
