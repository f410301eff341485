#pragma once

#include <wx/dialog.h>

#include "references/ReferenceRows.h"

class ReferenceList;
class ReferenceListView;

// Lists the project's references to choose one from, sorted by ID at first.
class wxSelectReferenceDialog : public wxDialog {
public:
    wxSelectReferenceDialog(wxWindow* parent, const ReferenceList& references);

    // After OK: the ID of the selected row; -1 before.
    int SelectedId() const { return selectedId_; }
    ReferenceListView* List() const { return list_; }
    // Shared by every instance while the program runs.
    static ReferenceSortState& SortState();

private:
    void OnOk(wxCommandEvent& event);

    ReferenceListView* list_;
    int selectedId_ = -1;
};
