// Framework editing mode: the main window on the framework's files, with Import, Save and Save
// and Exit, under Xvfb.

#include <algorithm>
#include <wx/app.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "data/ProgramFolder.h"
#include "editor/EditorState.h"
#include "editor/Identifiers.h"
#include "editor/wxModelBook.h"
#include "framework/FrameworkLink.h"
#include "tests/editor/EditorFixture.h"
#include "tests/framework/FrameworkFiles.h"
#include "tests/support/Files.h"

namespace {

// Window IDs that Find looks up on the main window. They must equal the IDs the editor gives the
// time step box, the width box and the reference labels of the width and flow fields.
constexpr int kTimeStepBox = 10025;
constexpr int kWidthBox = 10071;
constexpr int kWidthReference = 10073;
constexpr int kFlowReference = 10085;

class FrameworkEditingTest : public EditorFixture {
protected:
    // The main window in framework editing mode on the imported site files of scenario s1.
    void OpenFrameworkWindow(const std::string& outputBase, const std::string& input = SiteInput())
    {
        // The base path "site" is given without an extension: import reads site.gid and site.ref
        // beside it. Save writes to outputBase plus ".gid", which is why the tests read "out.gid".
        WriteTextFile(files_.file("site.gid"), input);
        WriteTextFile(files_.file("site.ref"), References());
        const FrameworkArguments framework{files_.file("site"), outputBase, "s1"};
        OpenMainWindow(ProgramFolder(), StartMode::FrameworkEdit, framework);
        FrameworkLink link(framework.BasePath, framework.OutputBase, framework.ScenarioTag);
        // The pages show the imported values only after RebuildBook. SetModified(false) keeps the
        // import itself from counting as an unsaved change, so the title starts without "*".
        ASSERT_TRUE(ImportFrameworkProject(link, state_->Project(), state_->References()));
        frame_->RebuildBook();
        state_->SetModified(false);
    }

    wxString TimeStepText() { return Find<wxTextCtrl>(kTimeStepBox)->GetValue(); }
    // The frame closed itself: it is on its way out and the fixture must not close it again.
    bool FrameClosed()
    {
        // A frame whose Close went through stays in wxPendingDelete until the idle loop destroys
        // it. frame_ is cleared first, so the fixture holds no pointer the pumped events may have
        // destroyed.
        const bool closing = wxPendingDelete.Member(frame_);
        if (closing)
            frame_ = nullptr;
        Pump();
        return closing;
    }
};

TEST_F(FrameworkEditingTest, SaveWritesTheFrameworkFiles)
{
    OpenFrameworkWindow(files_.file("out"));
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + files_.file("site.gid"));
    EXPECT_EQ(TimeStepText(), "1");
    Type(Find<wxWindow>(kTimeStepBox), "0.25");
    // Typing into a field marks the project modified, shown as a trailing "*" on the title.
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + files_.file("site.gid") + "*");

    Command(ID_SAVE);

    const std::string saved = ReadTextFile(files_.file("out.gid"));
    // The saved record keeps the Rec layout: the value follows the units written twice, and the
    // line ends in CR LF.
    EXPECT_NE(saved.find("\"TimeStep\",1,0,0,0,0,0,0,\"day\",\"day\",0.25\r\n"), std::string::npos);
    // The eighth field is the reference column. The flow's link to reference 1 read from the input
    // must survive the save.
    EXPECT_NE(saved.find("\"FlowRate\",1,0,0,0,0,0,1,"), std::string::npos) << "its reference";
    // Save leaves the references file as it was: its header and references 1 and 2.
    EXPECT_EQ(SplitLines(ReadTextFile(files_.file("site.ref"))).size(), 3u);
    EXPECT_FALSE(state_->IsModified());
    EXPECT_FALSE(state_->NeverSaved());
    EXPECT_TRUE(Errors().empty());
}

