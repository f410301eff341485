// A project built only through the pages, saved and run with the real model program, gives the
// same results as the same project written by hand.

#include <wx/textctrl.h>

#include "editor/Identifiers.h"
#include "editor/wxFluxPanel.h"
#include "editor/wxModelBook.h"
#include "editor/wxUnitGrid.h"
#include "editor/wxVelocityPanel.h"
#include "tests/editor/EditorFixture.h"
#include "tests/editor/PageTesting.h"
#include "tests/support/Files.h"

namespace {

// The main window with a model program set up in program_. Tests build a project only by typing,
// clicking and editing cells on the pages.
class PagesRoundTripTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // program_ is a member, so it is constructed before SetUp runs and already exists when it
        // is passed here.
        OpenMainWindowWithModel(program_);
    }

    wxWindow* Page(int index) const { return frame_->Book()->GetPage(static_cast<size_t>(index)); }
    void Enter(int page, int id, const wxString& text)
    {
        // FindWindow searches the page and all its descendants by identifier, and a missing
        // control names its identifier in the failure.
        wxWindow* control = Page(page)->FindWindow(id);
        ASSERT_NE(control, nullptr) << id;
        Type(control, text);
    }
    // The page's action button opens a text entry dialog, which EnterText answers with the name
    // and OK.
    void Name(int page, int actionButton, const wxString& name)
    {
        wxTEST_DIALOG(Click(dynamic_cast<wxButton*>(Page(page)->FindWindow(actionButton))),
                      EnterText(name));
    }

    void BuildModelParameters();
    void BuildHydraulics();
    void BuildConstituent();
    void BuildVelocities();
    void BuildLoadings();

    TempDir program_;
};

void PagesRoundTripTest::BuildModelParameters()
{
    // Identifier and text pairs for page 0, typed in order. Unit choices are filled by typing,
    // just like the number boxes.
    const std::pair<int, const char*> entries[] = {
        {10022, "20"},  {10025, "1"},   {10026, "hr"},     {10030, "2"},    {10031, "day"},
        {10032, "0.5"}, {10033, "m^2/s"}, {10034, "12"},   {10039, "5"},    {10040, "cm"},
        {10042, "2650"}, {10043, "kg/m^3"}, {10045, "0.6"}, {10047, "0.05"}, {10049, "0.02"},
        {10051, "15"},  {10053, "3"},
    };
    for (const auto& [id, text] : entries)
        Enter(0, id, text);
}

void PagesRoundTripTest::BuildHydraulics()
{
    // The hydraulic item is named first, then its fields are filled.
    Name(1, 10061, "Bridge");
    Enter(1, 10063, "800");
    Enter(1, 10071, "5");
    Enter(1, 10068, "50");
    Enter(1, 10069, "cm");
    Enter(1, 10083, "0.2");
    Enter(1, 10084, "m^3/s");
}

void PagesRoundTripTest::BuildConstituent()
{
    Name(2, 10101, "Phenanthrene");
    const std::pair<int, const char*> entries[] = {
        {10103, "85-01-8"}, {10105, "0.001"}, {10108, "0.5"},  {10111, "0.01"},
        {10127, "28000"},   {10129, "0.02"},  {10134, "178.2"}, {10138, "6e-06"},
        {10432, "cm^2/s"},  {10136, "4.2e-05"},
    };
    for (const auto& [id, text] : entries)
        Enter(2, id, text);
    // FindChild searches recursively, because the check box may sit several levels below the page.
    Tick(FindChild<wxCheckBox>(Page(2), 10141), true);
}

void PagesRoundTripTest::BuildVelocities()
{
    wxUnitGrid* grid = dynamic_cast<wxVelocityPanel*>(Page(3))->Grid();
    EditCell(grid, 1, 1, "0.8");
    EditCell(grid, 1, 2, "0");
    EditCell(grid, 1, 3, "0");
}

void PagesRoundTripTest::BuildLoadings()
{
    // The constituent added on page 2 causes the loading page to be rebuilt. Pumping first makes
    // Page(4) return the new page.
    Pump();  // the loading page is built again for the new constituent
    auto* page = dynamic_cast<wxFluxPanel*>(Page(4));
    wxUnitGrid* grid = page->Grid();
    const std::vector<std::vector<const char*>> series = {
        {"day", "m^3/s", "0", "0.05", "1", "0.1"},
        {"day", "mg/L", "0", "12", "2", "12"},
        {"day", "g/d", "0", "50", "0.5", "200", "1", "0"},
    };
    for (const auto& cells : series) {
        EditCell(grid, 0, 0, cells[0]);
        EditCell(grid, 0, 1, cells[1]);
        // After the two unit cells in row 0, values fill rows in pairs. Traced: i=2 goes to row 1
        // column 0, i=3 to row 1 column 1, i=4 to row 2 column 0. The third series of six values
        // fills rows 1 to 3.
        for (size_t i = 2; i < cells.size(); ++i)
            EditCell(grid, static_cast<int>(i / 2), static_cast<int>(i % 2), cells[i]);
        // Button 10151 adds the series in the grid before the grid is refilled for the next one.
        Click(dynamic_cast<wxButton*>(page->FindWindow(10151)));
    }
}

TEST_F(PagesRoundTripTest, ProjectBuiltOnThePagesRunsLikeTheSameProjectByHand)
{
    BuildModelParameters();
    BuildHydraulics();
    BuildConstituent();
    BuildVelocities();
    BuildLoadings();
    const wxString built = wxString::FromUTF8(files_.file("built.st1"));
    // The fixture's file chooser will answer the Save dialog with this path.
    chooser_->Answer(built);
    Command(ID_SAVE);
    ASSERT_FALSE(state_->IsModified());
    // The model writes built.ac2 beside built.st1; a failure prints the collected errors.
    ASSERT_TRUE(frame_->ModelRun().RunModel()) << testing::PrintToString(Errors());

    const std::string byHand = files_.file("by-hand.st1");
    // The hand-written project is copied into the temporary folder so its results file is written
    // there too.
    WriteTextFile(byHand, ReadTextFile(SourcePath("tests/editor/fixtures/by-hand.st1")));
    ASSERT_TRUE(frame_->Files().OpenProject(wxString::FromUTF8(byHand), false, false));
    ASSERT_TRUE(frame_->ModelRun().RunModel());

    const std::string builtResults = ReadTextFile(files_.file("built.ac2"));
    ASSERT_FALSE(builtResults.empty());
    // Compared as whole strings. On failure, only the message is reported, not both files.
    EXPECT_TRUE(builtResults == ReadTextFile(files_.file("by-hand.ac2")))
        << "the results differ";
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
