// The reference dialogs on their own: creating, linking, selecting, unlinking, listing, sorting
// and deleting references of input fields.

#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "data/ReferenceList.h"
#include "references/ReferenceListView.h"
#include "references/wxEditReferenceDialog.h"
#include "references/wxReferencesDialog.h"
#include "references/wxSelectReferenceDialog.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/DialogDriving.h"

namespace {

// Tests the three reference dialogs directly on a ReferenceList owned by the fixture, without the
// main window. SetUp resets the sort state that the list and select dialogs share through
// SortState(), so one test's header clicks cannot change another test's row order. AddThree builds
// the common list; Column, ClickHeader and SelectRow read and drive a wxListCtrl as a user would.
// SelectReference and CloseReferences answer the modal dialogs that wxTEST_DIALOG expects. Each
// test checks both the dialog's controls and the ReferenceList after OK, Cancel, Select, Unlink or
// Delete.
class ReferenceDialogsTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // SortState() yields an assignable shared state, so assigning a default one here undoes
        // sorting left by earlier tests.
        wxReferencesDialog::SortState() = ReferenceSortState();
        wxSelectReferenceDialog::SortState() = ReferenceSortState();
    }

    // References 1, 2, 3; reference 2 serves "Stream Flow" and the benzene decay rate.
    void AddThree()
    {
        // IDs come from the list in order of addition: Time Step gets 1, Stream Flow 2; the third,
        // unlinked, gets 3.
        refs_.AddReferenceForField("Time Step", "Smith 1990", "Smith, A. Streams. 1990.", "");
        refs_.AddReferenceForField("Stream Flow", "Jones 2001", "Jones, B. Rivers. 2001.", "");
        // A second link to reference 2 gives the list three field links in all, which later tests
        // count.
        refs_.AddReferenceField(2, "Decay Rate in Water Column Dissolved", "Benzene");
        auto third = std::make_unique<Reference>();
        third->Short = "Brown 1985";
        refs_.AddReference(std::move(third));
    }

    // Reads each row's text in one column as UTF-8, so whole columns compare as std::string
    // vectors.
    static std::vector<std::string> Column(wxListCtrl* list, int column)
    {
        std::vector<std::string> texts;
        for (long item = 0; item < list->GetItemCount(); ++item)
            texts.push_back(list->GetItemText(item, column).utf8_string());
        return texts;
    }

    // Builds a column-click event and sends it through the list's own handlers, as a header click
    // would, without a mouse.
    static void ClickHeader(wxListCtrl* list, int column)
    {
        wxListEvent event(wxEVT_LIST_COL_CLICK, list->GetId());
        event.SetEventObject(list);
        event.m_col = column;
        list->ProcessWindowEvent(event);
    }

    static void SelectRow(wxListCtrl* list, long row)
    {
        // Only the selected state is set; the dialog reads the selection when its button is
        // pressed.
        list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }

    // A fresh list per test; each dialog edits it in place through the reference it is given.
    ReferenceList refs_;
};

using Texts = std::vector<std::string>;

TEST_F(ReferenceDialogsTest, OkOnAnUnlinkedFieldCreatesAReferenceWithTheNextIdEvenWhenEmpty)
{
    wxEditReferenceDialog dialog(nullptr, refs_, "Time Step", "");
    // The number box shows the ID the new reference will get before anything is saved.
    EXPECT_EQ(dialog.NumberBox()->GetValue(), "1") << "the first reference of a project";
    EXPECT_EQ(PressAndSeeIfClosed(&dialog, wxID_OK), wxID_OK);
    EXPECT_TRUE(dialog.ChangedReferences());
    ASSERT_EQ(refs_.References.size(), 1u);
    // Empty short and long texts are still stored: OK on an unlinked field always creates a
    // reference.
    EXPECT_EQ(refs_.References[0]->Short, "");
    EXPECT_EQ(refs_.References[0]->Long, "");
    EXPECT_EQ(refs_.ReferenceIdForField("Time Step", ""), 1);
}

// After AddThree the IDs are 1, 2, 3; deleting 3 leaves 2 as the highest, so the next ID offered
// is 3 again.
TEST_F(ReferenceDialogsTest, TheIdOfTheHighestReferenceIsGivenAgainAfterItWasDeleted)
{
    AddThree();
    refs_.DeleteReference(3);
    wxEditReferenceDialog dialog(nullptr, refs_, "Sediment Porosity", "");
    EXPECT_EQ(dialog.NumberBox()->GetValue(), "3");
    dialog.ShortBox()->SetValue("Green 2010");
    EXPECT_EQ(PressAndSeeIfClosed(&dialog, wxID_OK), wxID_OK);
    EXPECT_EQ(refs_.ReferenceIdForField("Sediment Porosity", ""), 3);
    EXPECT_EQ(refs_.FindReference(3)->Short, "Green 2010");
}

