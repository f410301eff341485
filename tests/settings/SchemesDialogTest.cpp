// The numerical solution settings dialog under Xvfb, in both modes: what it shows, the rules of
// its check boxes and print interval, the weighting check, Reset to Default, and what OK stores.

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/confbase.h>
#include <wx/textctrl.h>

#include "data/ModelData.h"
#include "settings/wxSchemesDialog.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/DialogDriving.h"

namespace {

using Mode = wxSchemesDialog::Mode;

// Fixture with a project whose numerical settings all differ from the built-in defaults: 0.7 and
// 0.6 against 0.55, Upwind, unsteady solids, both bed options off, and a 2 hr print interval. The
// tests can then tell project values from defaults in what the dialog shows and stores.
class SchemesDialogTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // The fixture's settings store. The dialog reads defaults from it, and Defaults mode
        // writes to it on OK.
        store_ = Settings();
        project_.AdvectionParameter = 0.7;
        project_.DispersionParameter = 0.6;
        project_.AdvectionScheme = 1;
        project_.SolidsBalanceType = 1;
        project_.AdaptiveSed = 0;
        project_.SedimentRK4 = 0;
        project_.AutoPrint = false;
        project_.PrintInterval = 2;
        project_.PrintIntervalUnits = "hr";
    }

    std::unique_ptr<wxSchemesDialog> Open(Mode mode, bool framework = false)
    {
        // The dialog has no parent. On OK it writes into project_ or *store_, which both outlive
        // every dialog a test opens.
        return std::make_unique<wxSchemesDialog>(nullptr, mode, project_, *store_, framework);
    }

    // Toggles a check box as a click would.
    static void Toggle(wxCheckBox* box)
    {
        // SetValue sends no wxEVT_CHECKBOX, so the event is built and processed by hand for the
        // dialog's handlers to run. SetInt carries the new state as a real click does.
        box->SetValue(!box->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(box->GetValue());
        box->ProcessWindowEvent(event);
    }

    static void LeaveField(wxWindow* box)
    {
        // A kill-focus event is what triggers the print-interval correction, and focus never
        // really moves while the test runs.
        wxFocusEvent event(wxEVT_KILL_FOCUS, box->GetId());
        event.SetEventObject(box);
        box->ProcessWindowEvent(event);
    }

    std::unique_ptr<wxConfigBase> store_;
    ModelData project_;
};

TEST_F(SchemesDialogTest, ProjectModeShowsTheProjectsOwnValues)
{
    const auto dialog = Open(Mode::Project);
    EXPECT_EQ(dialog->GetTitle(), "Project Numerical Solution Settings");
    EXPECT_EQ(dialog->AdvectionBox()->GetValue(), "0.7");
    EXPECT_EQ(dialog->DispersionBox()->GetValue(), "0.6");
    // AdvectionScheme 1 is shown as Upwind Difference, and SolidsBalanceType 1 as Unsteady-state
    // with transport.
    EXPECT_EQ(dialog->SchemeBox()->GetStringSelection(), "Upwind Difference");
    EXPECT_EQ(dialog->SolidsBalanceBox()->GetStringSelection(), "Unsteady-state with transport");
    EXPECT_FALSE(dialog->AdaptiveBox()->GetValue());
    EXPECT_FALSE(dialog->RungeKuttaBox()->GetValue());
    EXPECT_EQ(dialog->PrintIntervalBox()->GetValue(), "2");
    EXPECT_EQ(dialog->PrintUnitsBox()->GetStringSelection(), "hr");
    // Enabled because the project has AutoPrint false and AdaptiveSed 0.
    EXPECT_TRUE(dialog->PrintIntervalBox()->IsEnabled());
    wxArrayString units = dialog->PrintUnitsBox()->GetStrings();
    EXPECT_EQ(wxJoin(units, ','), "day,hr,mn,s,yr");
}

