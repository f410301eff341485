#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>
#include <pybind11/pybind11.h>

#include "engine/RunObserver.h"

namespace py = pybind11;

// The observer of a run started from Python. The engine runs without the interpreter lock; a few
// times a second the observer takes it to let Python handle pending signals (Ctrl-C) and to call
// the progress callback. Either may stop the run: the error is kept and raised when it ends.
class ScriptObserver : public RunObserver {
public:
    // `progress` may be None: progress(days_done, days_total, text); False stops the run.
    explicit ScriptObserver(py::object progress);
    ~ScriptObserver() override;

    void NotifyProgress(int position, const wxString& text, int range) override;
    bool ProgressDue() override;
    void NotifyMessage(const wxString& text) override;
    bool StopRequested() override;

    // Takes the interpreter lock for one check now, whatever the time since the last one.
    void CheckNow(bool reportProgress);
    const std::vector<std::string>& Messages() const { return messages_; }
    bool Stopped() const { return stopped_; }
    // Raises what Python raised during the run (interpreter lock held), if anything.
    void RaisePending();

private:
    static constexpr std::chrono::milliseconds kCheckInterval{100};

    py::object progress_;
    std::chrono::steady_clock::time_point nextCheck_;
    int position_ = 0, range_ = 0;
    std::string text_;
    std::vector<std::string> messages_;
    bool stopped_ = false;
    bool checkDue_ = false;
    std::unique_ptr<py::error_already_set> pending_;
};
