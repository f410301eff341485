// What users expect of any desktop program: Ctrl+Q quits, an entry's name is refused when
// another entry has it, a delete question names what goes, dialogs open over the main window.

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/weakref.h>

#include "editor/Identifiers.h"
#include "editor/LongChoice.h"
#include "editor/wxModelBook.h"
#include "settings/wxSchemesDialog.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/KeyTesting.h"
#include "tests/editor/PageTesting.h"

namespace {

// Window identifiers of the editor's controls that the tests look up. The action identifiers are
// the buttons whose menus hold the Add and Edit items.
enum {
    ID_TIME_STEP = 10025,
    ID_LOCATION_ACTION = 10061,
    ID_LOCATION_ADD = 10086,
    ID_LOCATION_EDIT = 10087,
    ID_CONSTITUENTS = 10100,
    ID_CONSTITUENT_ACTION = 10101,
    ID_CONSTITUENT_ADD = 10124,
    ID_CONSTITUENT_EDIT = 10125,
};

class SmallThingsTest : public EditorFixture {};

TEST_F(SmallThingsTest, ControlQQuits)
{
    OpenMainWindow();
    // A weak reference becomes null when the frame is destroyed, so the pump can see that the
    // window closed without touching a dangling pointer.
    wxWeakRef<wxMainFrame> frame(frame_);
    // A field inside the main window gets the focus first, so that the key press is delivered to
    // that window.
    ASSERT_TRUE(FocusOn(Find<wxWindow>(ID_TIME_STEP)));
    SendKey('Q', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return !frame; }, 5)) << "the window is gone";
    // The window is already destroyed, so the fixture's pointer is cleared to stop it from holding
    // a dead frame.
    frame_ = nullptr;
}

struct NameCase {
    const char* Name;
    int Page;
    int Action;      // the action button
    int MenuItem;    // Add or Edit in its menu
    const char* Typed;
    const char* Message;
};

// Each typed name matches an existing name except for letter case, for example "MILL POND" against
// "Mill pond". The check is therefore expected to ignore case, and the message quotes the stored
// spelling.
const NameCase kNameCases[] = {
    {"AddedLocation", 1, ID_LOCATION_ACTION, ID_LOCATION_ADD, "MILL POND",
     "There is already a usage location named \"Mill pond\". Please choose another name."},
    {"RenamedLocation", 1, ID_LOCATION_ACTION, ID_LOCATION_EDIT, "mill pond",
     "There is already a usage location named \"Mill pond\". Please choose another name."},
    {"AddedConstituent", 2, ID_CONSTITUENT_ACTION, ID_CONSTITUENT_ADD, "dye",
     "There is already a constituent named \"Dye\". Please choose another name."},
    {"RenamedConstituent", 2, ID_CONSTITUENT_ACTION, ID_CONSTITUENT_EDIT, "DYE",
     "There is already a constituent named \"Dye\". Please choose another name."},
};

class NameTakenTest : public EditorFixture, public testing::WithParamInterface<NameCase> {};

