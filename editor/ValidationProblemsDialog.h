#pragma once

#include <vector>
#include <wx/dialog.h>

#include "data/ModelData.h"

class wxListBox;
class wxModelBook;

// "Invalid Input Parameter": every problem that keeps the project from running, in one list. A
// double click on a problem, Enter or "Go to Field" closes the list with that problem chosen.
class wxValidationProblemsDialog : public wxDialog {
public:
    wxValidationProblemsDialog(wxWindow* parent, const std::vector<ValidationProblem>& problems);

    wxListBox* List() const { return list_; }
    // The problem chosen; -1 when the list was closed without one.
    int ChosenProblem() const { return chosen_; }

private:
    void Choose();

    wxListBox* list_ = nullptr;
    int chosen_ = -1;
};

// True when the project has no problem that keeps it from running. Otherwise lists them all and,
// when the user chooses one, shows its field on the pages of `book`.
bool ProjectReadyToRun(wxWindow* parent, const ModelData& project, wxModelBook* book);