TEST_F(SchemesDialogTest, DefaultsModeShowsTheStoreAndHasNoPrintInterval)
{
    // Advection and Scheme come from the store. Dispersion has no key, so the built-in 0.55 shows,
    // and the adaptive box is checked by the built-in AdaptiveSed of 1.
    store_->Write("ThetaWeightingAdv", 0.8);
    store_->Write("Scheme", 1L);
    const auto dialog = Open(Mode::Defaults);
    EXPECT_EQ(dialog->GetTitle(), "Default Numerical Solution Settings");
    EXPECT_EQ(dialog->AdvectionBox()->GetValue(), "0.8");
    EXPECT_EQ(dialog->DispersionBox()->GetValue(), "0.55");
    EXPECT_EQ(dialog->SchemeBox()->GetSelection(), 1);
    EXPECT_TRUE(dialog->AdaptiveBox()->GetValue());
    EXPECT_EQ(dialog->PrintIntervalBox(), nullptr);
    EXPECT_EQ(wxWindow::FindWindowByLabel("Reset to Default", dialog.get()), nullptr);
}

struct WeightingCase {
    const char* name;
    const char* advective;
    const char* diffusive;
    bool accepted;
    double storedAdvective;
    double storedDiffusive;
};

// Fixture and parameter combined, so each weighting case gets a fresh project and dialog.
class WeightingOkTest : public SchemesDialogTest,
                        public testing::WithParamInterface<WeightingCase> {};

TEST_P(WeightingOkTest, OkStoresWeightingsFromZeroToOneAndRefusesOthers)
{
    const WeightingCase& c = GetParam();
    const auto dialog = Open(Mode::Project);
    dialog->AdvectionBox()->SetValue(c.advective);
    dialog->DispersionBox()->SetValue(c.diffusive);
    // The colour the dialog gives a refused text once its value is set, checked here before OK is
    // pressed.
    const wxColour red(255, 128, 128);
    EXPECT_EQ(dialog->AdvectionBox()->GetBackgroundColour() == red ||
                  dialog->DispersionBox()->GetBackgroundColour() == red,
              !c.accepted)
        << "a text OK refuses shows red";
    // Accepted texts close the dialog and are stored as numbers: " 1e-1 " with blanks becomes 0.1.
    if (c.accepted) {
        EXPECT_EQ(PressAndSeeIfClosed(dialog.get(), wxID_OK), wxID_OK);
        EXPECT_DOUBLE_EQ(project_.AdvectionParameter, c.storedAdvective);
        EXPECT_DOUBLE_EQ(project_.DispersionParameter, c.storedDiffusive);
        return;
    }
    // A refused OK shows the message box, which wxTEST_DIALOG expects and answers with OK. The
    // dialog stays open, so wxID_NONE comes back.
    MessageSeen seen;
    wxTEST_DIALOG(EXPECT_EQ(PressAndSeeIfClosed(dialog.get(), wxID_OK), wxID_NONE),
                  AnswerMessage(wxOK, &seen));
    EXPECT_EQ(seen.Caption, "Invalid Value");
    EXPECT_EQ(seen.Message, "The coefficient of implicity must be between 0 and 1.");
    EXPECT_DOUBLE_EQ(project_.AdvectionParameter, 0.7) << "nothing is stored";
    EXPECT_EQ(dialog->AdvectionBox()->GetValue(), c.advective) << "the texts stay";
}

