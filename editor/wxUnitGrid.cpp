/*
 * A wxGrid whose row 0 holds each column's unit (edited through choice editors) and whose rows 1
 * and below hold data values. page_ supplies the callbacks that store units and values in the
 * project, refuse cells, mark the project modified, and give captions and messages. Every change,
 * whether from the cell editor or from paste, cut, delete or clear, passes through CellEdited.
 * CellEdited stores the value, recolours the cell and adds a decimal-comma hint in the status bar.
 * Cells whose text is not the number stored are shown light red and listed by
 * CellsNotStoredAsShown. A context menu and a key hook provide copy, cut, paste, delete, clear and
 * row insertion.
 */
#include "editor/wxUnitGrid.h"

#include <cmath>
#include <wx/artprov.h>
#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/textdlg.h>
#include <wx/tokenzr.h>

#include "data/TableGaps.h"
#include "data/TextForms.h"
#include "editor/DecimalCommaHint.h"
#include "editor/FieldRow.h"
#include "editor/wxCellTextEditor.h"

namespace {

// Data row n is grid row n, because the units occupy row 0.
constexpr int kUnitsRow = 0;
constexpr int kRowLabelWidth = 50;
const wxColour kReadOnlyGrey(220, 220, 220);
const wxColour kUnacceptable(255, 128, 128);

// Whether the text of a data cell is stored as the number it shows: empty (a missing value) or
// one finite decimal number.
bool StoredAsShown(const wxString& text)
{
    return text.empty() || ReadsAsShown(text, false);
}

// With an empty art ID the item gets no bitmap. The appended item is returned.
wxMenuItem* Item(wxMenu& menu, int id, const wxString& text, const wxString& help,
                 const wxArtID& art)
{
    auto* item = new wxMenuItem(&menu, id, text, help);
    if (!art.empty())
        item->SetBitmap(wxArtProvider::GetBitmap(art, wxART_MENU));
    return menu.Append(item);
}

}  // namespace

wxUnitGrid::wxUnitGrid(wxWindow* parent, int dataRows, int columns, UnitGridPage page)
    : wxGrid(parent, wxID_ANY), page_(std::move(page))
{
    // One row more than the data rows, for the units.
    CreateGrid(dataRows + 1, columns);
    UseCellTextEditor(*this);
    SetRowLabelSize(kRowLabelWidth);
    SetRowLabelValue(kUnitsRow, "Units");
    for (int row = 1; row <= dataRows; ++row)
        SetRowLabelValue(row, wxString::Format("%i", row));
    SetDefaultCellAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
    // Units are centred while data cells keep the default right alignment.
    for (int column = 0; column < columns; ++column)
        SetCellAlignment(kUnitsRow, column, wxALIGN_CENTRE, wxALIGN_CENTRE);
    // Only the cell area takes the focus: the grid's own window around it would be a second,
    // invisible stop for Tab.
    SetCanFocus(false);

    Bind(wxEVT_GRID_CELL_CHANGED, &wxUnitGrid::OnCellChanged, this);
    Bind(wxEVT_GRID_EDITOR_SHOWN, &wxUnitGrid::OnEditorShown, this);
    Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &wxUnitGrid::OnRightClick, this);
    Bind(wxEVT_GRID_LABEL_RIGHT_CLICK, &wxUnitGrid::OnRightClick, this);
    Bind(wxEVT_CHAR_HOOK, &wxUnitGrid::OnCharHook, this);
    Bind(wxEVT_MENU, &wxUnitGrid::OnMenu, this);
}

// Sends the focus to the cell area, which is the one window that may take it.
void wxUnitGrid::SetFocus()
{
    GetGridWindow()->SetFocus();
}

void wxUnitGrid::SetUnitChoices(int column, const wxArrayString& units)
{
    // The grid takes ownership of the editor.
    SetCellEditor(kUnitsRow, column, new wxGridCellChoiceEditor(units));
}

void wxUnitGrid::ShowColumn(int column, const wxString& unit, const std::vector<double>& values)
{
    // The grid grows to fit all the values and never shrinks. For example, with 3 data rows and 5
    // values, 2 rows are added. Rows beyond the values are emptied.
    if (static_cast<int>(values.size()) > GetNumberRows() - 1)
        AddDataRows(static_cast<int>(values.size()) - (GetNumberRows() - 1));
    SetCellValue(kUnitsRow, column, unit);
    for (int row = 1; row < GetNumberRows(); ++row) {
        const size_t entry = static_cast<size_t>(row - 1);
        // Entries for which IsEmptyEntry is true are shown as blank cells.
        const bool shown = entry < values.size() && !IsEmptyEntry(values[entry]);
        SetCellValue(row, column, shown ? FormatReal(values[entry]) : wxString());
        ShowCellState(row, column);
    }
}

