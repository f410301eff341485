#include "python/core/ScriptObserver.h"

ScriptObserver::ScriptObserver(py::object progress)
    : progress_(std::move(progress)), nextCheck_(std::chrono::steady_clock::now() + kCheckInterval)
{
}

ScriptObserver::~ScriptObserver()
{
    // The callback and a kept error are Python objects: let them go under the lock.
    py::gil_scoped_acquire lock;
    pending_.reset();
    progress_ = py::object();
}

void ScriptObserver::NotifyProgress(int position, const wxString& text, int range)
{
    if (position != -1)
        position_ = position;
    if (range != -1)
        range_ = range;
    if (!text.empty() && !progress_.is_none())
        text_ = text.utf8_string();
}

bool ScriptObserver::ProgressDue()
{
    // The check that follows this step calls the callback, so its text must be the step's own.
    if (!progress_.is_none() && !checkDue_ && std::chrono::steady_clock::now() >= nextCheck_)
        checkDue_ = true;
    return checkDue_;
}

void ScriptObserver::NotifyMessage(const wxString& text)
{
    messages_.push_back(text.utf8_string());
}

bool ScriptObserver::StopRequested()
{
    if (stopped_)
        return true;
    // With a callback the step's progress report has said whether the check is due.
    const auto now = std::chrono::steady_clock::now();
    if (progress_.is_none() ? now < nextCheck_ : !checkDue_)
        return false;
    nextCheck_ = now + kCheckInterval;
    checkDue_ = false;
    CheckNow(true);
    return stopped_;
}

void ScriptObserver::CheckNow(bool reportProgress)
{
    py::gil_scoped_acquire lock;
    try {
        if (PyErr_CheckSignals() != 0)
            throw py::error_already_set();
        if (reportProgress && !progress_.is_none()) {
            const py::object answer = progress_(position_, range_, text_);
            if (py::isinstance<py::bool_>(answer) && !answer.cast<bool>())
                stopped_ = true;
        }
    } catch (py::error_already_set& e) {
        pending_ = std::make_unique<py::error_already_set>(std::move(e));
        stopped_ = true;
    }
}

void ScriptObserver::RaisePending()
{
    if (!pending_)
        return;
    py::error_already_set error = std::move(*pending_);
    pending_.reset();
    throw error;
}
