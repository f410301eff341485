/*
 * Lists every validation problem of a project in a modal dialog, one line each, and reports which
 * one the user picked. ProjectReadyToRun asks the project for its located problems and shows the
 * dialog only when there are some. After a choice, it hands the chosen problem's place to the
 * navigation code, which shows that field in the book. Choose stores the list's selection in
 * chosen_ before it ends the modal loop, so ChosenProblem is read after ShowModal returns.
 */
#include "editor/ValidationProblemsDialog.h"

#include <algorithm>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "editor/ProblemNavigation.h"
#include "editor/ProblemPlaces.h"

namespace {

// A message on one line of the list: its line breaks become separators.
wxString OneLine(wxString message)
{
    // Double breaks are replaced first; if the single breaks went first, "A\n\nB\nC" would read
    // "A, , B, C" instead of "A B, C".
    message.Replace("\n\n", " ");
    message.Replace("\n", ", ");
    return message;
}

}  // namespace

wxValidationProblemsDialog::wxValidationProblemsDialog(
    wxWindow* parent, const std::vector<ValidationProblem>& problems)
    : wxDialog(parent, wxID_ANY, "Invalid Input Parameter", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* intro = new wxStaticText(
        this, wxID_ANY,
        problems.size() == 1
            ? wxString("The model cannot run until this problem is put right.")
            : wxString::Format("The model cannot run until these %zu problems are put right.",
                               problems.size()));
    auto* hint = new wxStaticText(this, wxID_ANY,
                                  "Double-click a problem, or press Enter, to go to its field.");
    list_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                          wxLB_SINGLE | wxLB_HSCROLL | wxLB_NEEDED_SB);
    // Wide enough for the longest message, within reason; the dialog resizes for the rest.
    int width = 400;
    for (const ValidationProblem& problem : problems) {
        list_->Append(OneLine(problem.Message));
        // Each message's pixel width plus a 40-pixel margin; the widest message wins, and the
        // width never drops below 400.
        width = std::max(width, list_->GetTextExtent(OneLine(problem.Message)).x + 40);
    }
    // The first problem starts selected, so Enter or Go to Field works at once; ProjectReadyToRun
    // never builds the dialog with an empty list.
    list_->SetSelection(0);
    // The height shows between 3 and 10 rows: 1 problem still gets 3 rows, and 25 problems get 10
    // rows and a scroll bar.
    const int rows = static_cast<int>(std::min<size_t>(std::max<size_t>(problems.size(), 3), 10));
    // The width is capped at 900; a 1200-pixel message then scrolls sideways through wxLB_HSCROLL.
    list_->SetMinSize(wxSize(std::min(width, 900), rows * (list_->GetCharHeight() + 10) + 8));

    auto* text = new wxBoxSizer(wxVERTICAL);
    text->Add(intro, wxSizerFlags().Border(wxBOTTOM, 2));
    text->Add(hint);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_ERROR, wxART_MESSAGE_BOX)),
             wxSizerFlags().Border(wxRIGHT, 10));
    top->Add(text, wxSizerFlags(1).CenterVertical());

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* go = new wxButton(this, wxID_OK, "&Go to Field");
    // As the default button, it is pressed by Enter in the list, and that press reaches Choose.
    go->SetDefault();
    buttons->Add(go, wxSizerFlags().Border(wxRIGHT, 8));
    buttons->Add(new wxButton(this, wxID_CANCEL, "Close"));

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(top, wxSizerFlags().Expand().Border(wxALL, 10));
    sizer->Add(list_, wxSizerFlags(1).Expand().Border(wxLEFT | wxRIGHT, 10));
    sizer->Add(buttons, wxSizerFlags().Right().Border(wxALL, 10));
    SetSizerAndFit(sizer);
    CentreOnParent();
    list_->SetFocus();

    list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Choose(); });
    // The button's own handler runs first and does not skip the event, so the choice is recorded
    // before the dialog ends.
    go->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Choose(); });
}

void wxValidationProblemsDialog::Choose()
{
    chosen_ = list_->GetSelection();
    // No selection counts as closing without a choice, and ProjectReadyToRun then sees
    // wxID_CANCEL.
    const int answer = chosen_ == wxNOT_FOUND ? wxID_CANCEL : wxID_OK;
    // When the dialog is shown modeless it is hidden, because there is no modal loop to end.
    if (IsModal())
        EndModal(answer);
    else
        Hide();
}

bool ProjectReadyToRun(wxWindow* parent, const ModelData& project, wxModelBook* book)
{
    const std::vector<ValidationProblem> problems = project.LocatedValidationProblems(true, false);
    if (problems.empty())
        return true;
    wxValidationProblemsDialog dialog(parent, problems);
    // Close, no selection and no book to show the field in all end here with false.
    if (dialog.ShowModal() != wxID_OK || dialog.ChosenProblem() < 0 || !book)
        return false;
    // A problem without a known place gets no navigation; the function returns false either way,
    // so a run waits until the list is empty.
    if (const auto place = PlaceOfProblem(problems[static_cast<size_t>(dialog.ChosenProblem())], project))
        GoToProblemPlace(*book, *place);
    return false;
}
