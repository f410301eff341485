// PDF links of the help book go to the desktop's viewer, found on PATH as `xdg-open`; without a
// viewer the user is told so and the help window stays usable.

#include <cstdlib>
#include <sys/stat.h>
#include <wx/filename.h>

#include "help/HelpTopics.h"
#include "tests/help/HelpTestSupport.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// Saves PATH at set-up and restores it at tear-down, so a viewer folder placed on PATH by one test
// does not reach later tests.
class PdfHandOverTest : public HelpFixture {
protected:
    void SetUp() override
    {
        HelpFixture::SetUp();
        oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    }
    void TearDown() override
    {
        setenv("PATH", oldPath_.c_str(), 1);
        HelpFixture::TearDown();
    }

    // Puts a stand-in `xdg-open` with the given shell body first on PATH.
    void InstallViewer(const std::string& body)
    {
        // The script is made executable and its folder is put before the saved PATH, so it is
        // found ahead of any xdg-open already on the system.
        const std::string script = viewers_.file("xdg-open");
        WriteTextFile(script, "#!/bin/sh\n" + body);
        chmod(script.c_str(), 0755);
        setenv("PATH", (viewers_.path() + ":" + oldPath_).c_str(), 1);
    }

    TempDir viewers_;
    TempDir seen_;
    std::string oldPath_;
};

TEST_F(PdfHandOverTest, APdfLinkStartsOneViewerOnAPrivateCopy)
{
    const std::string calls = seen_.file("calls");
    // The viewer copies its first argument to received.pdf and appends all its arguments as one
    // line to calls, so the test can count the starts and compare the content.
    InstallViewer("cp \"$1\" '" + seen_.file("received.pdf") + "'\nprintf '%s\\n' \"$*\" >> '" +
                  calls + "'\n");
    ShowHelpTopic("doc26.htm#help");
    // Two topic requests before the link must still leave exactly one line in calls, which shows
    // that showing a topic starts no viewer.
    ShowHelpTopic("doc26.htm#help");  // F1 twice
    help_->Display("quickref.pdf");
    ASSERT_TRUE(PumpUntil([&] { return FileExists(calls); }, 20)) << "the viewer was not started";
    // The extra pumping after calls first appears gives a duplicate start time to be recorded
    // before the line count is taken.
    Pump(300);

    const auto lines = SplitLines(ReadTextFile(calls));
    ASSERT_EQ(lines.size(), 1u) << "one link, one viewer";
    const wxFileName copy(wxString::FromUTF8(lines[0]));
    EXPECT_EQ(copy.GetExt(), "pdf");
    EXPECT_EQ(ReadTextFile(seen_.file("received.pdf")),
              ReadTextFile(SourcePath("help/book/quickref.pdf")))
        << "the content is handed over unchanged";
    // The copy's folder must have mode 0700 and must not be the shared temporary folder itself.
    struct stat folder {};
    ASSERT_EQ(stat(copy.GetPath().fn_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u) << "only the user can enter the folder of the copy";
    EXPECT_NE(copy.GetPath(), wxFileName::GetTempDir());
    EXPECT_TRUE(Errors().empty());

    help_->Display("doc1.htm");
    Pump();
    EXPECT_EQ(ShownTopic(), "doc1.htm") << "the help window goes on";
}

// When installed is false, PATH is set to the viewers_ folder alone, which holds no script because
// InstallViewer was not called.
struct MissingViewer {
    const char* name;
    bool installed;  // a stand-in that fails, or no xdg-open at all
};

class NoPdfViewerTest : public PdfHandOverTest,
                        public testing::WithParamInterface<MissingViewer> {};

TEST_P(NoPdfViewerTest, SaysSoAndTheHelpWindowStaysUsable)
{
    if (GetParam().installed)
        InstallViewer("echo 'xdg-open: no method available for opening' >&2\nexit 3\n");
    else
        setenv("PATH", viewers_.path().c_str(), 1);
    ShowHelpTopic("doc26.htm#help");
    help_->Display("quickref.pdf");
    // The search is repeated on each pump and yields the first matching error, or empty while none
    // has arrived.
    const auto message = [this] {
        for (const std::string& error : Errors())
            if (error.find("No program to view PDF documents could be started") !=
                std::string::npos)
                return error;
        return std::string();
    };
    ASSERT_TRUE(PumpUntil([&] { return !message().empty(); }, 20)) << "no message";
    EXPECT_NE(message().find(".pdf"), std::string::npos) << "names the copy to open by hand";

    // After the failure, the help window must still navigate to another topic.
    help_->Display("doc7.htm#TimeStep");
    Pump();
    EXPECT_EQ(ShownTopic(), "doc7.htm#TimeStep");
}

INSTANTIATE_TEST_SUITE_P(Viewers, NoPdfViewerTest,
                         testing::Values(MissingViewer{"OpenerFindsNoViewer", true},
                                         MissingViewer{"NoOpener", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
