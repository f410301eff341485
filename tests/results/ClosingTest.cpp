// The results windows close with Escape and with the close box as with their own Close or
// Cancel button, a playing animation included, and give the window below back.

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "results/core/ResultsTable.h"
#include "results/wxDataDialog.h"
#include "results/wxPlotDialog.h"
#include "results/wxResults.h"
#include "tests/results/ResultsFixture.h"
#include "tests/results/ResultsWindows.h"
#include "tests/results/UserSession.h"
#include "tests/support/TempDir.h"

namespace {

// Closes each results window, the results form, the table, the graph and a playing animation, by
// Escape and by the close box, eight cases in all. The fixture makes a parent frame and writes 40
// PNG frames for the plot script, and Open builds the window asked for. A UserSession queues
// steps, each a condition and an action, and Play runs ShowModal while the steps fire as their
// conditions hold. The test then checks that all steps ran, the window is hidden, the return code
// matches its own button, the parent is enabled again and an animation stopped before its last
// frame.
enum class Window { ResultsForm, Table, Graph, PlayingAnimation };
enum class Closing { Escape, CloseBox };

struct Case {
    Window window;
    Closing closing;
    const char* name;
};

// The play button, found by its place after the speed field's row: its label changes.
wxWindow* FindPlayButton(wxWindow* dialog)
{
    // Located by position because the play button's label changes between playing and stopped.
    wxWindow* save = ButtonLabelled(dialog, "Save Graph");
    return save ? save->GetPrevSibling() : nullptr;
}

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

class ClosingTest : public testing::TestWithParam<Case> {
protected:
    // Forty frames of one colour give the animation enough length to be stopped before its end.
    ClosingTest() : project_(MakeViewedProject())
    {
        main_ = new wxFrame(nullptr, wxID_ANY, "Rivo - main window stand-in");
        main_->Show();
        EnsureImageHandlers();
        script_.ImageFolder = folder_.Folder;
        wxImage image(wxSize(300, 200));
        image.SetRGB(wxRect(image.GetSize()), 40, 90, 160);
        for (int frame = 0; frame < 40; ++frame) {
            EXPECT_TRUE(image.SaveFile(folder_.Image(frame), wxBITMAP_TYPE_PNG));
            script_.Frames.emplace_back();
        }
    }
    ~ClosingTest() override { main_->Destroy(); }

    std::unique_ptr<wxDialog> Open(Window window)
    {
        PlotRequest animation;
        // Only the animation case plays; Graph and PlayingAnimation both build a wxPlotDialog.
        animation.Animate = window == Window::PlayingAnimation;
        switch (window) {
        case Window::ResultsForm: {
            auto form = std::make_unique<wxResults>(main_, *project_, ResultsViewHooks{});
            form->Prepare();
            return form;
        }
        case Window::Table:
            return std::make_unique<wxDataDialog>(
                main_, std::make_unique<ResultsTable>(*project_, ValueSelection{}, "mg/L"), ResultsViewHooks{});
        case Window::Graph:
        case Window::PlayingAnimation:
            return std::make_unique<wxPlotDialog>(main_, folder_, script_, animation, ResultsViewHooks{});
        }
        return nullptr;
    }

    std::unique_ptr<ModelData> project_;
    wxFrame* main_;
    TempDir work_;
    // Declared after work_, so the temporary folder exists when folder_ takes its path.
    PlotFolder folder_{wxString::FromUTF8(work_.path())};
    PlotScript script_;
};

TEST_P(ClosingTest, ClosesAsItsOwnButtonDoes)
{
    const Case c = GetParam();
    const std::unique_ptr<wxDialog> dialog = Open(c.window);
    auto* plot = dynamic_cast<wxPlotDialog*>(dialog.get());
    UserSession session;
    session.Step("see the window", [&] { return dialog->IsShown(); }, [&] {
        Activate(dialog.get());
        if (c.window == Window::PlayingAnimation)
            plot->SetSpeed(1);
    });
    if (c.window == Window::PlayingAnimation)
        session.Step("play", [&] { return dialog->IsActive(); },
                     [&] { ClickOn(ButtonLabelled(dialog.get(), "Animate Graph")); });
    const auto close = [&] {
        if (c.closing == Closing::Escape)
            PressKey(WXK_ESCAPE);
        else
            PressCloseBox(dialog.get());
    };
    // A playing animation stops first, before any frame of the rest is shown.
    int stoppedAt = -1;
    if (c.window == Window::PlayingAnimation) {
        // The first close while playing must only stop it: the play button now reads "Stop" and
        // the dialog stays open.
        session.Step("stop it", [&] { return dialog->IsActive() && plot->Playing(); }, [&] {
            EXPECT_EQ(ButtonLabelled(dialog.get(), "Stop"), FindPlayButton(dialog.get()));
            close();
        });
        // The second close, once stopped, ends the dialog; the frame it stopped on is kept for the
        // final check.
        session.Step("see it stopped", [&] { return !plot->Playing(); }, [&] {
            stoppedAt = plot->CurrentFrame();
            close();
        });
    } else {
        session.Step("close it", [&] { return dialog->IsActive(); }, close);
    }
    int answer = wxID_NONE;
    session.Play([&] { answer = dialog->ShowModal(); });

    EXPECT_TRUE(session.Left().empty());
    EXPECT_FALSE(dialog->IsShown());
    // The results form answers Cancel; the table and plot dialogs answer Close.
    EXPECT_EQ(answer, c.window == Window::ResultsForm ? wxID_CANCEL : wxID_CLOSE);
    EXPECT_TRUE(main_->IsEnabled());
    if (c.window == Window::PlayingAnimation) {
        EXPECT_GE(stoppedAt, 0);
        // The stop took effect before the last of the 40 frames.
        EXPECT_LT(stoppedAt, plot->FrameCount() - 1);
    }
}

const Case kCases[] = {
    {Window::ResultsForm, Closing::Escape, "ResultsFormByEscape"},
    {Window::ResultsForm, Closing::CloseBox, "ResultsFormByCloseBox"},
    {Window::Table, Closing::Escape, "TableByEscape"},
    {Window::Table, Closing::CloseBox, "TableByCloseBox"},
    {Window::Graph, Closing::Escape, "GraphByEscape"},
    {Window::Graph, Closing::CloseBox, "GraphByCloseBox"},
    {Window::PlayingAnimation, Closing::Escape, "PlayingAnimationByEscape"},
    {Window::PlayingAnimation, Closing::CloseBox, "PlayingAnimationByCloseBox"},
};

INSTANTIATE_TEST_SUITE_P(Results, ClosingTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