TEST_F(ReferenceDialogsTest, ALinkedFieldShowsItsReferenceAndOkWritesOnlyChangedTexts)
{
    AddThree();
    {
        // Field and constituent are given in other letter case, yet reference 2 is found through
        // the Benzene link.
        wxEditReferenceDialog dialog(nullptr, refs_, "decay rate in water column dissolved",
                                     "BENZENE");
        EXPECT_EQ(dialog.NumberBox()->GetValue(), "2") << "names compare without letter case";
        EXPECT_EQ(dialog.ShortBox()->GetValue(), "Jones 2001");
        EXPECT_EQ(PressAndSeeIfClosed(&dialog, wxID_OK), wxID_OK);
        // OK with untouched texts reports no change.
        EXPECT_FALSE(dialog.ChangedReferences());
    }
    wxEditReferenceDialog dialog(nullptr, refs_, "Stream Flow", "");
    dialog.DescriptionBox()->SetValue("Jones, B. Rivers, 2nd ed. 2003.");
    EXPECT_EQ(PressAndSeeIfClosed(&dialog, wxID_OK), wxID_OK);
    EXPECT_TRUE(dialog.ChangedReferences());
    EXPECT_EQ(refs_.FindReference(2)->Long, "Jones, B. Rivers, 2nd ed. 2003.");
    // Editing the text of a linked reference changes it in place and adds none.
    EXPECT_EQ(refs_.References.size(), 3u);
}

// Picks the row of reference `id` in the select dialog and presses its OK.
WorkDialog<wxSelectReferenceDialog> SelectReference(int id)
{
    // Matches the first column against the ID in decimal; in the select dialog each reference has
    // one row, so one row is selected.
    return WorkDialog<wxSelectReferenceDialog>([id](wxSelectReferenceDialog* dialog) {
        wxListCtrl* list = dialog->List();
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemText(row) == wxString::Format("%i", id))
                list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        return PressAndSeeIfClosed(dialog, wxID_OK);
    });
}

// Select links the field to reference 1; the short text typed afterwards is not written to that
// reference, which keeps "Smith 1990".
TEST_F(ReferenceDialogsTest, SelectLinksAnUnlinkedFieldToTheChosenReferenceWithoutTouchingIt)
{
    AddThree();
    wxEditReferenceDialog dialog(nullptr, refs_, "Sediment Porosity", "");
    dialog.Show();
    wxTEST_DIALOG(Click(wxWindow::FindWindowByLabel("Select", &dialog)), SelectReference(1));
    EXPECT_EQ(dialog.NumberBox()->GetValue(), "1");
    EXPECT_EQ(dialog.ShortBox()->GetValue(), "Smith 1990");
    dialog.ShortBox()->SetValue("typed after choosing");
    EXPECT_EQ(PressAndSeeIfClosed(&dialog, wxID_OK), wxID_OK);
    EXPECT_EQ(refs_.ReferenceIdForField("Sediment Porosity", ""), 1);
    EXPECT_EQ(refs_.ReferenceIdForField("Time Step", ""), 1) << "the first field keeps it";
    EXPECT_EQ(refs_.FindReference(1)->Short, "Smith 1990");
    EXPECT_EQ(refs_.References.size(), 3u);
}

// Time Step is linked to 1; choosing 3 keeps that link, yet OK writes the edited short text into
// reference 3 and leaves 1 untouched.
TEST_F(ReferenceDialogsTest, SelectOnALinkedFieldKeepsItsLinkAndWritesTheShownTextsToTheChosenOne)
{
    AddThree();
    wxEditReferenceDialog dialog(nullptr, refs_, "Time Step", "");
    dialog.Show();
    wxTEST_DIALOG(Click(wxWindow::FindWindowByLabel("Select", &dialog)), SelectReference(3));
    dialog.ShortBox()->SetValue("Brown 1986");
    EXPECT_EQ(PressAndSeeIfClosed(&dialog, wxID_OK), wxID_OK);
    EXPECT_EQ(refs_.ReferenceIdForField("Time Step", ""), 1);
    EXPECT_EQ(refs_.FindReference(3)->Short, "Brown 1986");
    EXPECT_EQ(refs_.FindReference(1)->Short, "Smith 1990");
}

TEST_F(ReferenceDialogsTest, SelectWithoutAChosenRowSaysSoAndStaysOpen)
{
    AddThree();
    wxSelectReferenceDialog dialog(nullptr, refs_);
    EXPECT_EQ(dialog.GetTitle(), "ZUD References");
    // The select dialog lists references only, not links, so reference 2 shows once.
    EXPECT_EQ(Column(dialog.List(), 0), (Texts{"1", "2", "3"})) << "one row per reference";
    MessageSeen seen;
    // wxID_NONE means PressAndSeeIfClosed found the dialog still open after the message.
    wxTEST_DIALOG(EXPECT_EQ(PressAndSeeIfClosed(&dialog, wxID_OK), wxID_NONE),
                  AnswerMessage(wxOK, &seen));
    EXPECT_EQ(seen.Caption, "No Item Selected");
    EXPECT_EQ(seen.Message, "No reference has been selected.");
    // -1 stands for no selection.
    EXPECT_EQ(dialog.SelectedId(), -1);
}