// storedAdvective and storedDiffusive are read only for accepted cases; the refused ones carry 0.
// "abc" is refused rather than read as 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, WeightingOkTest,
    testing::Values(WeightingCase{"ZeroAndOne", "0", "1", true, 0, 1},
                    WeightingCase{"ExponentAndBlanks", " 1e-1 ", "0.5", true, 0.1, 0.5},
                    WeightingCase{"TextIsNoZero", "abc", "0.5", false, 0, 0},
                    WeightingCase{"TrailingLetters", "0.5", "0.5x", false, 0, 0},
                    WeightingCase{"Empty", "0.5", "", false, 0, 0},
                    WeightingCase{"AdvectiveAboveOne", "1.0001", "0.5", false, 0, 0},
                    WeightingCase{"DiffusiveBelowZero", "0.5", "-0.1", false, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(SchemesDialogTest, LeavingThePrintIntervalCorrectsItAndOkStoresThePrintGroup)
{
    const auto dialog = Open(Mode::Project);
    // Each typed value is corrected when the field is left: 250 to 10, -3 to 1, and 0 kept.
    for (const auto& [typed, shown] : std::vector<std::pair<const char*, const char*>>{
             {"250", "10"}, {"-3", "1"}, {"0", "0"}}) {
        dialog->PrintIntervalBox()->SetValue(typed);
        LeaveField(dialog->PrintIntervalBox());
        EXPECT_EQ(dialog->PrintIntervalBox()->GetValue(), shown) << typed;
    }
    dialog->PrintIntervalBox()->SetValue("4.5");
    dialog->PrintUnitsBox()->SetStringSelection("mn");
    EXPECT_EQ(PressAndSeeIfClosed(dialog.get(), wxID_OK), wxID_OK);
    // The same-as-time-step box was never toggled, so AutoPrint stays false and the typed 4.5 and
    // the chosen mn are stored.
    EXPECT_FALSE(project_.AutoPrint);
    EXPECT_FLOAT_EQ(project_.PrintInterval, 4.5f);
    EXPECT_EQ(project_.PrintIntervalUnits, "mn");
}

TEST_F(SchemesDialogTest, SameAsTimeStepDisablesTheIntervalAndTheAdaptiveStepForcesIt)
{
    const auto dialog = Open(Mode::Project);
    // Checking same-as-time-step greys out interval and units, and unchecking enables them again.
    Toggle(dialog->SameAsTimeStepBox());
    EXPECT_FALSE(dialog->PrintIntervalBox()->IsEnabled());
    EXPECT_FALSE(dialog->PrintUnitsBox()->IsEnabled());
    Toggle(dialog->SameAsTimeStepBox());
    EXPECT_TRUE(dialog->PrintIntervalBox()->IsEnabled());

    // Turning the adaptive step on checks and locks same-as-time-step. Turning it off unlocks the
    // box but leaves it checked.
    Toggle(dialog->AdaptiveBox());
    EXPECT_TRUE(dialog->SameAsTimeStepBox()->GetValue());
    EXPECT_FALSE(dialog->SameAsTimeStepBox()->IsEnabled()) << "cannot be changed";
    EXPECT_FALSE(dialog->PrintIntervalBox()->IsEnabled());
    Toggle(dialog->AdaptiveBox());
    EXPECT_TRUE(dialog->SameAsTimeStepBox()->IsEnabled());
    EXPECT_TRUE(dialog->SameAsTimeStepBox()->GetValue());

    // Opening on AdaptiveSed 1 with AutoPrint false still shows the box checked and locked.
    project_.AdaptiveSed = 1;
    project_.AutoPrint = false;
    const auto opened = Open(Mode::Project);
    EXPECT_TRUE(opened->SameAsTimeStepBox()->GetValue()) << "the rule holds from the start";
    EXPECT_FALSE(opened->SameAsTimeStepBox()->IsEnabled());
}

TEST_F(SchemesDialogTest, ResetThenOkLetsTheProjectFollowTheDefaults)
{
    // Store values that Reset must show: dispersion 0.4 instead of the built-in 0.55, and RK4 on.
    store_->Write("ThetaWeightingDif", 0.4);
    store_->Write("SedimentRK4", 1L);
    const auto dialog = Open(Mode::Project);
    Click(wxWindow::FindWindowByLabel("Reset to Default", dialog.get()));
    EXPECT_EQ(dialog->AdvectionBox()->GetValue(), "0.55");
    EXPECT_EQ(dialog->DispersionBox()->GetValue(), "0.4");
    EXPECT_TRUE(dialog->SameAsTimeStepBox()->GetValue());
    EXPECT_TRUE(dialog->RungeKuttaBox()->GetValue());
    EXPECT_EQ(PressAndSeeIfClosed(dialog.get(), wxID_OK), wxID_OK);
    // After Reset, an OK with no change stores -1 for the two weightings, the scheme and the
    // solids balance, so the project follows whatever the defaults later are. The bed options and
    // AutoPrint store what is shown.
    EXPECT_EQ(project_.AdvectionParameter, -1);
    EXPECT_EQ(project_.DispersionParameter, -1);
    EXPECT_EQ(project_.AdvectionScheme, -1);
    EXPECT_EQ(project_.SolidsBalanceType, -1);
    EXPECT_EQ(project_.AdaptiveSed, 1) << "the bed options are always stored as shown";
    EXPECT_EQ(project_.SedimentRK4, 1);
    EXPECT_TRUE(project_.AutoPrint);
}

// A change after the reset, to a text or a drop-down, stores what is shown instead.
TEST_F(SchemesDialogTest, AChangeAfterResetStoresTheShownValues)
{
    // Runs once with a text change and once with a drop-down change, each on a fresh dialog after
    // Reset. No store key is written here, so the shown defaults are the built-in ones.
    for (const bool dropDown : {false, true}) {
        const auto dialog = Open(Mode::Project);
        Click(wxWindow::FindWindowByLabel("Reset to Default", dialog.get()));
        if (dropDown)
            Type(dialog->SchemeBox(), "Upwind Difference");
        else
            dialog->AdvectionBox()->SetValue("0.9");
        EXPECT_EQ(PressAndSeeIfClosed(dialog.get(), wxID_OK), wxID_OK);
        // Any change after Reset stores every shown value, not just the changed one: dispersion
        // 0.55, solids 0, and scheme 0 or the chosen Upwind 1, none of them -1.
        EXPECT_DOUBLE_EQ(project_.AdvectionParameter, dropDown ? 0.55 : 0.9);
        EXPECT_DOUBLE_EQ(project_.DispersionParameter, 0.55);
        EXPECT_EQ(project_.AdvectionScheme, dropDown ? 1 : 0);
        EXPECT_EQ(project_.SolidsBalanceType, 0);
    }
}

TEST_F(SchemesDialogTest, CancelChangesNothing)
{
    const auto dialog = Open(Mode::Defaults);
    dialog->AdvectionBox()->SetValue("0.1");
    EXPECT_EQ(PressAndSeeIfClosed(dialog.get(), wxID_CANCEL), wxID_CANCEL);
    // Cancel leaves the store without the key that the typed 0.1 would have written.
    EXPECT_FALSE(store_->HasEntry("ThetaWeightingAdv"));
}

TEST_F(SchemesDialogTest, DefaultsOkWritesTheStore)
{
    const auto dialog = Open(Mode::Defaults);
    dialog->AdvectionBox()->SetValue("1");
    Type(dialog->SolidsBalanceBox(), "Unsteady-state with transport");
    Toggle(dialog->RungeKuttaBox());
    EXPECT_EQ(PressAndSeeIfClosed(dialog.get(), wxID_OK), wxID_OK);
    // Defaults OK writes the shown values under the store's keys. ShownSolidsBalanceType still
    // reports 1 after the dialog has closed.
    EXPECT_DOUBLE_EQ(store_->ReadDouble("ThetaWeightingAdv", -1), 1);
    EXPECT_EQ(store_->ReadLong("SolidsBalanceType", -1), 1);
    EXPECT_EQ(store_->ReadLong("SedimentRK4", -1), 0);
    EXPECT_EQ(dialog->ShownSolidsBalanceType(), 1);
}

TEST_F(SchemesDialogTest, FrameworkEditingKeepsTheSolidsBalanceSteady)
{
    // With framework true, the solids balance shows Steady-state and is locked. After Reset and OK
    // the project's SolidsBalanceType 1 is kept, while the scheme still becomes -1.
    const auto dialog = Open(Mode::Project, true);
    EXPECT_EQ(dialog->SolidsBalanceBox()->GetStringSelection(), "Steady-state");
    EXPECT_FALSE(dialog->SolidsBalanceBox()->IsEnabled());
    Click(wxWindow::FindWindowByLabel("Reset to Default", dialog.get()));
    EXPECT_EQ(PressAndSeeIfClosed(dialog.get(), wxID_OK), wxID_OK);
    EXPECT_EQ(project_.SolidsBalanceType, 1) << "left as it was";
    EXPECT_EQ(project_.AdvectionScheme, -1);
}

}  // namespace