void wxUnitGrid::SetEditable(bool editable)
{
    editable_ = editable;
    EnableEditing(editable);
    // The units row is included, so a read-only grid is grey throughout.
    for (int row = 0; row < GetNumberRows(); ++row)
        for (int column = 0; column < GetNumberCols(); ++column)
            ShowCellState(row, column);
    ForceRefresh();
}

void wxUnitGrid::AddDataRows(int count)
{
    const int first = GetNumberRows();
    AppendRows(count);
    // The new row numbers continue from the existing ones, because each label equals its grid row
    // index.
    for (int row = first; row < GetNumberRows(); ++row) {
        SetRowLabelValue(row, wxString::Format("%i", row));
        for (int column = 0; column < GetNumberCols(); ++column)
            ShowCellState(row, column);
    }
}

void wxUnitGrid::AskForRows(int dataRows)
{
    // Width covers the row labels, every column and a vertical scroll bar.
    int width = GetRowLabelSize() + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this);
    for (int column = 0; column < GetNumberCols(); ++column)
        width += GetColSize(column);
    // The units row is counted too. For example, dataRows 10 asks for 11 default rows, plus the
    // column header and a horizontal scroll bar.
    const int height = GetColLabelSize() + (dataRows + 1) * GetDefaultRowSize() +
                       wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this);
    SetMinSize(wxSize(width, height));
}

// Grey while read-only; light red where the text is not the number the project holds.
void wxUnitGrid::ShowCellState(int row, int column)
{
    // The units row is never red, only grey when the grid is read-only.
    wxColour colour = *wxWHITE;
    if (!editable_)
        colour = kReadOnlyGrey;
    else if (row != kUnitsRow && !StoredAsShown(GetCellValue(row, column)))
        colour = kUnacceptable;
    SetCellBackgroundColour(row, column, colour);
}

wxArrayString wxUnitGrid::CellsNotStoredAsShown() const
{
    wxArrayString cells;
    // Only data rows are checked. Each entry reads "<caption>, row <n>, <column label>".
    for (int row = 1; row < GetNumberRows(); ++row)
        for (int column = 0; column < GetNumberCols(); ++column)
            if (!StoredAsShown(GetCellValue(row, column)))
                cells.Add(wxString::Format("%s, row %i, %s", page_.Caption, row,
                                           GetColLabelValue(column)));
    return cells;
}

void wxUnitGrid::CellEdited(int row, int column)
{
    // A failure of any kind in Store shows the page's error message. The cell keeps its text, and
    // its colour then shows whether the project holds that number.
    try {
        Store(row, column);
    } catch (...) {
        wxMessageBox(page_.ErrorMessage, page_.Caption, wxOK | wxICON_ERROR | wxCENTRE, this);
    }
    ShowCellState(row, column);
    RefreshBlock(row, column, row, column);
    // The decimal-comma hint concerns numbers only, so it is skipped for units.
    if (row != kUnitsRow)
        ExplainDecimalCommaInStatusBar(this, GetCellValue(row, column));
}

// A text that is not a number stores its leading number (0 for none); a number too large for a
// double is not stored, so the project keeps a finite value.
void wxUnitGrid::Store(int row, int column)
{
    const wxString text = GetCellValue(row, column);
    // A unit is stored as text, with no reading of numbers.
    if (row == kUnitsRow) {
        page_.StoreUnit(column, text);
        page_.MarkModified();
        return;
    }
    // An empty cell stores -1.0 without passing through ReadReal.
    const double value = text.empty() ? -1.0 : ReadReal(text);
    // A non-finite result leaves the project unchanged and unmarked, and the cell then shows light
    // red.
    if (!std::isfinite(value))
        return;
    page_.StoreValue(static_cast<size_t>(row - 1), column, value);
    page_.MarkModified();
}

bool wxUnitGrid::CellSelected(int row, int column) const
{
    // With a selection, only selected cells count; otherwise the cursor's cell alone does.
    if (IsSelection())
        return IsInSelection(row, column);
    return row == GetGridCursorRow() && column == GetGridCursorCol();
}

// Like the cell editor, the edit commands leave a refused cell as it is.
void wxUnitGrid::EmptyCell(int row, int column)
{
    if (page_.Refuses(row, column))
        return;
    SetCellValue(row, column, wxString());
    CellEdited(row, column);
}

