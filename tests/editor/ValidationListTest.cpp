// A project that cannot run shows every problem at once; a double click or Enter on a problem
// takes the user to its page, its entry and its field.

#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/uiaction.h>

#include "editor/ValidationProblemsDialog.h"
#include "editor/wxConstituentParamPanel.h"
#include "editor/wxFluxPanel.h"
#include "editor/wxModelBook.h"
#include "editor/wxUnitGrid.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/KeyTesting.h"
#include "tests/editor/PageTesting.h"

namespace {

// How PickProblem chooses a row: a mouse double click on it, or Down keys followed by Enter.
enum class Pick { DoubleClick, Enter };

// What the list showed.
struct ProblemsSeen {
    wxString Caption;
    std::vector<wxString> Problems;
    bool Shown = false;
};

// Shows the list, picks the problem that starts with `problem` as the user would and reports
// what was chosen.
class PickProblem : public wxExpectModalBase<wxValidationProblemsDialog, PickProblem> {
public:
    PickProblem(wxString problem, Pick pick, ProblemsSeen* seen)
        : problem_(std::move(problem)), pick_(pick), seen_(seen)
    {
    }

protected:
    // Records the caption and every row, then shows the dialog so that real input reaches it, and
    // picks the first row starting with problem_. If the list cannot take the focus, or no row
    // matches, the dialog is hidden and cancelled. The test then fails on seen.Shown or on the
    // page it expects.
    int OnInvoked(wxValidationProblemsDialog* dialog) const override
    {
        wxListBox* list = dialog->List();
        seen_->Caption = dialog->GetTitle();
        for (const wxString& entry : list->GetStrings())
            seen_->Problems.push_back(entry);
        dialog->Show();
        seen_->Shown = FocusOn(list);
        int index = -1;
        // The index < 0 condition stops the loop at the first matching row.
        for (size_t i = 0; i < seen_->Problems.size() && index < 0; ++i)
            if (seen_->Problems[i].StartsWith(problem_))
                index = static_cast<int>(i);
        if (!seen_->Shown || index < 0) {
            dialog->Hide();
            return wxID_CANCEL;
        }
        if (pick_ == Pick::DoubleClick) {
            // The first row sits at the top of the list.
            EXPECT_EQ(index, 0) << "a double click picks the first row";
            wxUIActionSimulator mouse;
            // Client point (30, 8) lies in the top row, so a double click can only pick row 0,
            // which is why the expectation above is made.
            mouse.MouseMove(list->ClientToScreen(wxPoint(30, 8)));
            RunEvents(100);
            mouse.MouseDblClick();
        } else {
            // One Down per row from the current selection to the target; from row 0 to index 2
            // that is two presses. With nothing selected, GetSelection gives wxNOT_FOUND (-1),
            // which adds one more press.
            for (int row = list->GetSelection(); row < index; ++row)
                SendKey(WXK_DOWN);
            SendKey(WXK_RETURN);
        }
        // The pick itself must close the dialog. The result is OK only if the dialog closed and
        // reports a chosen problem; otherwise it is Cancel.
        WaitFor([&] { return !dialog->IsShown(); }, 5);
        return dialog->IsShown() || dialog->ChosenProblem() < 0 ? wxID_CANCEL : wxID_OK;
    }

private:
    wxString problem_;
    Pick pick_;
    ProblemsSeen* seen_;
};

struct ProblemCase {
    const char* Name;
    std::function<void(ModelData&)> Spoil;
    const char* Problem;
    Pick How;
    int Page;
    int Control;        // window identifier; -1: the page's grid
    int Constituent;    // the entry the page shows, -1 when none matters
};

// Both constituent cases push "Toluene" as a second constituent, so the problem found belongs to
// index 1. That is the value the Constituent field expects the page to select.
const ProblemCase kCases[] = {
    {"TimeStepByDoubleClick", [](ModelData& p) { p.TimeStep = 0; },
     "The simulation time step must be greater than zero.", Pick::DoubleClick, 0, 10025, -1},
    {"DecayRateOfTheSecondConstituentByEnter",
     [](ModelData& p) {
         p.Constituents.push_back(std::make_unique<Constituent>());
         p.Constituents.back()->ConstituentName = "Toluene";
         p.Constituents.back()->DecayRateInSedimentParticulate = -1;
     },
     "The decay rates and volatilization rate", Pick::Enter, 2, 10135, 1},
    {"LoadingOfTheSecondConstituentByEnter",
     [](ModelData& p) {
         p.Constituents.push_back(std::make_unique<Constituent>());
         p.Constituents.back()->ConstituentName = "Toluene";
     },
     "The constituent fluxes must be specified at time zero.", Pick::Enter, 4, -1, 1},
    {"MissingUsageLocationsByEnter", [](ModelData& p) { p.UsageLocations.clear(); },
     "One or more usage locations must be defined", Pick::Enter, 1, 10061, -1},
};

class ValidationList : public EditorFixture, public testing::WithParamInterface<ProblemCase> {};

TEST_P(ValidationList, ListsEveryProblemAndGoesToTheOneChosen)
{
    const ProblemCase& c = GetParam();
    OpenMainWindow();
    ASSERT_TRUE(frame_->Files().OpenProject(CopyProject("creek.st1"), false, false));
    // Problems on more than one page at once: the list must hold them all.
    state_->Project().SedimentPorosity = 2;
    c.Spoil(state_->Project());
    frame_->RebuildBook();
    // Taken from the spoiled project itself, so the dialog must show exactly these problems, in
    // this order.
    const std::vector<wxString> expected = state_->Project().ValidationProblems(true, false);
    ASSERT_GE(expected.size(), 2u);

    ProblemsSeen seen;
    bool ran = true;
    // ran starts true, so the check below passes only if RunModel really returned false after
    // showing the list.
    wxTEST_DIALOG(ran = frame_->ModelRun().RunModel(), PickProblem(c.Problem, c.How, &seen));
    EXPECT_FALSE(ran);
    ASSERT_TRUE(seen.Shown);
    EXPECT_EQ(seen.Caption, "Invalid Input Parameter");
    EXPECT_EQ(seen.Problems, expected);

    // Lets the move to the chosen page and field finish before the focus is inspected.
    Pump(300);
    wxModelBook* book = frame_->Book();
    EXPECT_EQ(book->GetSelection(), c.Page);
    wxWindow* page = book->GetPage(static_cast<size_t>(c.Page));
    wxWindow* focused = FocusedControl(frame_);
    if (c.Control >= 0) {
        EXPECT_EQ(focused, wxWindow::FindWindowById(c.Control, page)) << Describe(focused);
    } else {
        // With Control -1, the focus must sit on the flux panel's grid, and its choice must show
        // "Toluene", the second constituent added by the spoil.
        auto* loadings = dynamic_cast<wxFluxPanel*>(page);
        ASSERT_NE(loadings, nullptr);
        EXPECT_EQ(focused, loadings->Grid()) << Describe(focused);
        EXPECT_EQ(FindChild<wxChoice>(page, 10152)->GetStringSelection(), "Toluene");
    }
    // Only on page 2 is the selected entry checked; the choice with identifier 10100 must hold the
    // case's constituent index.
    if (c.Constituent >= 0 && c.Page == 2) {
        EXPECT_EQ(FindChild<wxChoice>(page, 10100)->GetSelection(), c.Constituent);
    }
}

INSTANTIATE_TEST_SUITE_P(Problems, ValidationList, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ProblemCase>& info) { return info.param.Name; });

}  // namespace
