#pragma once

#include <memory>
#include <vector>
#include <wx/panel.h>

#include "editor/FieldRow.h"

class EditorState;
class wxFlexGridSizer;

// What every input page of the model book shares: it edits the project in place through its
// field rows, marks the project modified on every edit, and tells the application which field
// has the focus (for references and help).
class wxInputPage : public wxPanel {
public:
    wxInputPage(wxWindow* parent, wxWindowID id, EditorState& state);

    // Writes every control from the project without marking it modified.
    virtual void LoadFromProject();

protected:
    // Rows are shown in a grid with the columns label, value, units and reference.
    FieldRow& AddField(wxFlexGridSizer* grid, wxWindow* label, std::unique_ptr<FieldRow> row);
    // The constituent whose fields the page shows; empty for project-wide fields.
    virtual wxString ConstituentName() const { return wxString(); }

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

    std::vector<std::unique_ptr<FieldRow>> fields_;
    bool loading_ = false;
};