// First pass while the dialog is hidden: answering No leaves the link and the dialog open.
TEST_F(ReferenceDialogsTest, UnlinkAsksThenRemovesTheLinkOnlyAndClosesWithOk)
{
    AddThree();
    wxEditReferenceDialog dialog(nullptr, refs_, "Stream Flow", "");
    MessageSeen seen;
    const int unlink = wxWindow::FindWindowByLabel("Unlink Field", &dialog)->GetId();
    wxTEST_DIALOG(EXPECT_EQ(PressAndSeeIfClosed(&dialog, unlink), wxID_NONE),
                  AnswerMessage(wxNO, &seen));
    EXPECT_EQ(seen.Caption, "Rivo - Unlink Reference");
    EXPECT_EQ(seen.Message,
              "This will unlink the current field from the reference. However, it will\nnot "
              "remove the reference entry so that it may still be used by other fields.\n\nDo "
              "you wish to continue?");
    EXPECT_EQ(refs_.ReferenceIdForField("Stream Flow", ""), 2) << "No keeps the link";

    // Shown again, Yes removes only the Stream Flow link and closes with OK; reference 2 and its
    // Benzene link remain.
    dialog.Show();
    wxTEST_DIALOG(Click(wxWindow::FindWindowByLabel("Unlink Field", &dialog)),
                  AnswerMessage(wxYES));
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_TRUE(dialog.ChangedReferences());
    EXPECT_EQ(refs_.ReferenceIdForField("Stream Flow", ""), 0);
    EXPECT_NE(refs_.FindReference(2), nullptr) << "the reference stays for other fields";
    EXPECT_EQ(refs_.ReferenceIdForField("Decay Rate in Water Column Dissolved", "Benzene"), 2);
}

// Wind Speed has no link, yet Unlink still closes and reports a change; the three existing links
// stay.
TEST_F(ReferenceDialogsTest, UnlinkOfAFieldWithoutReferenceRemovesNothingButStillCloses)
{
    AddThree();
    wxEditReferenceDialog dialog(nullptr, refs_, "Wind Speed", "");
    dialog.Show();
    wxTEST_DIALOG(Click(wxWindow::FindWindowByLabel("Unlink Field", &dialog)),
                  AnswerMessage(wxYES));
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_TRUE(dialog.ChangedReferences());
    EXPECT_EQ(refs_.ReferenceFields.size(), 3u);
}

TEST_F(ReferenceDialogsTest, ListShowsEveryLinkInItsOwnRowAndSortsByTheClickedHeader)
{
    AddThree();
    // False offers the Delete button, as FrameworkEditingOffersNoDelete shows by contrast.
    wxReferencesDialog dialog(nullptr, refs_, false);
    wxListCtrl* list = dialog.List();
    // One row per link plus one for the unlinked reference 3, whose field and constituent cells
    // are empty.
    EXPECT_EQ(Column(list, 0), (Texts{"1", "2", "2", "3"}));
    EXPECT_EQ(Column(list, 3),
              (Texts{"Time Step", "Stream Flow", "Decay Rate in Water Column Dissolved", ""}));
    EXPECT_EQ(Column(list, 4), (Texts{"", "", "Benzene", ""}));
    // The dialog opens sorted ascending by ID, so the first click on that header reverses to 3, 2,
    // 2, 1.
    ClickHeader(list, 0);
    EXPECT_EQ(Column(list, 0), (Texts{"3", "2", "2", "1"})) << "opening sorted by ID already";
    // A new column starts ascending.
    ClickHeader(list, 1);
    EXPECT_EQ(Column(list, 1), (Texts{"Brown 1985", "Jones 2001", "Jones 2001", "Smith 1990"}));

    wxReferencesDialog again(nullptr, refs_, false);
    EXPECT_EQ(Column(again.List(), 0), (Texts{"1", "2", "2", "3"}))
        << "a new dialog sorts by ID in the direction kept from the last one";
}

// The row of the list that shows reference `id` first.
long RowOf(wxListCtrl* list, int id)
{
    // Searches from the start (-1) for the first row whose first column is the ID; -1 when none
    // matches.
    return list->FindItem(-1, wxString::Format("%i", id));
}

