/*
 * Shows the images drawn for one plot in a modal dialog: either a single graph, or the frames of
 * an animation with step buttons, a slider, a speed field and play/stop. The constructor builds
 * the layout and then binds events. ShowFrame loads frame `current_` from the folder into
 * `shown_`, resizes the panel to the image and repaints it, and OnPaint draws `shown_` centred.
 * Play runs its frame loop on the UI thread. WaitShowing yields to the event loop between frames,
 * so Stop, Escape and the close box only set `stopRequested_`, and `playing_` keeps a second Play
 * from nesting. SaveGraph and PrintGraph act on the frame in `current_`.
 */
#include "results/wxPlotDialog.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "results/ImageExport.h"
#include "results/PreviewWindow.h"
#include "results/wxPlotPrintout.h"

namespace {

// The ids start above wxID_HIGHEST, so they cannot clash with the stock ids this dialog also uses,
// such as wxID_CLOSE.
enum {
    ID_FIRST = wxID_HIGHEST + 1,
    ID_PREVIOUS,
    ID_NEXT,
    ID_LAST,
    ID_PLAY,
    ID_SAVE_GRAPH,
    ID_PRINT_GRAPH,
};

// Speeds 1 to 10 pause 185 down to 5 milliseconds between frames.
int IntervalOfSpeed(int speed)
{
    // For example, speed 5 gives 205 - 100 = 105 ms. Callers clamp the speed to 1..10 first, so
    // the result stays between 5 and 185.
    return 205 - 20 * speed;
}

}  // namespace

// The frame count is read once from the script. The requested width and height give the dialog and
// panel their first size.
wxPlotDialog::wxPlotDialog(wxWindow* parent, const PlotFolder& folder, const PlotScript& script,
                           const PlotRequest& request, const ResultsViewHooks& hooks)
    : wxDialog(parent, wxID_ANY, "Rivo - Graphical Results", wxDefaultPosition,
               wxSize(request.Width, request.Height)),
      folder_(folder),
      script_(script),
      hooks_(hooks),
      animate_(request.Animate),
      frames_(script.FrameCount()),
      width_(request.Width),
      height_(request.Height)
{
    // BuildLayout must run before BindEvents, which binds to `picture_` and to `slider_` and
    // `speed_`; those two exist only when the layout created them.
    BuildLayout();
    BindEvents();
}

wxPlotDialog::~wxPlotDialog() = default;

void wxPlotDialog::BuildLayout()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The panel is two pixels wider and taller than the graph, leaving room for the one-pixel
    // simple border on each side: a 600x480 request gives 602x482.
    picture_ = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(width_ + 2, height_ + 2),
                           wxBORDER_SIMPLE);
    picture_->SetMinSize(wxSize(width_ + 2, height_ + 2));
    // The paint handler clears and draws the whole panel itself, so the background is not erased
    // separately before each paint.
    picture_->SetBackgroundStyle(wxBG_STYLE_PAINT);
    sizer->Add(picture_, 0, wxALL | wxALIGN_CENTRE_HORIZONTAL, 8);
    // The animation row is built only for an animation; otherwise `slider_` and `speed_` stay
    // null, and later code checks for that.
    if (animate_)
        sizer->Add(BuildAnimationRow(), 0, wxLEFT | wxRIGHT | wxEXPAND, 8);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    play_ = new wxButton(this, ID_PLAY, "Animate Graph");
    // The play button is always laid out, but it is usable only for an animation.
    play_->Enable(animate_);
    buttons->Add(play_, 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, ID_SAVE_GRAPH, "Save Graph"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, ID_PRINT_GRAPH, "Print Graph"), 0, wxRIGHT, 8);
    buttons->Add(new wxButton(this, wxID_CLOSE, "Close Dialog"));
    sizer->Add(buttons, 0, wxALL | wxALIGN_CENTRE_HORIZONTAL, 8);
    // Fitting sizes the dialog to its contents, replacing the requested size passed to the
    // wxDialog constructor.
    SetSizerAndFit(sizer);
    Centre();
}

