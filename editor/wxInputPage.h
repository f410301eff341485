#pragma once

#include <memory>
#include <vector>
#include <wx/scrolwin.h>

#include "editor/FieldRow.h"

class EditorState;
class wxFlexGridSizer;
class wxGridBagSizer;
class wxSizer;
class wxStaticText;

// What every input page of the model book shares: it edits the project in place through its
// field rows, marks the project modified on every edit, and tells the application which field
// has the focus (for references and help). A page scrolls when the window is smaller than it.
class wxInputPage : public wxScrolledWindow {
public:
    wxInputPage(wxWindow* parent, wxWindowID id, EditorState& state);

    // Writes every control from the project without marking it modified.
    virtual void LoadFromProject();
    // Rewrites the "Ref: <n>" labels after references were linked, unlinked or deleted.
    virtual void RefreshReferenceLabels();
    // The label beside the field named `fieldName` (its reference field name); null when the
    // page has no such field.
    virtual wxStaticText* ReferenceLabelOf(const wxString& fieldName) const;
    // The fields whose box shows another number than the project holds, by their names.
    virtual wxArrayString FieldsNotStoredAsShown() const;

protected:
    // The whole page, not the little a scrolled window asks for: a new window is made large
    // enough to show it unscrolled where the screen allows.
    wxSize DoGetBestSize() const override;
    // Rows are shown in a grid with the columns label, value, units and reference.
    FieldRow& AddField(wxFlexGridSizer* grid, wxWindow* label, std::unique_ptr<FieldRow> row);
    FieldRow& AddField(wxFlexGridSizer* grid, wxSizer* label, std::unique_ptr<FieldRow> row);
    // Rows at given places of a grid-bag layout: value, units and reference in the columns
    // after `column`.
    FieldRow& AddField(wxGridBagSizer* grid, int row, int column, std::unique_ptr<FieldRow> field);
    // The bold page title with a line under it, at the top of `column`.
    void AddTitle(wxSizer* column, const wxString& title);
    // The entry (constituent or usage location) whose fields the page shows; empty for
    // project-wide fields.
    virtual wxString ConstituentName() const { return wxString(); }
    // A focused control that is a field of the page's own (not a numeric field row): sets the
    // current field and returns true.
    virtual bool SetCurrentOtherField(const wxWindow*) { return false; }
    // The second part of the field's reference key.
    wxString ReferenceKey(const FieldRow& field) const;

    bool Loading() const { return loading_; }

    // Marks the page as copying project values into its controls for the scope's lifetime.
    class LoadingScope {
    public:
        explicit LoadingScope(wxInputPage& page) : page_(page) { page_.loading_ = true; }
        ~LoadingScope() { page_.loading_ = false; }

    private:
        wxInputPage& page_;
    };

    EditorState& state_;

private:
    void OnText(wxCommandEvent& event);
    void OnUnits(wxCommandEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);
    FieldRow* FindField(int id, bool unitsBox) const;
    FieldRow& AddFieldAfterLabel(wxFlexGridSizer* grid, std::unique_ptr<FieldRow> row);

    std::vector<std::unique_ptr<FieldRow>> fields_;
    bool loading_ = false;
};
