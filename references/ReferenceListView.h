#pragma once

#include <vector>
#include <wx/listctrl.h>

#include "references/ReferenceRows.h"

// A single-selection report list of reference rows whose column headers sort it. The sort state
// belongs to the dialog kind, so it lasts from one opening of that dialog to the next.
class ReferenceListView : public wxListCtrl {
public:
    // Shows the first `columns` columns (3: the references alone, 5: with their links).
    ReferenceListView(wxWindow* parent, const wxSize& size, int columns,
                      ReferenceSortState& sortState);

    // Shows the rows in the given order.
    void ShowRows(std::vector<ReferenceRow> rows);
    // Sorts the rows shown by the sort state's column and direction.
    void SortRows();
    // The first selected row; null when none is selected.
    const ReferenceRow* SelectedRow() const;

private:
    void Fill();
    void OnColumnClick(wxListEvent& event);
    void OnSize(wxSizeEvent& event);

    int columns_;
    ReferenceSortState& sortState_;
    std::vector<ReferenceRow> rows_;
};