wxSizer* wxPlotDialog::BuildAnimationRow()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const auto addButton = [&](int id, const char* label) {
        row->Add(new wxButton(this, id, label, wxDefaultPosition, wxSize(40, -1)), 0,
                 wxRIGHT | wxALIGN_CENTRE_VERTICAL, 4);
    };
    addButton(ID_FIRST, "<<");
    addButton(ID_PREVIOUS, "<");
    // Slider positions are frame indices 0..frames_-1. The upper end is at least 1, so a single
    // frame still gives a range of 0..1.
    slider_ = new wxSlider(this, wxID_ANY, 0, 0, std::max(frames_ - 1, 1));
    row->Add(slider_, 1, wxRIGHT | wxALIGN_CENTRE_VERTICAL, 4);
    addButton(ID_NEXT, ">");
    addButton(ID_LAST, ">>");
    row->Add(new wxStaticText(this, wxID_ANY, "Animation Speed:"), 0,
             wxLEFT | wxRIGHT | wxALIGN_CENTRE_VERTICAL, 4);
    // The field itself allows 0 and 11, but SetSpeed and TakeTypedSpeed pull those back to 1 and
    // 10 before an interval is computed.
    speed_ = new wxSpinCtrl(this, wxID_ANY, "5", wxDefaultPosition, wxDefaultSize,
                            wxSP_ARROW_KEYS, 0, 11, 5);
    // Room for two digits and both of the field's buttons.
    speed_->SetInitialSize(speed_->GetSizeFromTextSize(speed_->GetTextExtent("00").x));
    row->Add(speed_, 0, wxALIGN_CENTRE_VERTICAL);
    return row;
}

void wxPlotDialog::BindEvents()
{
    picture_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowFrame(0); }, ID_FIRST);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // Previous and Next only step while a neighbouring frame exists, so at either end nothing
        // is reloaded.
        if (current_ > 0)
            ShowFrame(current_ - 1);
    }, ID_PREVIOUS);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (current_ + 1 < frames_)
            ShowFrame(current_ + 1);
    }, ID_NEXT);
    // With no frames, frames_ - 1 is -1, which ShowFrame clamps to 0.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowFrame(frames_ - 1); }, ID_LAST);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Play(); }, ID_PLAY);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SaveGraph(); }, ID_SAVE_GRAPH);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { PrintGraph(); }, ID_PRINT_GRAPH);
    // Escape does what Close Dialog does; while an animation plays, Escape and the close box
    // stop it first.
    SetEscapeId(wxID_CLOSE);
    // During play this button is disabled by EnableControls, so only Escape and the close box
    // reach a running animation.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CLOSE); }, wxID_CLOSE);
    // The char hook sees keys before the focused control does, so F1 and Escape work whichever
    // control has focus.
    Bind(wxEVT_CHAR_HOOK, &wxPlotDialog::OnKey, this);
    if (slider_)
        slider_->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { ShowFrame(slider_->GetValue()); });
    if (speed_) {
        speed_->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { SetSpeed(speed_->GetValue()); });
        // This handler fires on every keystroke and only updates the interval, without rewriting
        // the text, so clearing "5" to type "10" is not interrupted.
        speed_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { TakeTypedSpeed(); });
        speed_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
            // Selecting all the text on entry lets the next typed digits replace the old speed.
            speed_->SetSelection(-1, -1);
            event.Skip();
        });
        speed_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            // On leaving, the typed value is clamped and written back into the field by SetSpeed.
            SetSpeed(TypedSpeed());
            event.Skip();
        });
    }
    // A play in progress ends before the dialog may go.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        // Play's loop is still running inside WaitShowing. Vetoing the close and setting the flag
        // lets that loop end, and the dialog goes only on a later close request.
        if (playing_ && event.CanVeto()) {
            stopRequested_ = true;
            event.Veto();
            return;
        }
        event.Skip();
    });
}

