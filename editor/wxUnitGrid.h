#pragma once

#include <functional>
#include <wx/grid.h>

// What a page tells its unit-aware grid: where edits go and which commands are offered.
struct UnitGridPage {
    wxString Caption;       // of the grid's messages and dialogs
    wxString ErrorMessage;  // when storing an edit failed
    int InsertRowsId;
    // Row 0 of a column: the unit name; data row r (from 1): entry r - 1, -1 for an empty cell.
    std::function<void(int column, const wxString& unit)> StoreUnit;
    std::function<void(size_t entry, int column, double value)> StoreValue;
    std::function<void()> MarkModified;  // the page does nothing while it loads
    // A cell whose editor is refused; the others can be edited.
    std::function<bool(int row, int column)> Refuses = [](int, int) { return false; };
    std::function<bool()> InsertRowsOffered = [] { return true; };
    std::function<bool()> MenuOffered = [] { return true; };
};

// The most data rows Insert Row(s) makes.
constexpr int kMostDataRows = 10000;

// A grid of numbers under a units row: row 0 holds the unit of each column (chosen from a
// list), rows 1 ... n the entries of the columns' data lists. Every committed edit goes to the
// project at once. Copy, cut, paste (tab-separated text through the clipboard), delete, clear
// and insert rows from a context menu and the keyboard.
class wxUnitGrid : public wxGrid {
public:
    wxUnitGrid(wxWindow* parent, int dataRows, int columns, UnitGridPage page);

    // The keys go to the cell area.
    void SetFocus() override;

    void SetUnitChoices(int column, const wxArrayString& units);
    // Writes a column from the project: its unit, then one "%G" value per data row; cells past
    // the list are emptied. Adds rows where the list is longer than the grid.
    void ShowColumn(int column, const wxString& unit, const std::vector<double>& values);
    // Read-only cells are grey and offer no editor.
    void SetEditable(bool editable);
    bool Editable() const { return editable_; }
    void AddDataRows(int count);
    // Asks for room for the units row and `dataRows` data rows beside the column widths set so
    // far; longer grids scroll.
    void AskForRows(int dataRows);

    // "<caption>, row <n>, <column title>" for each data cell whose text is not the number the
    // project holds.
    wxArrayString CellsNotStoredAsShown() const;

    // The commands of the context menu and the keys.
    void Copy();
    void Cut();
    void Paste();
    void DeleteSelected();
    void ClearGrid();
    void InsertRows();

    // A cell edited by the user: stores it as the page says and colours it.
    void CellEdited(int row, int column);

private:
    void Store(int row, int column);
    void ShowCellState(int row, int column);
    bool CellSelected(int row, int column) const;
    void EmptyCell(int row, int column);
    void PasteText(const wxString& text);
    void OnCellChanged(wxGridEvent& event);
    void OnEditorShown(wxGridEvent& event);
    void OnRightClick(wxGridEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnMenu(wxCommandEvent& event);

    UnitGridPage page_;
    bool editable_ = true;
};
