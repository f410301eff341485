// What a user sees around a run: the editor stays in view, disabled, under a progress window
// that names the project; a cancel pressed in that window is told as information; every run
// ends with a status-bar line, and a long one with a short notice.

#include <atomic>
#include <chrono>
#include <thread>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "tests/editor/EditorFixture.h"
#include "tests/support/Files.h"
#include "tests/support/Process.h"

namespace {

constexpr int kTotalTimeBox = 10030;

std::string Trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text.substr(0, text.find('\n'));
}

ProcessResult Xdotool(const std::vector<std::string>& args)
{
    std::vector<std::string> argv{"/usr/bin/xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProcess(argv, {}, 30);
}

// A user at the progress window: waits until the window `title` shows, then presses Space on
// its Cancel button (which has the focus) until the window is gone.
class UserAtProgressWindow {
public:
    explicit UserAtProgressWindow(std::string title)
        : worker_([this, title] { Act("^" + title + "$"); })
    {
    }
    ~UserAtProgressWindow() { worker_.join(); }
    bool SawWindow() const { return seen_; }

private:
    void Act(const std::string& pattern)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        std::string window;
        while (window.empty() && std::chrono::steady_clock::now() < deadline) {
            const ProcessResult found = Xdotool({"search", "--onlyvisible", "--name", pattern});
            window = found.exitCode == 0 ? Trimmed(found.out) : std::string();
            if (window.empty())
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (window.empty())
            return;
        seen_ = true;
        // The run needs a moment in its time loop; then Cancel, again if a press went astray.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        for (int press = 0; press < 5; ++press) {
            Xdotool({"windowraise", window});
            Xdotool({"windowfocus", window});
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            Xdotool({"key", "space"});
            std::this_thread::sleep_for(std::chrono::seconds(2));
            if (Xdotool({"search", "--onlyvisible", "--name", pattern}).exitCode != 0)
                return;
        }
    }

    std::atomic<bool> seen_{false};
    std::thread worker_;
};

// What a message box showed, with its icon.
struct NoticeSeen {
    wxString Caption;
    wxString Message;
    bool Information = false;
};

class AnswerNotice : public wxExpectModalBase<wxMessageDialog, AnswerNotice> {
public:
    explicit AnswerNotice(NoticeSeen* seen) : seen_(seen) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        seen_->Caption = dialog->GetTitle();
        seen_->Message = dialog->GetMessage();
        seen_->Information = (dialog->GetMessageDialogStyle() & wxICON_INFORMATION) != 0;
        return wxID_OK;
    }

private:
    NoticeSeen* seen_;
};

class RunFeedbackTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        OpenMainWindowWithModel(program_);
    }
    wxString StatusLine() const { return frame_->GetStatusBar()->GetStatusText(0); }

    TempDir program_;
};

TEST_F(RunFeedbackTest, CancelInTheProgressWindowIsToldAsInformationOverTheVisibleEditor)
{
    state_->Options() = ExecutionOptions{false, true, false};
    const std::string project = files_.file("long-run.st1");
    WriteTextFile(project, ReadTextFile(SourcePath("tests/model/fixtures/long-run.st1")));
    ASSERT_TRUE(frame_->Files().OpenProject(wxString::FromUTF8(project), false, false));
    // Run as a temporary copy: the progress window still names the project, not the copy.
    state_->SetModified(true);

    // While the model runs, the editor is sampled as the user would see it.
    bool sampled = false, shownThroughout = true, enabledSometime = false;
    wxString statusDuringRun;
    wxTimer sampler;
    sampler.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        sampled = true;
        shownThroughout = shownThroughout && frame_->IsShown();
        enabledSometime = enabledSometime || frame_->IsEnabled();
        statusDuringRun = StatusLine();
    });
    sampler.Start(100);
    NoticeSeen notice;
    bool succeeded = true;
    {
        UserAtProgressWindow user("Rivo - long-run.st1");
        wxTEST_DIALOG(succeeded = frame_->ModelRun().RunModel(), AnswerNotice(&notice));
        sampler.Stop();
        EXPECT_TRUE(user.SawWindow()) << "a progress window titled with the project's name";
    }
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(sampled);
    EXPECT_TRUE(shownThroughout) << "the editor stays in view during the run";
    EXPECT_FALSE(enabledSometime) << "and takes no input";
    EXPECT_EQ(statusDuringRun, "Running long-run.st1...");
    EXPECT_EQ(notice.Caption, "Rivo");
    EXPECT_EQ(notice.Message, "Model execution cancelled by the user.");
    EXPECT_TRUE(notice.Information);
    EXPECT_TRUE(Errors().empty()) << "a cancel is no error";
    EXPECT_TRUE(StatusLine().StartsWith("Run of long-run.st1 cancelled after ")) << StatusLine();
    EXPECT_TRUE(frame_->IsEnabled());
}

TEST_F(RunFeedbackTest, GoodRunEndsWithAStatusLineAndALongOneAlsoWithANotice)
{
    ASSERT_TRUE(frame_->Files().OpenProject(CopyProject("creek.st1"), false, false));
    ASSERT_TRUE(frame_->ModelRun().RunModel()) << "a short run ends without a dialog";
    EXPECT_TRUE(StatusLine().StartsWith("Run of creek.st1 finished in ")) << StatusLine();
    EXPECT_TRUE(StatusLine().EndsWith(" s; its results are ready (F6).")) << StatusLine();

    // A user who counts every run as long.
    Settings()->Write("LongRunNotice", 0.0);
    NoticeSeen notice;
    bool succeeded = false;
    wxTEST_DIALOG(succeeded = frame_->ModelRun().RunModel(), AnswerNotice(&notice));
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(notice.Caption, "Rivo");
    EXPECT_TRUE(notice.Message.StartsWith("The run of creek.st1 finished after ")) << notice.Message;
    EXPECT_TRUE(notice.Information);

    // A failed run is no success to announce: its error, and a status line that says so.
    Settings()->Write("LongRunNotice", 0.0);
    state_->Project().TimeStepUnits = "fortnight";
    ASSERT_TRUE(frame_->Files().SaveProject(false));
    EXPECT_FALSE(frame_->ModelRun().RunModel());
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(StatusLine().StartsWith("Run of creek.st1 failed after ")) << StatusLine();
}

}  // namespace
