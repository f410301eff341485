#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <wx/thread.h>

#include "engine/RunObserver.h"

class ModelRun;
class wxEvtHandler;

// Progress reported but not yet posted: later reports overwrite earlier ones field by field.
struct PendingProgress {
    int position = -1;
    int range = -1;
    wxString text;
    bool any = false;

    void Merge(int newPosition, const wxString& newText, int newRange);
};

// The worker: loads, validates and prepares the project of the run and runs the time loop. It
// reaches the main thread only through notices queued to one handler there, and stops at its next
// check once asked to.
class wxModelThread : public wxThread, public RunObserver {
public:
    wxModelThread(ModelRun& run, wxEvtHandler* noticeTarget);

    // Main thread: asks the worker to stop at its next check.
    void RequestStop() { stopRequested_ = true; }
    // Main thread: the last progress notice has been shown; the next one may be posted.
    void ProgressShown() { progressInFlight_ = false; }

    void NotifyProgress(int position, const wxString& text, int range) override;
    // Nothing waits in the queue and the last notice is old enough to be replaced on screen.
    bool ProgressDue() override;
    void NotifyMessage(const wxString& text) override;
    bool StopRequested() override { return stopRequested_; }
    // The worker's last notice. A failed run has nothing of its own to remove: the results file is
    // written through a temporary file that a failure removes, so files of other runs stay.
    void NotifyFinished(int code, const wxString& text);

protected:
    ExitCode Entry() override;

private:
    void RunModel();
    // A stop check between phases: when a stop was asked for, posts the final notice.
    bool StopHere();
    void PostPendingProgress();

    ModelRun& run_;
    wxEvtHandler* noticeTarget_;
    std::atomic<bool> stopRequested_{false};
    // At most one progress notice waits in the main thread's queue; reports made meanwhile are
    // merged. A fast run then cannot flood the queue and starve the window, and Cancel stays
    // responsive however short the time steps are.
    std::atomic<bool> progressInFlight_{false};
    // Progress is for eyes: at most five notices a second, so a run of many short steps does not
    // wake the main thread at every step.
    static constexpr std::chrono::milliseconds kProgressInterval{200};
    std::chrono::steady_clock::time_point nextProgressPost_{};  // worker thread only
    PendingProgress pendingProgress_;  // worker thread only
    // The run has sent a diagnostic of its failure (worker thread only). A time loop that fails
    // without one failed to write its results, and the writer reported that itself.
    bool diagnosed_ = false;
};

// The main thread's hold on the worker. The project stays in use until the worker's body has
// returned, so every way of letting go of the worker waits for that.
class WorkerHandle {
public:
    WorkerHandle() = default;
    ~WorkerHandle() { Stop(); }
    WorkerHandle(const WorkerHandle&) = delete;
    WorkerHandle& operator=(const WorkerHandle&) = delete;

    bool Start(ModelRun& run, wxEvtHandler* noticeTarget);
    bool Active() const { return worker_ != nullptr; }
    // After a progress notice has been handled.
    void ProgressShown();
    // After the worker's final notice: waits for its body to return and forgets it.
    void Release();
    // Asks the worker to stop, waits until it has ended and forgets it. False when the wait
    // failed; the worker is then kept.
    bool Stop();
    // Cancel of the user: stops a running worker; the run then ends with the cancelled exit code,
    // or, when the worker could not be stopped, with its code unchanged and the failure logged.
    void Cancel(ModelRun& run);

private:
    std::unique_ptr<wxModelThread> worker_;
};