void wxUnitGrid::Copy()
{
    // The bounding box starts inverted, so bottom stays -1 when nothing is selected.
    int top = GetNumberRows(), left = GetNumberCols(), bottom = -1, right = -1;
    for (int row = 0; row < GetNumberRows(); ++row)
        for (int column = 0; column < GetNumberCols(); ++column)
            if (CellSelected(row, column)) {
                top = std::min(top, row);
                bottom = std::max(bottom, row);
                left = std::min(left, column);
                right = std::max(right, column);
            }
    // Cells inside the box that are not selected are copied as empty fields between tabs. For
    // example, selecting (2,1) and (4,3) copies rows 2 to 4 and columns 1 to 3, with blanks
    // elsewhere. Every row, including the last, ends in "\n".
    if (bottom < 0)
        return;
    wxString text;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (column > left)
                text += '\t';
            if (CellSelected(row, column))
                text += GetCellValue(row, column);
        }
        text += "\n";
    }
    wxClipboardLocker clipboard;
    // The data is set only when the clipboard could be opened.
    if (!!clipboard)
        wxTheClipboard->SetData(new wxTextDataObject(text));
}

void wxUnitGrid::Cut()
{
    // On a read-only grid DeleteSelected does nothing, so Cut only copies.
    Copy();
    DeleteSelected();
}

void wxUnitGrid::Paste()
{
    if (!editable_)
        return;
    // Pasting is refused when the cursor is on the units row.
    if (GetGridCursorRow() <= kUnitsRow) {
        wxMessageBox("Data can not be pasted on the first row.", page_.Caption, wxOK | wxCENTRE,
                     this);
        return;
    }
    wxString text;
    {
        // The clipboard is closed at the end of this block, before any cell is edited.
        wxClipboardLocker clipboard;
        wxTextDataObject data;
        if (!clipboard || !wxTheClipboard->GetData(data))
            return;
        text = data.GetText();
    }
    PasteText(text);
}

// Lines end in LF or CR LF; a last line end adds no row. Rows past the end of the grid are
// added; columns past its right edge are dropped.
void wxUnitGrid::PasteText(const wxString& text)
{
    wxString rows = text;
    // CR LF is replaced first; otherwise the lone-CR step would turn each CR LF into two line
    // ends.
    rows.Replace("\r\n", "\n");
    rows.Replace("\r", "\n");
    // Without this, "1\n2\n" would give a third, empty line; with it, the text gives 2 lines.
    if (rows.EndsWith("\n"))
        rows.RemoveLast();
    // The '\0' escape character turns off escape handling, so backslashes are kept as text.
    const wxArrayString lines = wxSplit(rows, '\n', '\0');
    const int top = GetGridCursorRow(), left = GetGridCursorCol();
    // For example, with the cursor on row 9 of a 10-row grid, 3 lines need 9 + 3 - 10 = 2 more
    // rows.
    const int needed = top + static_cast<int>(lines.size()) - GetNumberRows();
    if (needed > 0)
        AddDataRows(needed);
    for (size_t line = 0; line < lines.size(); ++line) {
        const wxArrayString cells = wxSplit(lines[line], '\t', '\0');
        for (size_t cell = 0; cell < cells.size(); ++cell) {
            const int row = top + static_cast<int>(line);
            const int column = left + static_cast<int>(cell);
            // Cells past the right edge are dropped for this line; the following lines are still
            // pasted.
            if (column >= GetNumberCols())
                break;
            // Refused cells keep their text, and the cells after them are still pasted.
            if (page_.Refuses(row, column))
                continue;
            // Surrounding spaces are removed before the text is read as a number.
            SetCellValue(row, column, cells[cell].Strip(wxString::both));
            CellEdited(row, column);
        }
    }
    // The project is marked modified even if every cell was refused.
    page_.MarkModified();
    ForceRefresh();
}

void wxUnitGrid::DeleteSelected()
{
    if (!editable_)
        return;
    // Starts at row 1, so units are never deleted.
    for (int row = 1; row < GetNumberRows(); ++row)
        for (int column = 0; column < GetNumberCols(); ++column)
            if (CellSelected(row, column))
                EmptyCell(row, column);
    page_.MarkModified();
    ForceRefresh();
}

void wxUnitGrid::ClearGrid()
{
    if (!editable_)
        return;
    // Refused cells stay as they are, as in EmptyCell.
    for (int row = 1; row < GetNumberRows(); ++row)
        for (int column = 0; column < GetNumberCols(); ++column)
            EmptyCell(row, column);
    page_.MarkModified();
    ForceRefresh();
}

