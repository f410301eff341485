// The plot dialog on images the test draws itself: a panel that follows the image's size, the
// speed as typed, and F1 in each results window.

#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <dlfcn.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>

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
    // PNG handlers must be registered before `wxImage::SaveFile` can write PNG.
    EnsureImageHandlers();
    PlotScript script;
    script.ImageFolder = folder.Folder;
    for (size_t frame = 0; frame < sizes.size(); ++frame) {
        wxImage image(sizes[frame]);
        // Fills the whole frame with one colour.
        image.SetRGB(wxRect(sizes[frame]), 40, 90, 160);
        EXPECT_TRUE(image.SaveFile(folder.Image(static_cast<int>(frame)), wxBITMAP_TYPE_PNG));
        // One empty frame entry is added per image written, so the script's frame count matches
        // the images on disk.
        script.Frames.emplace_back();
    }
    return script;
}

// Animated request at 600 × 480.
PlotRequest Animation()
{
    PlotRequest request;
    request.Animate = true;
    request.Width = 600;
    request.Height = 480;
    return request;
}

// `SetValue` alone does not act as typing, so a wxEVT_TEXT is also sent. `ProcessWindowEvent`
// handles it synchronously, so the dialog has reacted before `Type` returns.
void Type(wxSpinCtrl* field, const wxString& text)
{
    field->SetValue(text);
    wxCommandEvent typed(wxEVT_TEXT, field->GetId());
    typed.SetEventObject(field);
    typed.SetString(text);
    field->ProcessWindowEvent(typed);
}

// Sends the focus-loss event synchronously, the moment at which the dialog corrects what was
// typed.
void Leave(wxWindow* field)
{
    wxFocusEvent left(wxEVT_KILL_FOCUS, field->GetId());
    left.SetEventObject(field);
    field->ProcessWindowEvent(left);
}

// Presses F1 in `window` and gives the help topic it asked for.
wxString HelpTopicOf(wxWindow* window, wxString& asked)
{
    // Cleared first, so a window that asks for no topic yields an empty string instead of the
    // previous window's topic.
    asked.clear();
    // wxEVT_CHAR_HOOK reaches the top-level window before its children, which is where F1 is
    // expected to be caught.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_F1;
    key.SetEventObject(window);
    window->ProcessWindowEvent(key);
    return asked;
}

bool BookHasAnchor(const wxString& topic)
{
    // "doc16.htm#resform" splits into the page "doc16.htm" and the anchor text name="resform". A
    // page that cannot be opened reads as empty and gives false.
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
        // The picture is the image plus a 2-pixel margin each way; a 700 × 520 frame gives 702 ×
        // 522. The client area must be at least that large, including after shrinking to 420 ×
        // 310.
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
    // The interval before any speed is typed.
    EXPECT_EQ(dialog.Interval(), 100);
    struct Case {
        const char* typed;
        int interval;
        int shownOnceLeft;
    };
    // Intervals follow 185 − 20 × (speed − 1): 8 gives 45 and 3 gives 145. Typed 0 acts as 1 (185
    // ms) and 11 as 10 (5 ms) at once. The field shows the clamped 1 or 10 only after focus
    // leaves, and leaving does not change the interval again.
    for (const Case c : {Case{"8", 45, 8}, Case{"0", 185, 1}, Case{"11", 5, 10}, Case{"3", 145, 3}}) {
        Type(speed, c.typed);
        EXPECT_EQ(dialog.Interval(), c.interval) << c.typed;
        Leave(speed);
        EXPECT_EQ(speed->GetValue(), c.shownOnceLeft) << c.typed;
        EXPECT_EQ(dialog.Interval(), c.interval) << c.typed;
    }
}

// What `window` looks like on the screen now.
wxImage OnScreen(wxWindow* window)
{
    // Copies the window's rectangle from the screen itself, so the check sees what was really
    // drawn. The bitmap is deselected from the memory DC before conversion.
    const wxRect rect = window->GetScreenRect();
    wxBitmap bitmap(rect.GetSize());
    wxMemoryDC memory(bitmap);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

bool SameImage(const wxImage& a, const wxImage& b)
{
    // Compares size and the RGB bytes (3 per pixel); alpha is not compared.
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + a.GetWidth() * a.GetHeight() * 3, b.GetData());
}

template <class Control>
Control* ChildOf(wxWindow* dialog)
{
    // Only direct children are searched. The first one of type `Control` is returned, or null if
    // there is none.
    for (wxWindow* child : dialog->GetChildren())
        if (auto* control = dynamic_cast<Control*>(child))
            return control;
    return nullptr;
}

