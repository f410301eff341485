#pragma once

#include <wx/grid.h>

// The text editor of a grid's number cells, with the two ways of editing a spreadsheet has.
// Opened by typing, the cell is being entered: the arrow keys store it and move the cursor to the
// next cell. Opened with F2 or the mouse (or after F2 or a click while entering), the cell is
// being edited: Left and Right move the text cursor. Up and Down always store and move, as a
// cell holds one line.
class wxCellTextEditor : public wxGridCellTextEditor {
public:
    void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* evtHandler) override;
    void BeginEdit(int row, int column, wxGrid* grid) override;
    void StartingKey(wxKeyEvent& event) override;
    wxGridCellEditor* Clone() const override { return new wxCellTextEditor; }

    bool Entering() const { return entering_; }

private:
    void OnKeyDown(wxKeyEvent& event);

    wxGrid* grid_ = nullptr;
    bool entering_ = false;
};

// Gives the grid's text cells that editor.
void UseCellTextEditor(wxGrid& grid);