// The framework's file keeps the links of the pages' fields: a link read from it shows on the page,
// and a link made on the page is written to it and shows again when the file is read back.
TEST_F(FrameworkEditingTest, ReferenceLinksGoFromThePageToTheFrameworkFileAndBack)
{
    OpenFrameworkWindow(files_.file("out"));
    // The site input links the flow to reference 1.
    EXPECT_EQ(Find<wxStaticText>(kFlowReference)->GetLabel(), "Ref: 1");
    EXPECT_EQ(Find<wxStaticText>(kWidthReference)->GetLabel(), "Ref: 0");
    // The references dialog links the field that last had the focus.
    wxChildFocusEvent focus(Find<wxWindow>(kWidthBox));
    Find<wxWindow>(kWidthBox)->ProcessWindowEvent(focus);
    const CurrentField field = state_->Field();
    ASSERT_EQ(frame_->Book()->ReferenceLabelOf(field.Label), Find<wxStaticText>(kWidthReference));
    // The link is made through the state instead of the dialog. SetModified is needed so the later
    // save treats the project as changed.
    state_->References().AddReferenceField(2, field.Label, field.ConstituentName);
    state_->SetModified(true);

    Command(ID_SAVE);

    const std::string saved = ReadTextFile(files_.file("out.gid"));
    EXPECT_NE(saved.find("\"WaterColumnWidth\",1,0,0,0,0,0,2,"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"FlowRate\",1,0,0,0,0,0,1,"), std::string::npos) << saved;
    ASSERT_TRUE(CloseMainWindow());
    // The saved text carries no section header. The reopened input gets one, "s1" with the count
    // of the saved lines, so the saved records are read back as the own section of s1.
    const size_t records = static_cast<size_t>(std::count(saved.begin(), saved.end(), '\n'));
    OpenFrameworkWindow(files_.file("again"),
                        "\"s1\"," + std::to_string(records) + "\r\n" + saved + ConstituentSections() + SiteModel());
    EXPECT_EQ(Find<wxStaticText>(kWidthReference)->GetLabel(), "Ref: 2");
    EXPECT_EQ(Find<wxStaticText>(kFlowReference)->GetLabel(), "Ref: 1");
}

TEST_F(FrameworkEditingTest, ImportTakesAProjectFileIntoTheFrameworkProject)
{
    OpenFrameworkWindow(files_.file("out"));
    // chooser_ answers the next file prompt. The imported project replaces the page values (time
    // step 0.5) but the title stays on the framework file, and the state stays modified until
    // saved to the framework.
    chooser_->Answer(CopyProject("creek.st1"));
    Command(ID_IMPORT);
    EXPECT_EQ(chooser_->Messages().back(), "Select a model input file:");
    EXPECT_EQ(TimeStepText(), "0.5");
    EXPECT_TRUE(state_->IsModified()) << "still to be saved to the framework";
    EXPECT_EQ(frame_->GetTitle(), "Rivo - " + files_.file("site.gid") + "*");

    // A missing file only reports an error; the values imported before stay on the page.
    chooser_->Answer(files_.file("missing.st1"));
    Command(ID_IMPORT);
    ASSERT_FALSE(Errors().empty());
    EXPECT_EQ(Errors().back(), "The input file does not exist in this directory.");
    EXPECT_EQ(TimeStepText(), "0.5");
}

TEST_F(FrameworkEditingTest, SaveAndExitWritesAndCloses)
{
    OpenFrameworkWindow(files_.file("out"));
    Type(Find<wxWindow>(kTimeStepBox), "2");
    Command(ID_SAVE_AND_EXIT);
    EXPECT_TRUE(FrameClosed());
    EXPECT_NE(ReadTextFile(files_.file("out.gid")).find("\"TimeStep\",1,0,0,0,0,0,0,\"day\",\"day\",2\r\n"),
              std::string::npos);
}

TEST_F(FrameworkEditingTest, SaveAndExitThatCannotWriteAsksWhetherToExit)
{
    // The output base lies in a folder that does not exist, so writing out.gid fails.
    OpenFrameworkWindow(files_.file("missing/out"));
    MessageSeen seen;
    // Answering No to the failed-save question keeps the window open. The second try answers Yes
    // and the window closes without saving.
    wxTEST_DIALOG(Command(ID_SAVE_AND_EXIT), AnswerMessage(wxNO, &seen));
    EXPECT_EQ(seen.Caption, "Application Error");
    EXPECT_EQ(seen.Message, "The data was not saved correctly. Do you still wish to exit?");
    EXPECT_FALSE(FrameClosed());

    wxTEST_DIALOG(Command(ID_SAVE_AND_EXIT), AnswerMessage(wxYES));
    EXPECT_TRUE(FrameClosed());
}

TEST_F(FrameworkEditingTest, ClosingWithChangesSavesToTheFramework)
{
    OpenFrameworkWindow(files_.file("out"));
    Type(Find<wxWindow>(kTimeStepBox), "3");
    MessageSeen seen;
    // Closing with unsaved changes asks first. Yes writes the change to out.gid before the window
    // goes.
    wxTEST_DIALOG(EXPECT_TRUE(CloseMainWindow()), AnswerMessage(wxYES, &seen));
    EXPECT_EQ(seen.Message, "Do you wish to save the changes before exiting?");
    EXPECT_NE(ReadTextFile(files_.file("out.gid")).find("\"TimeStep\",1,0,0,0,0,0,0,\"day\",\"day\",3\r\n"),
              std::string::npos);
}

}  // namespace