// While a frame is on show the window goes on being drawn, the slider at that frame's place: it
// does not wait, a frame late, for the pause to end.
TEST(PlotDialogTest, SliderStandsAtTheFrameOnShowWhilePlaying)
{
    TempDir work;
    const PlotFolder folder(wxString::FromUTF8(work.path()));
    const PlotScript script = FramesOfSizes(folder, std::vector<wxSize>(4, wxSize(300, 200)));
    PlotRequest request = Animation();
    request.Width = 300;
    request.Height = 200;
    wxPlotDialog dialog(nullptr, folder, script, request, {});
    dialog.Show();
    dialog.SetSpeed(1);  // 185 ms a frame
    auto* slider = ChildOf<wxSlider>(&dialog);
    ASSERT_NE(slider, nullptr);
    // As it looks while playing: disabled, at each frame.
    slider->Disable();
    std::vector<wxImage> atFrame;
    for (int frame = 0; frame < dialog.FrameCount(); ++frame) {
        dialog.ShowFrame(frame);
        // 300 ms lets each frame be drawn before its picture is taken.
        Pump(300);
        atFrame.push_back(OnScreen(slider));
    }
    slider->Enable();
    // Starting again from frame 0, the slider enabled, so the played frames can be compared with
    // the references.
    dialog.ShowFrame(0);
    Pump(300);

    std::vector<std::pair<int, wxImage>> seen;
    wxTimer look;
    // Every 20 ms while playing, records the frame on show and what the slider looks like. This
    // fires only if `Play` keeps handling events until the animation ends, and `look.Stop` follows
    // straight after `Play`.
    look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (dialog.Playing())
            seen.emplace_back(dialog.CurrentFrame(), OnScreen(slider));
    });
    look.Start(20);
    dialog.Play();
    look.Stop();
    for (int frame = 1; frame < dialog.FrameCount(); ++frame) {
        // The window is drawn throughout the frame's 185 ms, not once between two pauses.
        const auto looks = std::count_if(seen.begin(), seen.end(), [&](const auto& look) { return look.first == frame; });
        // At 185 ms a frame and a 20 ms timer, about 9 looks fit in each frame; at least 3 must
        // land.
        EXPECT_GE(looks, 3) << "frame " << frame;
        const bool drawn = std::any_of(seen.begin(), seen.end(), [&](const auto& look) {
            return look.first == frame && SameImage(look.second, atFrame[static_cast<size_t>(frame)]);
        });
        EXPECT_TRUE(drawn) << "frame " << frame << " was never shown with the slider at its place";
    }
}

// The speed field gets at least the room its two buttons and two digits need: none is cut off.
TEST(PlotDialogTest, SpeedFieldHasRoomForBothButtons)
{
    using PreferredWidth = void (*)(void* widget, int* minimum, int* natural);
    // Looked up at run time in the already loaded libraries, so no GTK headers are needed. A null
    // result fails the test instead of crashing.
    const auto preferredWidth = reinterpret_cast<PreferredWidth>(dlsym(RTLD_DEFAULT, "gtk_widget_get_preferred_width"));
    ASSERT_NE(preferredWidth, nullptr);
    TempDir work;
    const PlotFolder folder(wxString::FromUTF8(work.path()));
    const PlotScript script = FramesOfSizes(folder, {wxSize(600, 480), wxSize(600, 480)});
    wxPlotDialog dialog(nullptr, folder, script, Animation(), {});
    dialog.Show();
    Pump();
    wxSpinCtrl* speed = dialog.SpeedField();
    int minimum = 0, natural = 0;
    // `GetHandle` gives the native GTK widget, and GTK reports the minimum width it needs for both
    // buttons and the digits.
    preferredWidth(speed->GetHandle(), &minimum, &natural);
    EXPECT_GE(speed->GetSize().x, minimum);
    // The field's right edge must also stay inside the dialog.
    EXPECT_LE(speed->GetRect().GetRight(), dialog.GetClientSize().x);
}

TEST(ResultsHelpKeyTest, F1InEachWindowShowsItsTopicOfTheBook)
{
    TempDir work;
    const PlotFolder folder(wxString::FromUTF8(work.path()));
    const PlotScript script = FramesOfSizes(folder, {wxSize(600, 480)});
    const auto project = MakeViewedProject();
    wxString asked;
    ResultsViewHooks hooks;
    // Records the topic each window asks for instead of opening help.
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
