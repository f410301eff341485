#pragma once

#include <memory>
#include <vector>
#include <wx/dialog.h>

#include "references/ReferenceRows.h"

class ReferenceList;
struct Reference;
class ReferenceListView;
class wxButton;

// All references of the project with the fields linked to them, one row per link; a reference
// no field uses can be deleted here (not in the framework's editing mode). A deletion shows at
// once; Cancel (or Escape) brings the deleted references back, OK keeps them deleted.
class wxReferencesDialog : public wxDialog {
public:
    wxReferencesDialog(wxWindow* parent, ReferenceList& references, bool framework);

    int ShowModal() override;
    // Whether a reference was deleted (and not brought back), so that the project is now modified.
    bool DeletedAny() const { return !deleted_.empty(); }
    ReferenceListView* List() const { return list_; }
    // Null in the framework's editing mode.
    wxButton* DeleteButton() const { return delete_; }
    // Shared by every instance while the program runs.
    static ReferenceSortState& SortState();

private:
    void OnDelete(wxCommandEvent& event);
    void RestoreDeleted();

    // A reference taken out of the list, with the place it had there.
    struct Deleted {
        size_t Index;
        std::unique_ptr<Reference> Record;
    };

    ReferenceList& references_;
    ReferenceListView* list_;
    wxButton* delete_ = nullptr;
    std::vector<Deleted> deleted_;
};
