/*
 * Helpers that drive page controls by building the event a real click, menu choice or key would
 * send, and processing it at once on the target window, so its effect can be seen as soon as the
 * helper returns. EnterText is a modal expectation that records what a text entry dialog showed
 * and then answers it.
 */
#include "tests/editor/PageTesting.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/grid.h>
#include <wx/stattext.h>

int EnterText::OnInvoked(wxTextEntryDialog* dialog) const
{
    // The prompt is the joined text of all static-text children. It is read before the answer is
    // typed, so Default holds the dialog's pre-filled value.
    if (seen_) {
        wxString prompt;
        for (wxWindow* child : dialog->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                prompt += text->GetLabel();
        *seen_ = TextEntrySeen{dialog->GetTitle(), prompt, dialog->GetValue()};
    }
    if (cancel_)
        return wxID_CANCEL;
    // The value is set before OK is returned, so the caller reads the typed text from the dialog.
    dialog->SetValue(text_);
    return wxID_OK;
}

void Click(wxButton* button)
{
    ASSERT_NE(button, nullptr);
    wxCommandEvent event(wxEVT_BUTTON, button->GetId());
    event.SetEventObject(button);
    button->ProcessWindowEvent(event);
}

void Tick(wxCheckBox* box, bool ticked)
{
    ASSERT_NE(box, nullptr);
    box->SetValue(ticked);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    // A check box event carries the new state in its int, and handlers read it from there.
    event.SetInt(ticked);
    box->ProcessWindowEvent(event);
}

void Choose(wxRadioButton* radio)
{
    ASSERT_NE(radio, nullptr);
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->ProcessWindowEvent(event);
}

void ChooseMenuItem(wxWindow* page, int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(page);
    page->ProcessWindowEvent(event);
}

void EditCell(wxGrid* grid, int row, int column, const wxString& text)
{
    // The cursor must be on the cell for EnableCellEditControl to open that cell's editor.
    grid->SetGridCursor(row, column);
    grid->EnableCellEditControl();
    ASSERT_TRUE(grid->IsCellEditControlEnabled()) << "no editor at " << row << "," << column;
    wxGridCellEditor* editor = grid->GetCellEditor(row, column);
    wxWindow* control = editor->GetWindow();
    if (auto* combo = dynamic_cast<wxComboBox*>(control))
        combo->SetValue(text);
    else if (auto* box = dynamic_cast<wxTextCtrl*>(control))
        box->SetValue(text);
    else
        ADD_FAILURE() << "unknown cell editor";
    // GetCellEditor returns a reference-counted editor, which is released here. Disabling the edit
    // control then stores the text, as leaving the cell would.
    editor->DecRef();
    grid->DisableCellEditControl();
}

void PressKey(wxGrid* grid, int key, int modifiers)
{
    // A char-hook event reaches the grid's key handling before ordinary key events would.
    wxKeyEvent event(wxEVT_CHAR_HOOK);
    event.m_keyCode = key;
    event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
    event.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
    event.SetEventObject(grid);
    grid->ProcessWindowEvent(event);
}

void SetClipboardText(const wxString& text)
{
    // The locker keeps the clipboard open until return, and SetData takes ownership of the new
    // data object.
    wxClipboardLocker clipboard;
    ASSERT_TRUE(!!clipboard);
    ASSERT_TRUE(wxTheClipboard->SetData(new wxTextDataObject(text)));
}
