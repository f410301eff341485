// Dialogs at their smallest and on a large screen: none can be made so small that a button or a
// text is cut off, the resizable ones give the room to their list or long text, and Tabular
// Results opens showing as much of a long table as the screen holds.

#include <functional>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/grid.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "data/ReferenceList.h"
#include "references/wxEditReferenceDialog.h"
#include "references/wxReferencesDialog.h"
#include "references/wxSelectReferenceDialog.h"
#include "results/ResultsLoading.h"
#include "results/core/ResultsTable.h"
#include "results/core/ValueSelection.h"
#include "results/wxDataDialog.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/Files.h"
#include "tests/support/Process.h"

namespace {

const char* const kLongField = "Suspended Solids Concentration at Point of Entry";

// Every control of `kind` below `window`.
template <class Control>
void Collect(wxWindow* window, std::vector<Control*>* found)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* control = dynamic_cast<Control*>(child))
            found->push_back(control);
        Collect(child, found);
    }
}

template <class Control>
std::vector<Control*> All(wxWindow* window)
{
    std::vector<Control*> found;
    Collect(window, &found);
    return found;
}

// The rectangle of `control` in the client coordinates of `dialog`.
wxRect RectIn(wxWindow* dialog, wxWindow* control)
{
    return wxRect(dialog->ScreenToClient(control->GetScreenPosition()), control->GetSize());
}

struct DialogCase {
    const char* Name;
    std::function<wxDialog*(wxWindow* parent, ReferenceList& references)> Open;
    // The control that takes a larger dialog's room.
    std::function<wxWindow*(wxDialog* dialog)> Roomy;
};

void PrintTo(const DialogCase& c, std::ostream* out) { *out << c.Name; }

wxWindow* TheList(wxDialog* dialog)
{
    const auto lists = All<wxListCtrl>(dialog);
    return lists.empty() ? nullptr : lists[0];
}

wxWindow* TheLongText(wxDialog* dialog)
{
    for (wxTextCtrl* box : All<wxTextCtrl>(dialog))
        if (box->IsMultiLine())
            return box;
    return nullptr;
}

const DialogCase kReferenceDialogs[] = {
    {"ReferencesList",
     [](wxWindow* parent, ReferenceList& references) -> wxDialog* {
         return new wxReferencesDialog(parent, references, false);
     },
     TheList},
    {"SelectReference",
     [](wxWindow* parent, ReferenceList& references) -> wxDialog* {
         return new wxSelectReferenceDialog(parent, references);
     },
     TheList},
    {"EditReference",
     [](wxWindow* parent, ReferenceList& references) -> wxDialog* {
         return new wxEditReferenceDialog(parent, references, kLongField, "");
     },
     TheLongText},
};

class ReferenceDialogSizeTest : public EditorFixture,
                                public testing::WithParamInterface<DialogCase> {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        OpenMainWindow();
        references_.AddReferenceForField(kLongField, "Smith 1990",
                                         "Smith, J. A study of dispersion in small creeks, with "
                                         "a title long enough to be cut off. Journal of Streams.",
                                         "");
    }
    void TearDown() override
    {
        if (dialog_)
            dialog_->Destroy();
        Pump();
        EditorFixture::TearDown();
    }
    void Resize(const wxSize& size)
    {
        dialog_->SetSize(size);
        Pump(300);
    }

    ReferenceList references_;
    wxDialog* dialog_ = nullptr;
};

// Forced as small as it goes, every button and box lies inside the dialog, the field's name whole.
TEST_P(ReferenceDialogSizeTest, AtItsSmallestNothingIsCutOff)
{
    dialog_ = GetParam().Open(frame_, references_);
    dialog_->Show();
    Pump(300);
    Resize(wxSize(60, 60));
    const wxRect client(dialog_->GetClientSize());
    for (wxWindow* control : All<wxButton>(dialog_))
        EXPECT_TRUE(client.Contains(RectIn(dialog_, control)))
            << control->GetLabel() << " is cut off in " << client.width << "x" << client.height;
    for (wxTextCtrl* box : All<wxTextCtrl>(dialog_)) {
        EXPECT_TRUE(client.Contains(RectIn(dialog_, box)));
        if (box->GetValue() == kLongField) {
            EXPECT_GE(box->GetClientSize().x, box->GetTextExtent(kLongField).x) << "the field's name whole";
        }
    }
}

// Larger, the list or the long text takes the room, and a list's full references the width.
TEST_P(ReferenceDialogSizeTest, LargerItsListOrLongTextTakesTheRoom)
{
    dialog_ = GetParam().Open(frame_, references_);
    EXPECT_TRUE(dialog_->HasFlag(wxRESIZE_BORDER)) << "the user can resize it";
    dialog_->Show();
    Pump(300);
    wxWindow* roomy = GetParam().Roomy(dialog_);
    ASSERT_NE(roomy, nullptr);
    const wxSize before = roomy->GetSize();
    auto* list = dynamic_cast<wxListCtrl*>(roomy);
    const int fullBefore = list ? list->GetColumnWidth(2) : 0;

    Resize(dialog_->GetSize() + wxSize(300, 200));
    EXPECT_GE(roomy->GetSize().x, before.x + 280);
    EXPECT_GE(roomy->GetSize().y, before.y + 180);
    if (list) {
        EXPECT_GE(list->GetColumnWidth(2), fullBefore + 250) << "the full references get the width";
    }
}

INSTANTIATE_TEST_SUITE_P(References, ReferenceDialogSizeTest, testing::ValuesIn(kReferenceDialogs),
                         [](const testing::TestParamInfo<DialogCase>& info) { return info.param.Name; });

class TabularResultsSizeTest : public EditorFixture {};

// An example's table is far larger than the dialog's fitted size: on this screen the dialog opens
// showing the whole table or three quarters of the screen, inside the screen.
TEST_F(TabularResultsSizeTest, LongTableOpensAsLargeAsTheScreenAllows)
{
    OpenMainWindow();
    const std::string project = files_.file("organic.st1");
    WriteTextFile(project, ReadTextFile(SourcePath("examples/creek-sorbing-organic.st1")));
    ASSERT_EQ(RunProcess({BinPath("rivomdl"), project}).exitCode, 0);
    ASSERT_TRUE(frame_->Files().OpenProject(project, false, false));
    ASSERT_EQ(LoadResults(frame_, state_->Project(), project, state_->RunFolder()), ResultsLoad::Loaded);

    wxDataDialog dialog(frame_, std::make_unique<ResultsTable>(state_->Project(), ValueSelection{}, "mg/L"), {});
    dialog.Show();
    Pump(300);
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const wxGrid* grid = dialog.Grid();
    const wxSize table(grid->GetRowLabelSize() + grid->GetNumberCols() * grid->GetColSize(0),
                       grid->GetColLabelSize() + grid->GetNumberRows() * grid->GetRowSize(0));
    ASSERT_GT(table.x, 700) << "the example's table is wide";
    ASSERT_GT(table.y, 500) << "and long";
    EXPECT_GE(dialog.GetSize().x, screen.width * 7 / 10);
    EXPECT_GE(dialog.GetSize().y, screen.height * 7 / 10);
    EXPECT_TRUE(screen.Contains(dialog.GetScreenRect()))
        << dialog.GetScreenRect().x << "," << dialog.GetScreenRect().y << " " << dialog.GetSize().x
        << "x" << dialog.GetSize().y;
    dialog.Hide();
}

}  // namespace