// The grid stays within what it can show and the window system can scroll.
void wxUnitGrid::InsertRows()
{
    wxTextEntryDialog dialog(this, "Enter the number of rows to insert", page_.Caption, "1",
                             wxTextEntryDialogStyle | wxCENTRE);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The room left is kMostDataRows less the data rows there are now.
    const long room = kMostDataRows - (GetNumberRows() - 1);
    long count = 0;
    // Text that is not a whole number, and counts of zero or less, are ignored without a message.
    if (!dialog.GetValue().Strip(wxString::both).ToLong(&count) || count <= 0)
        return;
    // For example, with 3 rows of room, asking for 5 reports that up to 3 more can be inserted and
    // adds none.
    if (count > room) {
        wxMessageBox(room > 0 ? wxString::Format("The grid holds at most %i rows: up to %li more "
                                                 "can be inserted.",
                                                 kMostDataRows, room)
                              : wxString::Format("The grid holds at most %i rows.", kMostDataRows),
                     page_.Caption, wxOK | wxICON_INFORMATION | wxCENTRE, this);
        return;
    }
    AddDataRows(static_cast<int>(count));
}

void wxUnitGrid::OnCellChanged(wxGridEvent& event)
{
    CellEdited(event.GetRow(), event.GetCol());
}

void wxUnitGrid::OnEditorShown(wxGridEvent& event)
{
    // Vetoing stops the editor from opening on a read-only grid or on a refused cell.
    if (!editable_ || page_.Refuses(event.GetRow(), event.GetCol()))
        event.Veto();
    else
        event.Skip();
}

void wxUnitGrid::OnRightClick(wxGridEvent& event)
{
    // The page can turn the context menu off altogether.
    if (!page_.MenuOffered())
        return;
    wxMenu menu;
    Item(menu, wxID_COPY, "Copy\tCtrl-C", "Copy Selected Data", wxART_COPY);
    Item(menu, wxID_CUT, "Cut\tCtrl-X", "Cut Selected Data", wxART_CUT);
    Item(menu, wxID_PASTE, "Paste\tCtrl-V", "Paste Data", wxART_PASTE);
    Item(menu, wxID_DELETE, "Delete Selected\tDEL", "Delete the Selected Data", wxART_DELETE);
    Item(menu, wxID_CLEAR, "Clear Grid", "Delete All Data in the Grid", wxART_CROSS_MARK);
    Item(menu, page_.InsertRowsId, "Insert Row(s)", "Insert One or More Rows", wxART_NEW);
    for (int id : {wxID_CUT, wxID_PASTE, wxID_CLEAR, wxID_DELETE})
        menu.Enable(id, editable_);
    // Copy stays enabled on a read-only grid; Insert Row(s) also needs the page to offer it.
    menu.Enable(page_.InsertRowsId, editable_ && page_.InsertRowsOffered());
    // The menu's commands come back to this window as wxEVT_MENU events and are handled in OnMenu.
    PopupMenu(&menu, event.GetPosition());
}

void wxUnitGrid::OnMenu(wxCommandEvent& event)
{
    const int id = event.GetId();
    if (id == wxID_COPY)
        Copy();
    else if (id == wxID_CUT)
        Cut();
    else if (id == wxID_PASTE)
        Paste();
    else if (id == wxID_DELETE)
        DeleteSelected();
    else if (id == wxID_CLEAR)
        ClearGrid();
    else if (id == page_.InsertRowsId)
        InsertRows();
    else
        event.Skip();
}

// The edit commands answer their keys also while a cell editor is open; Delete there stays
// with the editor's text.
void wxUnitGrid::OnCharHook(wxKeyEvent& event)
{
    const int raw = event.GetKeyCode();
    // Letter key codes are compared in upper case, so the checks below match either case.
    const int key = raw >= 'a' && raw <= 'z' ? raw - 'a' + 'A' : raw;
    // Exactly Ctrl is required; adding Shift or Alt lets the key pass on.
    if (event.GetModifiers() == wxMOD_CONTROL && (key == 'C' || key == 'X' || key == 'V')) {
        // Closing the editor first ends the open edit, so the cell holds the edited text before it
        // is copied or replaced.
        if (IsCellEditControlEnabled())
            DisableCellEditControl();
        if (key == 'C')
            Copy();
        else if (key == 'X')
            Cut();
        else
            Paste();
        return;
    }
    if (key == WXK_DELETE && event.GetModifiers() == wxMOD_NONE && !IsCellEditControlShown()) {
        DeleteSelected();
        return;
    }
    // Tab leaves the grid from any cell, ending an open edit first: the grid is one stop on
    // the way down the page; the arrow keys and Enter move between its cells.
    if (key == WXK_TAB && (event.GetModifiers() & ~wxMOD_SHIFT) == 0) {
        // Only Shift may accompany Tab, and it reverses the direction.
        if (IsCellEditControlShown())
            DisableCellEditControl();
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                                   : wxNavigationKeyEvent::IsForward);
        return;
    }
    // All other keys pass on to the grid and to an open editor.
    event.Skip();
}
