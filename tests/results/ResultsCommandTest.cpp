// The way to the results from the editor: Results (F6) and opening a project with its results,
// as start-up with a ".ac2" and a second instance's hand-over do.

#include <gtest/gtest.h>
#include <wx/choice.h>

#include "editor/Identifiers.h"
#include "results/ResultsFormControls.h"
#include "results/wxResults.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/Files.h"

namespace {

// Notes the constituents the results form offers and closes it.
class OnResultsForm : public wxExpectModalBase<wxResults, OnResultsForm> {
public:
    explicit OnResultsForm(std::vector<std::string>* offered) : offered_(offered) {}

protected:
    int OnInvoked(wxResults* form) const override
    {
        for (const wxString& entry : form->Controls().Constituent->GetStrings())
            offered_->push_back(entry.utf8_string());
        return wxID_CANCEL;
    }

private:
    std::vector<std::string>* offered_;
};

class ResultsCommandTest : public EditorFixture {
protected:
    wxString ProjectWithResults()
    {
        const wxString project = CopyProject("creek.st1");
        WriteTextFile(files_.file("creek.ac2"), "10.000000,m,2,5.000000,day\r\n"
                                                "Dye\r\n0,1,2,3,4\r\n1,5,6,7,8\r\n\n\r\n"
                                                "Suspended Solids\r\n0,9,10\r\n1,11,12\r\n\n\r\n"
                                                "Solids in Bed\r\n0,13,14\r\n1,15,16\r\n\n\r\n");
        return project;
    }
};

TEST_F(ResultsCommandTest, OpeningAProjectWithItsResultsShowsTheForm)
{
    OpenMainWindow();
    const wxString project = ProjectWithResults();
    std::vector<std::string> offered;
    wxTEST_DIALOG(frame_->OpenProject(project, false, true), OnResultsForm(&offered));
    EXPECT_EQ(offered, (std::vector<std::string>{"Dye", "Suspended Solids"}));
    EXPECT_TRUE(MenuEnabled(ID_RESULTS));
}

TEST_F(ResultsCommandTest, ResultsCommandShowsTheFormAndABrokenFileIsReported)
{
    OpenMainWindow();
    const wxString project = ProjectWithResults();
    ASSERT_TRUE(frame_->OpenProject(project, false, false));
    std::vector<std::string> offered;
    wxTEST_DIALOG(Command(ID_RESULTS), OnResultsForm(&offered));
    EXPECT_EQ(offered, (std::vector<std::string>{"Dye", "Suspended Solids"}));

    WriteTextFile(files_.file("creek.ac2"), "10.000000,m,2\r\n");
    Command(ID_RESULTS);
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors().back(), "An error occurred while loading the results data file");
}

}  // namespace
