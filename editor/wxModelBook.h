#pragma once

#include <wx/listbook.h>
#include <wx/timer.h>

class EditorState;

// The input pages of the project, one visible at a time beside a list of their icons. Built
// for the current project; a new book is made whenever the project is replaced.
class wxModelBook : public wxListbook {
public:
    wxModelBook(wxWindow* parent, wxWindowID id, EditorState& state);

    static constexpr int kPageCount = 5;

private:
    wxWindow* CreatePage(int index);
    void OnConstituentsChanged(wxCommandEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnFocusTimer(wxTimerEvent& event);

    EditorState& state_;
    wxTimer focusTimer_;
};
