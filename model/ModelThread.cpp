/*
 * Runs one project on a worker thread and reports to the main thread only through notices posted
 * to one handler. Entry makes the run's error file the thread's log target, then RunModel reads,
 * validates and prepares the project and runs the time loop, checking for a stop between phases.
 * Every path, including exceptions caught in Entry, ends with one finished notice. Progress
 * reports are merged into one pending record, which is posted only after the interval has passed
 * and after the main thread has called ProgressShown for the previous notice. WorkerHandle starts
 * the worker, and it waits for the worker's body to return before it forgets the worker.
 */
#include "model/ModelThread.h"

#include <cmath>
#include <exception>
#include <vector>
#include <wx/utils.h>
#include <wx/log.h>

#include "data/FileProblem.h"
#include "data/UnitsException.h"
#include "engine/BalanceFile.h"
#include "engine/MassBalance.h"
#include "engine/Simulation.h"
#include "model/ModelNotice.h"
#include "model/ModelRun.h"

namespace {

// An empty problem means the file opens but did not parse, so the generic text is used;
// CoreProject::Load builds the same two texts.
wxString LoadFailure(const wxString& path)
{
    const wxString problem = FileOpenProblem(path);
    if (!problem.empty())
        return wxString::Format("The project file %s cannot be opened: %s.", path, problem);
    return wxString::Format("The file %s could not be read as a Rivo project.", path);
}

// The budget is kept unless RIVO_BALANCE is "0" (the framework's runs turn it off).
bool BalanceWanted()
{
    wxString value;
    // An unset variable keeps the budget, and so does any value other than "0", including an empty
    // one.
    return !wxGetEnv("RIVO_BALANCE", &value) || value != "0";
}

// Writes the balance files beside the results, and warns in the error file when a budget does
// not close.
void ReportBalance(const MassBalance& balance, const wxString& resultsPath)
{
    wxString problem;
    if (!WriteBalanceFiles(balance, resultsPath, &problem))
        wxLogWarning("The mass balance could not be written: %s", problem);
    const std::vector<BalanceLine> lines = balance.Lines();
    // No worst line means there is nothing to warn about. The value tested is the relative
    // closure, which the message prints after the kg figure.
    const BalanceLine* worst = WorstClosure(lines);
    if (!worst || std::fabs(worst->value) <= kBalanceClosureTolerance)
        return;
    // The "closure" line (kg) comes right before its "closure_relative".
    const double closureKg = (worst - 1)->value;
    wxLogWarning("The mass balance of %s (%s) does not close: %.3g kg, %.3g of what went in or out "
                 "(tolerance %g). See %s.",
                 wxString::FromUTF8(worst->substance), MediumName(worst->medium), closureKg, worst->value,
                 kBalanceClosureTolerance, BalanceFilePath(resultsPath));
}

}  // namespace

wxModelThread::wxModelThread(ModelRun& run, wxEvtHandler* noticeTarget)
    : wxThread(wxTHREAD_JOINABLE), run_(run), noticeTarget_(noticeTarget)
{
}

// -1 and empty text mean "no change". For example, Merge(0, "Loading", -1) followed by Merge(5,
// "", 100) leaves position 5, text "Loading" and range 100.
void PendingProgress::Merge(int newPosition, const wxString& newText, int newRange)
{
    if (newPosition != -1)
        position = newPosition;
    if (newRange != -1)
        range = newRange;
    if (!newText.empty())
        text = newText;
    any = true;
}

void wxModelThread::NotifyProgress(int position, const wxString& text, int range)
{
    pendingProgress_.Merge(position, text, range);
    // exchange claims the in-flight flag atomically, and only the call that finds it false posts.
    // A report made while a notice is queued, or before the interval has passed, just stays merged
    // in pendingProgress_.
    if (ProgressDue() && !progressInFlight_.exchange(true))
        PostPendingProgress();
}

bool wxModelThread::ProgressDue()
{
    return !progressInFlight_ && std::chrono::steady_clock::now() >= nextProgressPost_;
}

void wxModelThread::PostPendingProgress()
{
    // The pending record is reset after posting, so the next notice carries only reports made
    // after this one.
    nextProgressPost_ = std::chrono::steady_clock::now() + kProgressInterval;
    PostModelNotice(noticeTarget_, MODEL_PROGRESS, pendingProgress_.text, pendingProgress_.range,
                    pendingProgress_.position);
    pendingProgress_ = PendingProgress();
}

void wxModelThread::NotifyMessage(const wxString& text)
{
    // RunModel uses this flag to decide whether a failed time loop needs its own closing text.
    diagnosed_ = true;
    PostModelNotice(noticeTarget_, MODEL_MESSAGE, text, 0);
}

