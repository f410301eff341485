#pragma once

#include <wx/dialog.h>

#include "references/ReferenceRows.h"

class ReferenceList;
class ReferenceListView;
class wxButton;

// All references of the project with the fields linked to them, one row per link; a reference
// no field uses can be deleted here (not in the framework's editing mode).
class wxReferencesDialog : public wxDialog {
public:
    wxReferencesDialog(wxWindow* parent, ReferenceList& references, bool framework);

    // Whether a reference was deleted, so that the project is now modified.
    bool DeletedAny() const { return deleted_; }
    ReferenceListView* List() const { return list_; }
    // Null in the framework's editing mode.
    wxButton* DeleteButton() const { return delete_; }
    // Shared by every instance while the program runs.
    static ReferenceSortState& SortState();

private:
    void OnDelete(wxCommandEvent& event);

    ReferenceList& references_;
    ReferenceListView* list_;
    wxButton* delete_ = nullptr;
    bool deleted_ = false;
};
