#pragma once

#include <memory>
#include <wx/listbook.h>
#include <wx/timer.h>

#include "editor/EditorStateListener.h"
#include "editor/PageListLock.h"

class EditorState;
class wxConstituentParamPanel;
class wxInputPage;
class wxStaticText;
class wxVelocityPanel;

// The input pages of the project, one visible at a time beside a list of their icons. Built
// for the current project; a new book is made whenever the project is replaced.
class wxModelBook : public wxListbook, private EditorStateListener {
public:
    wxModelBook(wxWindow* parent, wxWindowID id, EditorState& state);
    ~wxModelBook() override;

    static constexpr int kPageCount = 5;

    // Rewrites the "Ref: <n>" labels of every page.
    void RefreshReferenceLabels();
    // The label showing the reference of the field named `fieldName` (the current field's
    // name, see CurrentField); null when no page shows such a field.
    wxStaticText* ReferenceLabelOf(const wxString& fieldName) const;
    // "<field name>" for each field whose box shows another number than the project holds.
    wxArrayString FieldsNotStoredAsShown() const;

private:
    // After every change of the project: the calculated velocity and rates follow it.
    void ModifiedChanged() override;
    void ReferenceLinksChanged() override;
    wxInputPage* CreatePage(int index);
    wxInputPage* Page(int index) const;
    void OnConstituentsChanged(wxCommandEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnFocusTimer(wxTimerEvent& event);

    EditorState& state_;
    wxTimer focusTimer_;
    wxConstituentParamPanel* constituents_ = nullptr;
    wxVelocityPanel* velocities_ = nullptr;
    std::unique_ptr<PageListLock> listLock_;
};
