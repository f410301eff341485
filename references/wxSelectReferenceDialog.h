#pragma once

#include <wx/dialog.h>

#include "references/ReferenceRows.h"

class ReferenceList;
class ReferenceListView;
class wxListEvent;

// Lists the project's references to choose one from, sorted by ID at first.
class wxSelectReferenceDialog : public wxDialog {
public:
    wxSelectReferenceDialog(wxWindow* parent, const ReferenceList& references);

    // The ID of the row selected last; -1 while none was.
    int SelectedId() const { return selectedId_; }
    ReferenceListView* List() const { return list_; }
    // Shared by every instance while the program runs.
    static ReferenceSortState& SortState();

private:
    void OnSelected(wxListEvent& event);
    void OnOk(wxCommandEvent& event);

    ReferenceListView* list_;
    int selectedId_ = -1;
};