TEST_F(ReferenceDialogsTest, AReferenceInUseCannotBeDeletedUntilEveryFieldIsUnlinked)
{
    AddThree();
    // First pass with both links of reference 2, second after unlinking Stream Flow; the Benzene
    // link keeps it in use both times.
    for (const char* unlinked : {"", "Stream Flow"}) {
        if (*unlinked)
            refs_.RemoveReferenceField(unlinked, "");
        wxReferencesDialog dialog(nullptr, refs_, false);
        ASSERT_NE(dialog.DeleteButton(), nullptr);
        // No message is expected here, so a message would find no answer and fail the test.
        Click(dialog.DeleteButton());  // nothing selected: nothing happens
        SelectRow(dialog.List(), RowOf(dialog.List(), 2));
        MessageSeen seen;
        wxTEST_DIALOG(Click(dialog.DeleteButton()), AnswerMessage(wxOK, &seen));
        EXPECT_EQ(seen.Caption, "Rivo - Delete Reference");
        EXPECT_EQ(seen.Message,
                  "The reference can't be deleted because it is currently being used.\nIf you "
                  "wish to delete the reference, first remove the reference\nfrom the fields "
                  "that are using it.");
        EXPECT_NE(refs_.FindReference(2), nullptr);
        EXPECT_FALSE(dialog.DeletedAny());
    }

    // With the last link gone, Delete asks for confirmation instead of refusing.
    refs_.RemoveReferenceField("Decay Rate in Water Column Dissolved", "Benzene");
    wxReferencesDialog dialog(nullptr, refs_, false);
    SelectRow(dialog.List(), RowOf(dialog.List(), 2));
    MessageSeen seen;
    wxTEST_DIALOG(Click(dialog.DeleteButton()), AnswerMessage(wxNO, &seen));
    EXPECT_EQ(seen.Message, "This will delete the selected reference. Do you wish to continue?");
    EXPECT_NE(refs_.FindReference(2), nullptr) << "No keeps it";
    wxTEST_DIALOG(Click(dialog.DeleteButton()), AnswerMessage(wxYES));
    EXPECT_EQ(refs_.FindReference(2), nullptr);
    EXPECT_TRUE(dialog.DeletedAny());
    // After the deletion the list is rebuilt from the ReferenceList and reference 2's two rows are
    // gone.
    EXPECT_EQ(Column(dialog.List(), 0), (Texts{"1", "3"})) << "the list is filled again";
}

// Closes the references dialog with `answer`, as its OK or Cancel button would.
class CloseReferences : public wxExpectModalBase<wxReferencesDialog, CloseReferences> {
public:
    explicit CloseReferences(int answer) : answer_(answer) {}

protected:
    // The returned code ends the modal loop as the result of ShowModal.
    int OnInvoked(wxReferencesDialog*) const override { return answer_; }

private:
    int answer_;
};

// A deletion shows at once but holds only with OK: Cancel brings the reference back in its place.
TEST_F(ReferenceDialogsTest, CancelBringsADeletedReferenceBackAndOkKeepsItDeleted)
{
    AddThree();
    // Both passes use the same list: Cancel must restore reference 3 so the OK pass can delete it
    // again.
    for (const int answer : {wxID_CANCEL, wxID_OK}) {
        wxReferencesDialog dialog(nullptr, refs_, false);
        SelectRow(dialog.List(), RowOf(dialog.List(), 3));
        // The deletion takes effect in the list and the rows before the dialog is closed.
        wxTEST_DIALOG(Click(dialog.DeleteButton()), AnswerMessage(wxYES));
        EXPECT_EQ(refs_.FindReference(3), nullptr);
        EXPECT_EQ(Column(dialog.List(), 0), (Texts{"1", "2", "2"}));
        int shown = 0;
        // The dialog is shown modally only after the deletion; CloseReferences ends it with the
        // pass's answer.
        wxTEST_DIALOG(shown = dialog.ShowModal(), CloseReferences(answer));
        EXPECT_EQ(shown, answer);
        EXPECT_EQ(dialog.DeletedAny(), answer == wxID_OK);
        if (answer == wxID_CANCEL) {
            ASSERT_EQ(refs_.References.size(), 3u);
            // Restored at index 2, after references 1 and 2, with ID and texts intact.
            EXPECT_EQ(refs_.References[2]->ID, 3) << "back in its place";
            EXPECT_EQ(refs_.References[2]->Short, "Brown 1985");
        }
    }
    EXPECT_EQ(refs_.FindReference(3), nullptr);
    EXPECT_EQ(refs_.References.size(), 2u);
}

TEST_F(ReferenceDialogsTest, FrameworkEditingOffersNoDelete)
{
    AddThree();
    // True hides deletion: neither the accessor nor a button with that label exists.
    wxReferencesDialog dialog(nullptr, refs_, true);
    EXPECT_EQ(dialog.DeleteButton(), nullptr);
    EXPECT_EQ(wxWindow::FindWindowByLabel("Delete Reference", &dialog), nullptr);
}

}  // namespace
