#pragma once

#include <memory>
#include <wx/cmndata.h>
#include <wx/dialog.h>

#include "results/core/PlotScript.h"
#include "results/wxResults.h"

class wxButton;
class wxPanel;
class wxSlider;
class wxSpinCtrl;

// "Rivo - Graphical Results": the images gnuplot drew for one plot, a single graph or the frames
// of an animation with step buttons, a slider, a speed and play/stop. The shown graph can be
// saved in six image formats (an animation also as a movie) and printed.
class wxPlotDialog : public wxDialog {
public:
    wxPlotDialog(wxWindow* parent, const PlotFolder& folder, const PlotScript& script,
                 const PlotRequest& request, const ResultsViewHooks& hooks);
    ~wxPlotDialog() override;

    // Shows frame `frame`; a frame whose image does not load leaves the picture as it was.
    void ShowFrame(int frame);
    int CurrentFrame() const { return current_; }
    int FrameCount() const { return frames_; }
    bool Playing() const { return playing_; }
    int Interval() const { return interval_; }
    wxSpinCtrl* SpeedField() const { return speed_; }  // null for a single graph
    wxPanel* Picture() const { return picture_; }
    // Plays the frames from the first; pressed again while playing, stops after the frame shown.
    void Play();
    // Asks for a file name and saves the shown graph or the movie; false when nothing was saved.
    bool SaveGraph();
    void PrintGraph();
    void SetSpeed(int speed);

private:
    void BuildLayout();
    wxSizer* BuildAnimationRow();
    void BindEvents();
    void EnableControls(bool enable);
    void WaitShowing();
    void FitPictureTo(const wxSize& image);
    int TypedSpeed() const;
    void TakeTypedSpeed();
    void OnPaint();
    void OnKey(wxKeyEvent& event);

    PlotFolder folder_;
    const PlotScript& script_;
    ResultsViewHooks hooks_;
    bool animate_;
    int frames_;
    int width_, height_;
    int current_ = 0;
    int interval_ = 100;
    bool playing_ = false;
    bool stopRequested_ = false;
    wxBitmap shown_;
    wxPanel* picture_ = nullptr;
    wxSlider* slider_ = nullptr;
    wxSpinCtrl* speed_ = nullptr;
    wxButton* play_ = nullptr;
    wxPrintData printData_;
};
