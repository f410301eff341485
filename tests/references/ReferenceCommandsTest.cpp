// The References menu of the main window: Add/Edit on the focused field of a page and the list
// of all references, with the "Ref: n" labels and the modified flag that follow.

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "data/ReferenceList.h"
#include "editor/Identifiers.h"
#include "editor/wxModelBook.h"
#include "references/ReferenceListView.h"
#include "references/wxEditReferenceDialog.h"
#include "references/wxReferencesDialog.h"
#include "tests/editor/PageFixture.h"
#include "tests/support/DialogDriving.h"

namespace {

// Runs the References menu of the main window against one field of each kind of page. Each
// PageField gives a page, the identifiers of the field's value box and "Ref:" label, the field's
// reference name and, for constituent fields, the constituent the project must hold. The
// parameterized test opens the window for the field and focuses its value box until the state
// reports that field as current. It then uses Edit Reference twice: first to add a reference and
// label the field, then to unlink it, checking the label, the reference list and the modified flag
// each time. A second test browses the references list without changes and then deletes an unused
// reference.
struct PageField {
    // Used as the test name suffix by the generator lambda and printed by PrintTo.
    const char* name;
    // Page index handed to the book's SetSelection before the value box is looked up.
    int page;
    // Identifier that Find<wxTextCtrl> uses to locate the box that gets the focus.
    int valueBox;
    int referenceLabel;  // wxID_ANY: a label without an identifier of its own
    // Must equal the state's current field label once focus arrives; it is also the field key for
    // the reference list lookups and, for wxID_ANY labels, for ReferenceLabelOf.
    const char* refName;
    // An empty string makes OpenWindowFor open the project unchanged and is the constituent key
    // ReferenceIdForField is asked with.
    const char* constituent = "";  // the project's only constituent, when the field is one's
};

// Lets gtest print a parameter by its name in failure messages.
void PrintTo(const PageField& field, std::ostream* out)
{
    *out << field.name;
}

class ReferenceCommandsTest : public PageFixture,
                              public testing::WithParamInterface<PageField> {
protected:
    // Gives the field's value box the focus, as a click would, and waits until it is current.
    void FocusField(const PageField& field)
    {
        // The page is selected and events pumped before the box is searched, so the focus goes to
        // a control of the shown page.
        frame_->Book()->SetSelection(static_cast<size_t>(field.page));
        Pump();
        auto* box = Find<wxTextCtrl>(field.valueBox);
        ASSERT_NE(box, nullptr);
        box->SetFocus();
        // Focus reaches the state only through pumped events, so this waits, within the limit
        // given to PumpUntil, for the current field to become this one; the assertion fails the
        // test if it never does.
        ASSERT_TRUE(PumpUntil([&] { return state_->Field().Label == field.refName; }, 5));
    }

    // The main window with the field's constituent, if it has one.
    void OpenWindowFor(const PageField& field)
    {
        // Project fields need no constituent; constituent pages get exactly one, named by the
        // case, pushed into the project before the window opens.
        if (*field.constituent == '\0') {
            Open();
            return;
        }
        Open([&](ModelData& project) {
            auto constituent = std::make_unique<Constituent>();
            constituent->ConstituentName = field.constituent;
            project.Constituents.push_back(std::move(constituent));
        });
    }

    // Labels without an identifier are asked from the book by reference name; "(no label)" makes a
    // missing label fail the comparison readably instead of dereferencing null.
    wxString LabelText(const PageField& field) const
    {
        const wxStaticText* label = field.referenceLabel == wxID_ANY
                                        ? frame_->Book()->ReferenceLabelOf(field.refName)
                                        : Find<wxStaticText>(field.referenceLabel);
        return label ? label->GetLabel() : wxString("(no label)");
    }
};

TEST_P(ReferenceCommandsTest, AddEditLabelsTheFocusedFieldAndUnlinkClearsItAgain)
{
    const PageField& field = GetParam();
    OpenWindowFor(field);
    // Edit Reference stays disabled until a field with a reference name has the focus.
    EXPECT_FALSE(MenuEnabled(ID_EDIT_REFERENCE));
    FocusField(field);
    EXPECT_TRUE(MenuEnabled(ID_EDIT_REFERENCE));
    EXPECT_EQ(LabelText(field), "Ref: 0");

    // The project starts without references, so OK on the edited dialog creates reference 1 and
    // the label moves from "Ref: 0" to "Ref: 1".
    wxTEST_DIALOG(Command(ID_EDIT_REFERENCE),
                  WorkDialog<wxEditReferenceDialog>([](wxEditReferenceDialog* dialog) {
                      EXPECT_EQ(dialog->GetTitle(), "ZUD Reference");
                      dialog->ShortBox()->SetValue("Smith 1990");
                      return PressAndSeeIfClosed(dialog, wxID_OK);
                  }));
    EXPECT_EQ(LabelText(field), "Ref: 1");
    EXPECT_EQ(state_->References().FindReference(1)->Short, "Smith 1990");
    EXPECT_EQ(state_->References().ReferenceIdForField(field.refName, field.constituent), 1);
    EXPECT_TRUE(state_->IsModified());
    EXPECT_TRUE(frame_->GetTitle().EndsWith("*"));

    // Clearing the flag first shows that the unlink alone sets it again.
    state_->SetModified(false);
    wxTEST_DIALOG(Command(ID_EDIT_REFERENCE),
                  WorkDialog<wxEditReferenceDialog>([](wxEditReferenceDialog* dialog) {
                      Click(wxWindow::FindWindowByLabel("Unlink Field", dialog));
                      // Unlink closes the dialog after the Yes answer; if it is still shown,
                      // Cancel is returned so the modal loop ends and the test cannot hang.
                      return dialog->IsShown() ? wxID_CANCEL : dialog->GetReturnCode();
                  }),
                  AnswerMessage(wxYES));
    EXPECT_EQ(LabelText(field), "Ref: 0");
    EXPECT_TRUE(state_->IsModified());
}

// Two project fields whose labels have identifiers, and two fields of the constituent "Lead" whose
// labels are found by reference name.
INSTANTIATE_TEST_SUITE_P(
    Pages, ReferenceCommandsTest,
    testing::Values(PageField{"ModelTimeStep", 0, 10025, 10029, "Time Step"},
                    PageField{"HydraulicStreamFlow", 1, 10083, 10085, "Stream Flow"},
                    PageField{"ConstituentCasId", 2, 10103, wxID_ANY, "CAS ID", "Lead"},
                    PageField{"ConstituentDecay", 2, 10111, wxID_ANY,
                              "Decay Rate in Water Column Dissolved", "Lead"}),
    [](const testing::TestParamInfo<PageField>& info) { return info.param.name; });

using ReferenceListCommandTest = EditorFixture;

TEST_F(ReferenceListCommandTest, DeletingAReferenceMarksTheProjectModifiedAndBrowsingDoesNot)
{
    OpenMainWindow();
    // The reference is not linked to any field, so the list can delete it without the in-use
    // refusal.
    auto unused = std::make_unique<Reference>();
    unused->Short = "Unused 1999";
    state_->References().AddReference(std::move(unused));

    wxTEST_DIALOG(Command(ID_VIEW_REFERENCES),
                  WorkDialog<wxReferencesDialog>([](wxReferencesDialog* dialog) {
                      EXPECT_EQ(dialog->GetTitle(), "ZUD References");
                      EXPECT_EQ(dialog->List()->GetItemCount(), 1);
                      return wxID_OK;
                  }));
    // Viewing the list and pressing OK is not a change.
    EXPECT_FALSE(state_->IsModified());

    wxTEST_DIALOG(Command(ID_VIEW_REFERENCES),
                  WorkDialog<wxReferencesDialog>([](wxReferencesDialog* dialog) {
                      // Row 0 is the only row, the unused reference; Delete then asks for
                      // confirmation, answered Yes.
                      dialog->List()->SetItemState(0, wxLIST_STATE_SELECTED,
                                                   wxLIST_STATE_SELECTED);
                      Click(dialog->DeleteButton());
                      return wxID_OK;
                  }),
                  AnswerMessage(wxYES));
    EXPECT_TRUE(state_->References().References.empty());
    EXPECT_TRUE(state_->IsModified()) << "a deletion is a change that must not be lost on exit";
}

}  // namespace
