// The plot dialog on images the test draws itself: a panel that follows the image's size, the
// speed as typed, and F1 in each results window.

#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>

#include "results/core/ResultsTable.h"
#include "results/wxDataDialog.h"
#include "results/wxPlotDialog.h"
#include "tests/results/ResultsFixture.h"
#include "tests/results/ResultsWindows.h"
#include "tests/support/TempDir.h"

namespace {

// Frames of the given sizes, written as the work folder's PNG images.
PlotScript FramesOfSizes(const PlotFolder& folder, const std::vector<wxSize>& sizes)
{
    EnsureImageHandlers();
    PlotScript script;
    script.ImageFolder = folder.Folder;
    for (size_t frame = 0; frame < sizes.size(); ++frame) {
        wxImage image(sizes[frame]);
        image.SetRGB(wxRect(sizes[frame]), 40, 90, 160);
        EXPECT_TRUE(image.SaveFile(folder.Image(static_cast<int>(frame)), wxBITMAP_TYPE_PNG));
        script.Frames.emplace_back();
    }
    return script;
}

PlotRequest Animation()
{
    PlotRequest request;
    request.Animate = true;
    request.Width = 600;
    request.Height = 480;
    return request;
}

void Type(wxSpinCtrl* field, const wxString& text)
{
    field->SetValue(text);
    wxCommandEvent typed(wxEVT_TEXT, field->GetId());
    typed.SetEventObject(field);
    typed.SetString(text);
    field->ProcessWindowEvent(typed);
}

void Leave(wxWindow* field)
{
    wxFocusEvent left(wxEVT_KILL_FOCUS, field->GetId());
    left.SetEventObject(field);
    field->ProcessWindowEvent(left);
}

// Presses F1 in `window` and gives the help topic it asked for.
wxString HelpTopicOf(wxWindow* window, wxString& asked)
{
    asked.clear();
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_F1;
    key.SetEventObject(window);
    window->ProcessWindowEvent(key);
    return asked;
}

bool BookHasAnchor(const wxString& topic)
{
    const wxString page = topic.BeforeFirst('#');
    const std::string anchor = "name=\"" + topic.AfterFirst('#').utf8_string() + "\"";
    std::ifstream file(std::string(RIVO_SOURCE_DIR) + "/help/book/" + page.utf8_string());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return text.find(anchor) != std::string::npos;
}

TEST(PlotDialogTest, PanelFollowsAnImageOfAnotherSize)
{
    TempDir work;
    const PlotFolder folder(wxString::FromUTF8(work.path()));
    const std::vector<wxSize> sizes = {wxSize(600, 480), wxSize(700, 520), wxSize(420, 310)};
    const PlotScript script = FramesOfSizes(folder, sizes);
    wxPlotDialog dialog(nullptr, folder, script, Animation(), {});
    dialog.Show();
    for (size_t frame = 0; frame < sizes.size(); ++frame) {
        const wxSize image = sizes[frame];
        dialog.ShowFrame(static_cast<int>(frame));
        Pump();
        EXPECT_EQ(dialog.Picture()->GetSize(), image + wxSize(2, 2));
        EXPECT_GE(dialog.GetClientSize().x, image.x + 2);
        EXPECT_GE(dialog.GetClientSize().y, image.y + 2);
    }
}

TEST(PlotDialogTest, TypedSpeedTakesEffectAndShowsItsBoundOnceLeft)
{
    TempDir work;
    const PlotFolder folder(wxString::FromUTF8(work.path()));
    const PlotScript script = FramesOfSizes(folder, {wxSize(600, 480), wxSize(600, 480)});
    wxPlotDialog dialog(nullptr, folder, script, Animation(), {});
    wxSpinCtrl* speed = dialog.SpeedField();
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(dialog.Interval(), 100);
    struct Case {
        const char* typed;
        int interval;
        int shownOnceLeft;
    };
    for (const Case c : {Case{"8", 45, 8}, Case{"0", 185, 1}, Case{"11", 5, 10}, Case{"3", 145, 3}}) {
        Type(speed, c.typed);
        EXPECT_EQ(dialog.Interval(), c.interval) << c.typed;
        Leave(speed);
        EXPECT_EQ(speed->GetValue(), c.shownOnceLeft) << c.typed;
        EXPECT_EQ(dialog.Interval(), c.interval) << c.typed;
    }
}

TEST(ResultsHelpKeyTest, F1InEachWindowShowsItsTopicOfTheBook)
{
    TempDir work;
    const PlotFolder folder(wxString::FromUTF8(work.path()));
    const PlotScript script = FramesOfSizes(folder, {wxSize(600, 480)});
    const auto project = MakeViewedProject();
    wxString asked;
    ResultsViewHooks hooks;
    hooks.ShowHelp = [&asked](const wxString& topic) { asked = topic; };

    wxResults form(nullptr, *project, hooks);
    form.Prepare();
    wxDataDialog table(&form, std::make_unique<ResultsTable>(*project, ValueSelection{}, "mg/L"), hooks);
    PlotRequest single;
    wxPlotDialog plot(&form, folder, script, single, hooks);
    const std::pair<wxWindow*, const char*> cases[] = {
        {&form, "doc16.htm#resform"}, {&table, "doc18.htm#restext"}, {&plot, "doc17.htm#respplot"}};
    for (const auto& [window, topic] : cases) {
        EXPECT_EQ(HelpTopicOf(window, asked), topic);
        EXPECT_TRUE(BookHasAnchor(topic)) << topic;
    }
}

}  // namespace
