// Print previews in the hands of a user: opened from the modal table and graph dialogs (as the
// results form opens them, itself modal over the main window), paged, closed by their Close
// button, by Escape and by the close box, each time leaving every window as usable as before.
// Each case runs in a process of its own, as a person's first preview does.

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/button.h>
#include <wx/print.h>

#include "results/ResultsFormControls.h"
#include "results/wxDataDialog.h"
#include "results/wxPlotDialog.h"
#include "results/wxResults.h"
#include "tests/results/ResultsFixture.h"
#include "tests/results/ResultsWindows.h"
#include "tests/results/UserSession.h"
#include "tests/support/TempDir.h"

namespace {

wxWindow* PreviewCloseButton(wxPreviewFrame* preview)
{
    return preview->GetControlBar()->FindWindow(wxID_PREVIEW_CLOSE);
}

// Every way a user closes a preview, each followed by the same check.
enum class Closing { CloseButton, Escape, CloseBox };

// Adds the steps that open a preview with `print`, look at it and close it in the given way;
// `usable` says that the windows below are back as they were.
void PreviewAndClose(UserSession& session, Closing how, const std::function<wxWindow*()>& print,
                     const std::function<bool()>& usable, std::vector<wxSize>* sizes = nullptr,
                     std::vector<wxString>* titles = nullptr)
{
    session.Step("press the print button", usable, [print] { ClickOn(print()); });
    // Without a window manager no window takes the input focus by itself.
    session.Step("see the preview", [] { return Shown<wxPreviewFrame>() != nullptr; },
                 [] { Activate(Shown<wxPreviewFrame>()); });
    session.Step("look at the preview", [] {
        wxPreviewFrame* preview = Shown<wxPreviewFrame>();
        return preview && preview->IsActive();
    }, [how, sizes, titles] {
        wxPreviewFrame* preview = Shown<wxPreviewFrame>();
        if (sizes)
            sizes->push_back(preview->GetSize());
        if (titles)
            titles->push_back(preview->GetTitle());
        switch (how) {
        case Closing::CloseButton:
            ClickOn(PreviewCloseButton(preview));
            break;
        case Closing::Escape:
            PressKey(WXK_ESCAPE);
            break;
        case Closing::CloseBox:
            PressCloseBox(preview);
            break;
        }
    });
}

class PreviewTest : public testing::Test {
protected:
    PreviewTest() : project_(MakeViewedProject())
    {
        main_ = new wxFrame(nullptr, wxID_ANY, "Rivo - main window stand-in");
        main_->Show();
    }
    ~PreviewTest() override { main_->Destroy(); }

    std::unique_ptr<ModelData> project_;
    wxFrame* main_;
};

TEST_F(PreviewTest, TablePreviewClosesEveryWayAndTheWindowsStayUsable)
{
    wxResults form(main_, *project_, {});
    form.Prepare();
    Pick(form.Controls().ResultsType, "Text");
    const auto table = [] { return Shown<wxDataDialog>(); };
    const auto tableUsable = [&] {
        return table() && table()->IsEnabled() && form.IsShown() &&
               !Shown<wxPreviewFrame>();
    };
    const auto print = [&] { return ButtonLabelled(table(), "Print Data"); };

    UserSession session;
    session.Step("see the form", [&] { return form.IsShown(); },
                 [&] { ClickOn(form.Controls().Action); });
    std::vector<wxString> titles;
    for (const Closing how : {Closing::CloseButton, Closing::Escape, Closing::CloseBox})
        PreviewAndClose(session, how, print, tableUsable, nullptr, &titles);
    session.Step("close the table", tableUsable,
                 [&] { ClickOn(ButtonLabelled(table(), "Close")); });
    session.Step("leave the form", [&] { return !table() && form.IsShown() && form.IsEnabled(); },
                 [&] { ClickOn(form.FindWindow(wxID_CANCEL)); });
    session.Play([&] { form.ShowModal(); });

    EXPECT_TRUE(session.Left().empty());
    EXPECT_FALSE(form.IsShown());
    EXPECT_TRUE(main_->IsEnabled());
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0], "Rivo - Print Preview: Water column values for Benzene (mg/L)");
}

TEST_F(PreviewTest, GraphPreviewOpensAtItsSizeEveryTime)
{
    EnsureImageHandlers();
    TempDir work;
    const PlotFolder folder(wxString::FromUTF8(work.path()));
    PlotScript script;
    script.ImageFolder = folder.Folder;
    wxImage image(wxSize(600, 480));
    image.SetRGB(wxRect(image.GetSize()), 40, 90, 160);
    ASSERT_TRUE(image.SaveFile(folder.Image(0), wxBITMAP_TYPE_PNG));
    script.Frames.emplace_back();
    wxPlotDialog plot(main_, folder, script, PlotRequest{}, {});
    const auto usable = [&] {
        return plot.IsShown() && plot.IsEnabled() && !Shown<wxPreviewFrame>();
    };
    const auto print = [&] { return ButtonLabelled(&plot, "Print Graph"); };

    std::vector<wxSize> sizes;
    UserSession session;
    for (const Closing how : {Closing::Escape, Closing::CloseBox, Closing::CloseButton})
        PreviewAndClose(session, how, print, usable, &sizes);
    session.Step("close the graph", usable, [&] { ClickOn(plot.FindWindow(wxID_CLOSE)); });
    session.Play([&] { plot.ShowModal(); });

    EXPECT_TRUE(session.Left().empty());
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_GE(sizes[0].y, 600);
    EXPECT_EQ(sizes[1], sizes[0]);
    EXPECT_EQ(sizes[2], sizes[0]);
    EXPECT_TRUE(main_->IsEnabled());
}

}  // namespace
