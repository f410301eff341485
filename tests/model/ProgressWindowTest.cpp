// The progress window's handling of the worker's notices, posted through the real event queue to
// the real window under Xvfb. No worker runs: the test plays its part.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/gauge.h>
#include <wx/log.h>
#include <wx/statusbr.h>
#include <wx/weakref.h>

#include "model/ModelDialog.h"
#include "model/ModelNotice.h"
#include "model/ModelRun.h"

namespace {

// Keeps what is logged at error level, as the error file would.
class ErrorRecorder : public wxLog {
public:
    std::vector<std::string> lines;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        // wxLOG_FatalError and wxLOG_Error have the lowest level numbers, so this keeps errors and
        // drops warnings, messages and debug output.
        if (level <= wxLOG_Error)
            lines.push_back(msg.utf8_string());
    }
};

class ProgressWindow : public testing::Test {
protected:
    // Members are built in declaration order: recorder_ exists before its address becomes the log
    // target, and run_ exists before the dialog is built with it.
    ProgressWindow() : previousLog_(wxLog::SetActiveTarget(&recorder_)), dialog_(new wxModelDialog(run_))
    {
        dialog_->Show();
    }
    ~ProgressWindow() override
    {
        // The weak reference is already null when the dialog destroyed itself after a final
        // notice, so Destroy is called only on a window that still exists.
        if (dialog_)
            dialog_->Destroy();
        // Destroy only queues a top-level window for deletion, so the queue is run before the
        // previous log target comes back; anything logged during teardown still goes to the
        // recorder.
        Pump();
        wxLog::SetActiveTarget(previousLog_);
    }

    void Post(ModelNoticeKind kind, const wxString& text, int value, int position = -1)
    {
        PostModelNotice(dialog_.get(), kind, text, value, position);
    }
    static void Pump()
    {
        // Several rounds also handle events and idle work that handlers in an earlier round
        // queued.
        for (int i = 0; i < 3; ++i) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
    }
    std::string Field(int index) const { return dialog_->GetStatusBar()->GetStatusText(index).utf8_string(); }
    // The gauge sits one level down, inside a child panel of the dialog, so this searches the
    // dialog's children and then their children.
    wxGauge& Gauge() const
    {
        for (wxWindow* panel : dialog_->GetChildren())
            for (wxWindow* child : panel->GetChildren())
                if (auto* gauge = wxDynamicCast(child, wxGauge))
                    return *gauge;
        throw std::logic_error("no gauge");
    }

    ErrorRecorder recorder_;
    wxLog* previousLog_;
    ModelRun run_;
    // A weak reference, so the tests can check that the window closed itself without holding a
    // dangling pointer.
    wxWeakRef<wxModelDialog> dialog_;
};

TEST_F(ProgressWindow, AProgressTextSplitsAtItsFirstBar)
{
    Post(MODEL_PROGRESS, "a|b|c", -1);
    Pump();
    EXPECT_EQ(Field(0), "a");
    EXPECT_EQ(Field(1), "b|c");

    Post(MODEL_PROGRESS, "Loading data...", -1);
    Pump();
    EXPECT_EQ(Field(0), "Loading data...");
    EXPECT_EQ(Field(1), "");
}

TEST_F(ProgressWindow, NoChangeMarkersLeaveTheOtherPartAlone)
{
    Post(MODEL_PROGRESS, "Time step = 1.0000 days|Simulation time = 3.00 days", 10, 3);
    // Empty text with value -1 changes neither status field nor the range; only the position 7 is
    // applied.
    Post(MODEL_PROGRESS, "", -1, 7);
    Pump();
    EXPECT_EQ(Gauge().GetRange(), 10);
    EXPECT_EQ(Gauge().GetValue(), 7);
    EXPECT_EQ(Field(0), "Time step = 1.0000 days");
    EXPECT_EQ(Field(1), "Simulation time = 3.00 days");

    Post(MODEL_PROGRESS, "Running Model...", -1, -1);
    Pump();
    EXPECT_EQ(Gauge().GetRange(), 10);
    EXPECT_EQ(Gauge().GetValue(), 7);
    EXPECT_EQ(Field(0), "Running Model...");
}

TEST_F(ProgressWindow, TheGaugeStaysWithinItsRange)
{
    // The last step may end beyond the total time, and a run shorter than a day has range 0.
    Post(MODEL_PROGRESS, "", 10, 0);
    // Position 12 exceeds range 10, and the gauge shows 10.
    Post(MODEL_PROGRESS, "", -1, 12);
    Pump();
    EXPECT_EQ(Gauge().GetValue(), 10);

    Post(MODEL_PROGRESS, "", 0, -1);
    Pump();
    EXPECT_EQ(Gauge().GetValue(), 0);
    // With range 0, any position stays at 0.
    Post(MODEL_PROGRESS, "", -1, 1);
    Pump();
    EXPECT_EQ(Gauge().GetValue(), 0);
}

TEST_F(ProgressWindow, AFailureLogsTheMessagesInOrderThenClosesTheWindow)
{
    Post(MODEL_MESSAGE, "Velocity inconsistency detected.", 0);
    Post(MODEL_MESSAGE, "", 0);
    Post(MODEL_MESSAGE, "Current time = 0.000000 days", 0);
    // This final notice closes the window, and it logs the general failure line after the earlier
    // messages because its own text is empty.
    Post(MODEL_FINISHED, "", kRunFailed);
    // Nothing that arrives after the final notice is handled.
    Post(MODEL_MESSAGE, "late", 0);
    Pump();

    EXPECT_EQ(recorder_.lines, (std::vector<std::string>{"Velocity inconsistency detected.",
                                                         "Current time = 0.000000 days",
                                                         "An unhandled exception occurred during model execution."}));
    EXPECT_EQ(run_.GetExitCode(), kRunFailed);
    // The weak reference became null, which shows the dialog destroyed itself.
    EXPECT_FALSE(dialog_);
}

TEST_F(ProgressWindow, AFailureWithATextLogsJustThatText)
{
    Post(MODEL_FINISHED, "The simulation time step must be greater than zero.", kRunFailed);
    Pump();

    EXPECT_EQ(recorder_.lines, std::vector<std::string>{"The simulation time step must be greater than zero."});
    EXPECT_EQ(run_.GetExitCode(), kRunFailed);
    EXPECT_FALSE(dialog_);
}

TEST_F(ProgressWindow, AnOrdinaryEndClosesTheWindowQuietly)
{
    Post(MODEL_FINISHED, "", 0);
    Pump();

    EXPECT_EQ(recorder_.lines, std::vector<std::string>{});
    EXPECT_EQ(run_.GetExitCode(), 0);
    EXPECT_FALSE(dialog_);
}

}  // namespace
