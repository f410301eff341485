/*
 * Shows reference rows in a report list and keeps its own copy of them, so that an item's index in
 * the control is the row's index in that copy. Sorting reorders that copy and writes it into the
 * control again, since the control never reorders items itself. A header click changes the shared
 * sort state and sorts again, and a resize gives the spare width to the full-reference column.
 */
#include "references/ReferenceListView.h"

#include <algorithm>

namespace {

struct ColumnInfo {
    const char* title;
    int width;
};

const ColumnInfo kColumns[] = {
    {"ID", 30},
    {"Short Name", 125},
    {"Full Reference", 175},
    {"Field Name", 100},
    {"Constituent", 100},
};

}  // namespace

ReferenceListView::ReferenceListView(wxWindow* parent, const wxSize& size, int columns,
                                     ReferenceSortState& sortState)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, size, wxLC_REPORT | wxLC_SINGLE_SEL),
      columns_(columns),
      sortState_(sortState)
{
    for (int column = 0; column < columns_; ++column)
        AppendColumn(kColumns[column].title, wxLIST_FORMAT_LEFT, kColumns[column].width);
    Bind(wxEVT_LIST_COL_CLICK, &ReferenceListView::OnColumnClick, this);
    Bind(wxEVT_SIZE, &ReferenceListView::OnSize, this);
}

// A wider list gives its room to the full references, the longest texts it shows.
void ReferenceListView::OnSize(wxSizeEvent& event)
{
    int others = 0;
    for (int column = 0; column < columns_; ++column)
        if (column != kLongColumn)
            others += GetColumnWidth(column);
    // With five columns, a client width of 600 leaves 600 - (30 + 125 + 100 + 100) = 245 for the
    // full references; at 400 the room is 45, less than 175, so the column keeps 175.
    const int room = GetClientSize().x - others;
    SetColumnWidth(kLongColumn, std::max(kColumns[kLongColumn].width, room));
    event.Skip();
}

void ReferenceListView::ShowRows(std::vector<ReferenceRow> rows)
{
    rows_ = std::move(rows);
    Fill();
}

void ReferenceListView::SortRows()
{
    SortReferenceRows(rows_, sortState_);
    Fill();
}

const ReferenceRow* ReferenceListView::SelectedRow() const
{
    const long item = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    // The item index can be used on rows_ directly because Fill inserts item i from rows_[i].
    return item < 0 ? nullptr : &rows_[static_cast<size_t>(item)];
}

void ReferenceListView::Fill()
{
    DeleteAllItems();
    for (size_t index = 0; index < rows_.size(); ++index) {
        const long item = InsertItem(static_cast<long>(index), ReferenceRowText(rows_[index], 0));
        for (int column = 1; column < columns_; ++column)
            SetItem(item, column, ReferenceRowText(rows_[index], column));
    }
}

void ReferenceListView::OnColumnClick(wxListEvent& event)
{
    if (event.GetColumn() < 0)
        return;
    sortState_.Click(event.GetColumn());
    SortRows();
}
