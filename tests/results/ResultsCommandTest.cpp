// The way to the results from the editor: Results (F6) and opening a project with its results,
// as start-up with a ".ac2" and a second instance's hand-over do.

#include <gtest/gtest.h>

#include "editor/Identifiers.h"
#include "tests/editor/EditorFixture.h"
#include "tests/results/ResultsFormExpectation.h"
#include "tests/support/Files.h"

namespace {

class ResultsCommandTest : public EditorFixture {
protected:
    // Writes kDyeResultsText as creek.ac2 beside the copied creek.st1 and returns the project
    // path, not the results file.
    wxString ProjectWithResults()
    {
        const wxString project = CopyProject("creek.st1");
        WriteTextFile(files_.file("creek.ac2"), kDyeResultsText);
        return project;
    }
};

TEST_F(ResultsCommandTest, OpeningAProjectWithItsResultsShowsTheForm)
{
    OpenMainWindow();
    const wxString project = ProjectWithResults();
    std::vector<std::string> offered;
    // OnResultsForm records the constituents the modal form offers and cancels it. The expected
    // list has "Dye" and "Suspended Solids" but not "Solids in Bed", although the file holds all
    // three.
    wxTEST_DIALOG(frame_->Files().OpenProject(project, false, true), OnResultsForm(&offered));
    EXPECT_EQ(offered, (std::vector<std::string>{"Dye", "Suspended Solids"}));
    EXPECT_TRUE(MenuEnabled(ID_RESULTS));
}

TEST_F(ResultsCommandTest, ResultsCommandShowsTheFormAndABrokenFileIsReported)
{
    OpenMainWindow();
    const wxString project = ProjectWithResults();
    // With the last argument false, the project opens without the form, so the first one comes
    // from the Results command.
    ASSERT_TRUE(frame_->Files().OpenProject(project, false, false));
    std::vector<std::string> offered;
    wxTEST_DIALOG(Command(ID_RESULTS), OnResultsForm(&offered));
    EXPECT_EQ(offered, (std::vector<std::string>{"Dye", "Suspended Solids"}));

    // Overwrites the results with only three header fields, where kDyeResultsText has five. The
    // error that follows shows that the command reads the file again each time it runs.
    WriteTextFile(files_.file("creek.ac2"), "10.000000,m,2\r\n");
    Command(ID_RESULTS);
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors().back(), "An error occurred while loading the results data file");
}

}  // namespace