void wxPlotDialog::ShowFrame(int frame)
{
    // For example, frame 7 with 5 frames becomes 4, and any frame becomes 0 when there are no
    // frames.
    frame = std::clamp(frame, 0, std::max(frames_ - 1, 0));
    wxImage image;
    {
        // wxLogNull suppresses the error message that LoadFile would log for a missing or
        // unreadable file.
        wxLogNull quiet;  // a frame that does not load leaves the picture as it was
        image.LoadFile(folder_.Image(frame));
    }
    if (image.IsOk()) {
        // The image is stored as a bitmap once, so each paint only blits it. If the load fails,
        // the index and slider below still move.
        shown_ = wxBitmap(image);
        FitPictureTo(image.GetSize());
        picture_->Refresh(false);
        // Update repaints at once; during Play the only return to the event loop is through Yield.
        picture_->Update();
    }
    current_ = frame;
    if (slider_)
        slider_->SetValue(frame);
}

// An image of another size than asked for (gnuplot may round) gets a panel of its own size.
void wxPlotDialog::FitPictureTo(const wxSize& image)
{
    // The early return means that frames of the same size cause no re-layout and no re-centring of
    // the dialog.
    const wxSize panel(image.x + 2, image.y + 2);
    if (picture_->GetSize() == panel)
        return;
    picture_->SetMinSize(panel);
    picture_->SetSize(panel);
    // SetSizeHints raises the dialog's minimum to the new panel size, Fit sizes the dialog to it,
    // and Centre places it again since its size changed.
    GetSizer()->SetSizeHints(this);
    Fit();
    Layout();
    Centre();
}

void wxPlotDialog::OnPaint()
{
    wxPaintDC dc(picture_);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (!shown_.IsOk())
        return;
    const wxSize panel = picture_->GetClientSize();
    // The client size excludes the border. A 600x480 bitmap in a 600x480 client area is drawn at
    // 0,0, and a smaller one gets equal margins.
    dc.DrawBitmap(shown_, (panel.x - shown_.GetWidth()) / 2, (panel.y - shown_.GetHeight()) / 2);
}

void wxPlotDialog::SetSpeed(int speed)
{
    // For example, 0 becomes 1 and 11 becomes 10; the field is rewritten only when it shows
    // another value.
    const int clamped = std::clamp(speed, 1, 10);
    if (speed_ && speed_->GetValue() != clamped)
        speed_->SetValue(clamped);
    interval_ = IntervalOfSpeed(clamped);
}

// What the speed field holds as typed; its spin value follows the text only once it is left.
int wxPlotDialog::TypedSpeed() const
{
    long typed = 0;
    // Text that is empty or not a number falls back to the last value the spin control accepted. A
    // typed "25" becomes 11, the field's own limit.
    if (!speed_->GetTextValue().ToLong(&typed))
        return speed_->GetValue();
    return static_cast<int>(std::clamp<long>(typed, 0, 11));
}

// Typing takes effect at once; the field is corrected only when it is left.
void wxPlotDialog::TakeTypedSpeed()
{
    // A typed "3" gives 145 ms at once, and "0" counts as 1, giving 185 ms.
    interval_ = IntervalOfSpeed(std::clamp(TypedSpeed(), 1, 10));
}

void wxPlotDialog::EnableControls(bool enable)
{
    // The play button is left out, so it stays usable as Stop while every other control is
    // disabled.
    for (const int id : std::initializer_list<int>{ID_FIRST, ID_PREVIOUS, ID_NEXT, ID_LAST, ID_SAVE_GRAPH, ID_PRINT_GRAPH,
                         static_cast<int>(wxID_CLOSE)})
        if (wxWindow* control = FindWindow(id))
            control->Enable(enable);
    if (slider_)
        slider_->Enable(enable);
    if (speed_)
        speed_->Enable(enable);
}