void wxModelThread::NotifyFinished(int code, const wxString& text)
{
    // Any merged progress is posted regardless of interval or in-flight flag, so the last reported
    // state reaches the main thread before the finished notice.
    if (pendingProgress_.any)
        PostPendingProgress();
    PostModelNotice(noticeTarget_, MODEL_FINISHED, text, code);
}

wxThread::ExitCode wxModelThread::Entry()
{
    // The worker writes its own log lines (the project file reader's) straight into the error
    // file, so they land before the lines the main thread writes for this worker's later notices.
    wxLog::SetThreadActiveTarget(run_.ErrorLog());
    try {
        RunModel();
    } catch (const wxUnitsException& e) {
        NotifyFinished(kRunFailed, wxString::Format("A unit conversion error occurred while converting %s to %s.",
                                                    e.From, e.To));
    } catch (const std::exception&) {
        NotifyFinished(kRunFailed, "An unknown exception occurred.");
    } catch (...) {
        // Still exactly one final notice, so the main thread never waits for a worker that died.
        NotifyFinished(kRunFailed, wxString());
    }
    // Cleared before the thread ends, so the run's error log stops being this thread's target.
    wxLog::SetThreadActiveTarget(nullptr);
    // WorkerHandle::Stop takes only (ExitCode)-1 from Wait as failure, so this null exit code
    // counts as success.
    return nullptr;
}

void wxModelThread::RunModel()
{
    ModelData& project = run_.Project();
    NotifyProgress(0, "Loading data...", -1);
    if (!project.ReadProjectFile(run_.ProjectPath(), false)) {
        NotifyFinished(kRunFailed, LoadFailure(run_.ProjectPath()));
        return;
    }
    NotifyProgress(0, "Data loaded...", -1);
    if (StopHere())
        return;

    NotifyProgress(0, "Validating input data...", 0);
    // On failure the project's ErrorMessage becomes the finished notice's text.
    if (!project.ValidateInput(false, run_.AllowNegativeLoading())) {
        NotifyFinished(kRunFailed, project.ErrorMessage);
        return;
    }
    NotifyProgress(0, "Input data validated...", 0);
    if (StopHere())
        return;

    NotifyProgress(0, "Initializing data structures...", 0);
    PrepareModelData(project);
    NotifyProgress(0, "Data structures initialized...", -1);
    if (StopHere())
        return;

    MassBalance balance;
    const bool accounting = BalanceWanted();
    // The program keeps no rows: they go into the results file's text as they are recorded.
    const RunOutcome outcome = RunTimeLoop(project, *this, nullptr, accounting ? &balance : nullptr, true);
    // Only a completed run writes and checks its balance. A stopped run still finishes below with
    // code 0.
    if (outcome == RunOutcome::Completed && accounting)
        ReportBalance(balance, project.ResultsPath);
    if (outcome != RunOutcome::Failed)
        NotifyFinished(0, wxString());
    else if (diagnosed_)
        NotifyFinished(kRunFailed, wxString());
    else  // the writer has said which file and why
        NotifyFinished(kRunFailed, "The run finished, but its results could not be saved.");
}

// A true result means the finished notice has already been posted, so the caller must return at
// once.
bool wxModelThread::StopHere()
{
    if (!StopRequested())
        return false;
    NotifyFinished(0, wxString());
    return true;
}

bool WorkerHandle::Start(ModelRun& run, wxEvtHandler* noticeTarget)
{
    // If Run fails, the unstarted thread object is destroyed here and Active stays false.
    auto worker = std::make_unique<wxModelThread>(run, noticeTarget);
    if (worker->Run() != wxTHREAD_NO_ERROR)
        return false;
    worker_ = std::move(worker);
    return true;
}

void WorkerHandle::ProgressShown()
{
    if (worker_)
        worker_->ProgressShown();
}

void WorkerHandle::Release()
{
    if (!worker_)
        return;
    // Blocks until Entry has returned, since the worker uses the run's project until then.
    worker_->Wait(wxTHREAD_WAIT_BLOCK);
    worker_.reset();
}

bool WorkerHandle::Stop()
{
    if (!worker_)
        return true;
    worker_->RequestStop();
    // When the wait fails, worker_ is kept, so Active stays true and the destructor calls Stop
    // again.
    if (worker_->Wait(wxTHREAD_WAIT_BLOCK) == reinterpret_cast<wxThread::ExitCode>(-1))
        return false;
    worker_.reset();
    return true;
}

void WorkerHandle::Cancel(ModelRun& run)
{
    if (!Active())
        return;
    if (Stop())
        run.SetExitCode(kRunCancelled);
    else
        wxLogError("An error occurred while shutting down the thread.");
}