// The fixture has the location "Mill pond" and the constituent "Dye"; a second entry of each
// is the one renamed.
TEST_P(NameTakenTest, IsRefusedAndChangesNothing)
{
    const NameCase& c = GetParam();
    OpenMainWindow();
    ASSERT_TRUE(frame_->Files().OpenProject(CopyProject("creek.st1"), false, false));
    // The added "Weir" and "Salt" become the second entry of each list, at index 1, which is the
    // entry the tests select and rename.
    auto location = std::make_unique<UsageLocation>();
    location->LocationName = "Weir";
    location->DownstreamDistance = 50;
    state_->Project().UsageLocations.push_back(std::move(location));
    auto constituent = std::make_unique<Constituent>();
    constituent->ConstituentName = "Salt";
    state_->Project().Constituents.push_back(std::move(constituent));
    // The pages are rebuilt because the entries were pushed straight into the project and no page
    // shows them yet.
    frame_->RebuildBook();
    frame_->Book()->SetSelection(static_cast<size_t>(c.Page));
    wxWindow* page = frame_->Book()->GetPage(static_cast<size_t>(c.Page));
    // The locations' list is a long drop-down of its own, the constituents' a plain choice.
    wxItemContainer* list = nullptr;
    wxWindow* listWindow = nullptr;
    if (c.Page == 1) {
        auto* locations = FindChild<LongChoice>(page, 10060);
        list = locations;
        listWindow = locations;
    } else {
        auto* constituents = FindChild<wxChoice>(page, ID_CONSTITUENTS);
        list = constituents;
        listWindow = constituents;
    }
    // Setting the selection from code raises no event, so the event a user's choice would raise is
    // sent by hand, letting the page switch to entry 1.
    list->SetSelection(1);
    wxCommandEvent chosen(c.Page == 1 ? wxEVT_COMBOBOX : wxEVT_CHOICE, listWindow->GetId());
    chosen.SetInt(1);
    chosen.SetEventObject(listWindow);
    listWindow->ProcessWindowEvent(chosen);
    // The strings are captured after that selection, so the comparison below shows that the
    // refused name left the list unchanged.
    const wxArrayString before = list->GetStrings();

    ChooseMenuItem(page, c.MenuItem);
    MessageSeen seen;
    // The click runs, and each modal dialog it opens is answered in the order listed. The name
    // prompt receives the typed text, and the refusal message is answered with OK and recorded in
    // seen.
    wxTEST_DIALOG(Click(FindChild<wxButton>(page, c.Action)), EnterText(c.Typed),
                  AnswerMessage(wxOK, &seen));
    EXPECT_EQ(seen.Caption, "Rivo");
    EXPECT_EQ(seen.Message, c.Message);
    EXPECT_EQ(list->GetStrings(), before);
    // An unmodified project shows that the refusal also left the data untouched.
    EXPECT_FALSE(state_->IsModified());
}

// Each instantiation takes its case's Name, for example
// Names/NameTakenTest.IsRefusedAndChangesNothing/AddedLocation.
INSTANTIATE_TEST_SUITE_P(Names, NameTakenTest, testing::ValuesIn(kNameCases),
                         [](const testing::TestParamInfo<NameCase>& info) { return info.param.Name; });

// Notes where a dialog opened and closes it.
class NoteCentre : public wxExpectModalBase<wxSchemesDialog, NoteCentre> {
public:
    explicit NoteCentre(wxPoint* centre) : centre_(centre) {}

protected:
    // Stores the midpoint of the dialog's screen rectangle through the pointer given at
    // construction, then returns Cancel to close the dialog.
    int OnInvoked(wxSchemesDialog* dialog) const override
    {
        const wxRect rect = dialog->GetScreenRect();
        *centre_ = wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2);
        return wxID_CANCEL;
    }

private:
    // Not owned; it points at a wxPoint in the test, which outlives the expectation.
    wxPoint* centre_;
};

TEST_F(SmallThingsTest, DialogsOpenOverTheMainWindow)
{
    OpenMainWindow();
    // The frame is moved to the corner and events are pumped so its position settles before it is
    // read. A dialog centred on the screen instead of the frame would then fall outside the
    // 40-pixel tolerance unless the frame filled the screen.
    frame_->Move(0, 0);
    Pump(200);
    const wxRect frame = frame_->GetScreenRect();
    for (int command : {ID_DEFAULT_SETTINGS, ID_PROJECT_SETTINGS}) {
        wxPoint centre;
        wxTEST_DIALOG(Command(command), NoteCentre(&centre));
        EXPECT_NEAR(centre.x, frame.x + frame.width / 2, 40) << command;
        EXPECT_NEAR(centre.y, frame.y + frame.height / 2, 40) << command;
    }
}

}  // namespace