void wxPlotDialog::Play()
{
    // A second press arrives through WaitShowing's Yield while the first Play call is still
    // looping. It only sets the flag, so the outer loop ends after the current frame.
    if (playing_) {
        stopRequested_ = true;
        return;
    }
    playing_ = true;
    stopRequested_ = false;
    EnableControls(false);
    play_->SetLabel("Stop");
    // Play always starts from frame 0. After a stop, `current_` stays at the last frame shown.
    for (int frame = 0; frame < frames_ && !stopRequested_; ++frame) {
        ShowFrame(frame);
        WaitShowing();
    }
    EnableControls(true);
    play_->SetLabel("Animate Graph");
    playing_ = false;
}

// The window system goes on while a frame is on show: the slider is drawn at the frame's place
// while the frame shows, not only once the next one is due, and Stop is seen at once.
void wxPlotDialog::WaitShowing()
{
    using Clock = std::chrono::steady_clock;
    // `interval_` is read once per frame, so a change of speed takes effect from the next frame.
    const Clock::time_point due = Clock::now() + std::chrono::milliseconds(interval_);
    do {
        // Yield handles pending events, including the Stop press and Escape; passing true makes a
        // nested yield return quietly instead of reporting an error.
        wxTheApp->Yield(true);
        if (stopRequested_)
            return;
        // Each sleep lasts at most 5 ms, so events are checked every few milliseconds. Once the
        // due time has passed, the duration is negative and sleep_for returns at once.
        std::this_thread::sleep_for(std::min<Clock::duration>(due - Clock::now(), std::chrono::milliseconds(5)));
    } while (Clock::now() < due);
}

bool wxPlotDialog::SaveGraph()
{
    DialogSavePathChooser systemDialog(hooks_.ProjectPath);
    // A chooser given in the hooks takes precedence; the system dialog is built in either case but
    // used only when there is none.
    SavePathChooser& chooser = hooks_.Chooser ? *hooks_.Chooser : systemDialog;
    const SaveChoice choice =
        chooser.ChooseSavePath(this, "Select a file name for the image:", ImageFilter(animate_));
    const wxString extension = FilterExtension(choice.FilterIndex);
    const wxString path =
        choice.Path.empty() ? wxString() : CompletedSavePath(this, choice.Path, extension, "Rivo - Save Graph");
    if (path.empty())
        return false;

    // The range is at least 1, so a plot with no frames still gets a valid progress range.
    wxProgressDialog progress("Model Results", "Saving graph image...", std::max(frames_, 1), this,
                              wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME |
                                  wxPD_ESTIMATED_TIME | wxPD_REMAINING_TIME | wxPD_AUTO_HIDE);
    ImageExport exporter(script_, interval_);
    const bool saved = exporter.Save(current_, path, [&](int done) {
        // `done` is held below the maximum, where the dialog would count itself finished. Update's
        // false return after Cancel is passed back to the exporter.
        return progress.Update(std::min(done, std::max(frames_, 1) - 1));
    });
    progress.Hide();
    // A cancelled save is not reported as an error; only other failures are.
    if (!saved && !exporter.Cancelled())
        wxLogError("The graph could not be saved: %s", exporter.Error());
    if (hooks_.SetStatus && saved)
        hooks_.SetStatus("Saved " + path);
    return saved;
}

void wxPlotDialog::PrintGraph()
{
    wxPrintDialogData dialogData(printData_);
    // Two printouts of the current frame are created, one for the preview and one for printing.
    ShowPrintPreview(this, "Rivo - Print Preview: Graph", new wxPlotPrintout(folder_.Image(current_)),
                     new wxPlotPrintout(folder_.Image(current_)), dialogData);
}

void wxPlotDialog::OnKey(wxKeyEvent& event)
{
    // Escape while playing only stops the animation. Otherwise the key is skipped, so the escape
    // id set in BindEvents closes the dialog.
    if (event.GetKeyCode() == WXK_F1 && hooks_.ShowHelp)
        hooks_.ShowHelp("doc17.htm#respplot");
    else if (event.GetKeyCode() == WXK_ESCAPE && playing_)
        stopRequested_ = true;
    else
        event.Skip();
}
