// Runs from a script: the same phases as the model program's worker (validation, preparation,
// settings, the time loop), with every outside input given explicitly and no file written.

#include "python/core/CoreRun.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <pybind11/stl.h>
#include <wx/filename.h>
#include <wx/memconf.h>

#include "data/UnitsException.h"
#include "engine/MassBalance.h"
#include "engine/Preparation.h"
#include "engine/RunSize.h"
#include "engine/Simulation.h"
#include "engine/TimeLoop.h"
#include "python/core/CoreError.h"
#include "python/core/LogCapture.h"

namespace {

// Builds a settings store in memory from the request alone, so nothing is read from the user's
// saved settings. Keys starting with "ThetaWeighting" keep their fractional value. Every other
// value is cut to a whole number, so 2.7 is stored as 2. A key absent from the request is absent
// from the store.
std::unique_ptr<wxConfigBase> SettingsStore(const RunRequest& request)
{
    auto store = std::make_unique<wxMemoryConfig>();
    for (const auto& [key, value] : request.settings) {
        // rfind from position 0 can only match at the start, so this is a prefix test:
        // "ThetaWeightingAdv" matches and "XThetaWeighting" does not.
        if (key.rfind("ThetaWeighting", 0) == 0)
            store->Write(wxString(key), value);
        else
            store->Write(wxString(key), static_cast<long>(value));
    }
    return store;
}

// The first list is taken by value and the second is appended after it, so the thrower's own
// messages come before the logged ones.
std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Validation, preparation and the checks before the first step; the failures of each phase as
// the model program words them.
void PrepareRun(ModelData& project, const RunRequest& request, ScriptObserver& observer, wxConfigBase& store)
{
    // Every validation message is gathered before throwing, in the model's order, so a script sees
    // all problems at once.
    const std::vector<wxString> problems = project.ValidationProblems(false, request.allowNegativeLoading);
    if (!problems.empty()) {
        std::vector<std::string> messages;
        for (const wxString& problem : problems)
            messages.push_back(problem.utf8_string());
        throw CoreError{"ValidationError", messages};
    }
    // Preparation runs only after validation has passed. The limits are the system's own, except
    // that dumpWanted is switched off. A failed readiness check reports through the observer,
    // whose collected messages become the RunError.
    PrepareModelData(project);
    RunLimits limits = SystemRunLimits();
    limits.dumpWanted = false;
    if (!ReadyToRun(project, observer, &store, limits))
        throw CoreError{"RunError", observer.Messages()};
}

// Calls `phase`, turning what the model program's worker catches into the same messages.
template <class Phase>
void Guarded(LogCapture& capture, Phase&& phase)
{
    // CoreError is caught first so its kind survives, and the messages logged during the phase are
    // appended after its own. std::bad_alloc must come before std::exception, its base class, or
    // it would be reported as unknown. Exceptions of no listed type pass through unchanged. For
    // every kind except CoreError, the logged messages are dropped.
    try {
        phase();
    } catch (const CoreError& e) {
        throw CoreError{e.kind, Joined(e.messages, capture.Messages())};
    } catch (const wxUnitsException& e) {
        throw CoreError{"UnitError", {wxString::Format("A unit conversion error occurred while converting %s to %s.",
                                                       e.From, e.To).utf8_string()}};
    } catch (const std::bad_alloc&) {
        throw CoreError{"RunError", {"The run ran out of memory."}};
    } catch (const std::exception&) {
        throw CoreError{"RunError", {"An unknown exception occurred."}};
    }
}

// The series of the run as rows of the results file: the initial row first.
py::array_t<double> SeriesArray(const NodeSeries& series, const NodeRow& initial, size_t nodes)
{
    // The array has one row per recorded step plus the initial row, and one column per node. It is
    // filled row by row through a single advancing pointer. A row shorter than `nodes` is padded
    // with NaN and a longer one is cut: with 4 nodes, [1, 2, 3] becomes [1, 2, 3, NaN].
    py::array_t<double> array({static_cast<py::ssize_t>(series.size() + 1), static_cast<py::ssize_t>(nodes)});
    double* out = array.mutable_data();
    auto put = [&](const NodeRow& row) {
        const size_t n = std::min(nodes, row.size());
        std::copy(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(n), out);
        std::fill(out + n, out + nodes, std::numeric_limits<double>::quiet_NaN());
        out += nodes;
    };
    put(initial);
    for (const NodeRow& row : series)
        put(row);
    return array;
}

// Every node holds `rest` except the first, which holds `first`: Row(5, 1, 3) gives [5, 1, 1].
// `nodes` must be at least 1.
NodeRow Row(double first, double rest, size_t nodes)
{
    NodeRow row(nodes, rest);
    row[0] = first;
    return row;
}

// Uses the same row layout and NaN padding as SeriesArray, but prepends no initial row; the rows
// are taken exactly as read.
py::array_t<double> FileSeriesArray(const NodeSeries& series, size_t nodes)
{
    py::array_t<double> array({static_cast<py::ssize_t>(series.size()), static_cast<py::ssize_t>(nodes)});
    double* out = array.mutable_data();
    for (const NodeRow& row : series) {
        const size_t n = std::min(nodes, row.size());
        std::copy(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(n), out);
        std::fill(out + n, out + nodes, std::numeric_limits<double>::quiet_NaN());
        out += nodes;
    }
    return array;
}

// Wraps the vector's memory without copying it. `owner` becomes the array's base, so the Python
// object holding the simulation stays alive as long as the view does. The writeable flag is
// cleared, but the values still change whenever the engine writes the vector.
py::array ReadOnlyView(const std::vector<double>& values, py::handle owner)
{
    py::array view(py::dtype::of<double>(), {static_cast<py::ssize_t>(values.size())}, {}, values.data(), owner);
    view.attr("flags").attr("writeable") = false;
    return view;
}

}  // namespace

py::array_t<double> CoreResults::Times() const
{
    // The leading 0.0 matches the initial row that SeriesArray prepends: recorded times [1, 2]
    // give [0, 1, 2], one per row. The array is built from a pointer with no base, so pybind11
    // copies the local vector.
    std::vector<double> times(1, 0.0);
    times.insert(times.end(), project_->Results.Times.begin(), project_->Results.Times.end());
    return py::array_t<double>(static_cast<py::ssize_t>(times.size()), times.data());
}

std::vector<std::string> CoreResults::Constituents() const
{
    std::vector<std::string> names;
    for (const auto& c : project_->Constituents)
        names.push_back(c->ConstituentName.utf8_string());
    return names;
}

namespace {

size_t NodesOf(const ModelData& project)
{
    // A node sits at each segment end, so 10 segments give 11 nodes.
    return static_cast<size_t>(project.NumberOfSegments) + 1;
}

}  // namespace

py::array_t<double> CoreResults::Water(size_t k) const
{
    // at() throws std::out_of_range for a bad k, which the module turns into IndexError. The
    // initial row holds the upstream concentration at time zero at node 0 and the initial water
    // concentration at every other node.
    const Constituent& c = *project_->Constituents.at(k);
    const size_t nodes = NodesOf(*project_);
    return SeriesArray(c.WaterSeries, Row(c.UpstreamConcentrationAtTimeZero, c.InitialConcentrationInWater, nodes),
                       nodes);
}

py::array_t<double> CoreResults::Bed(size_t k) const
{
    const Constituent& c = *project_->Constituents.at(k);
    const size_t nodes = NodesOf(*project_);
    // The initial row repeats the initial sediment concentration at every node; there is no
    // separate upstream value.
    return SeriesArray(c.SedimentSeries, NodeRow(nodes, c.InitialConcentrationInSediment), nodes);
}

py::array_t<double> CoreResults::SuspendedSolids() const
{
    const ModelData& p = *project_;
    const size_t nodes = NodesOf(p);
    return SeriesArray(p.SuspendedSolidsSeries, Row(p.UpstreamSolidsAtTimeZero, p.SuspendedSolidsConcentration, nodes),
                       nodes);
}

py::array_t<double> CoreResults::BedSolids() const
{
    const ModelData& p = *project_;
    const size_t nodes = NodesOf(p);
    // The initial bed solids are the solid fraction times the dry density, at every node: porosity
    // 0.4 and density 2.65 give 0.6 × 2.65 = 1.59.
    return SeriesArray(p.BedSolidsSeries, NodeRow(nodes, (1.0 - p.SedimentPorosity) * p.DrySedimentDensity), nodes);
}

size_t CoreResults::NodeCount() const
{
    return NodesOf(*project_);
}

double CoreResults::SegmentLength() const
{
    return project_->SegmentLength;
}

CoreBalance CoreResults::Balance() const
{
    // balance_ is null when the run was made with keepBalance false.
    if (!balance_)
        throw CoreError{"RivoError", {"The run did not keep its mass balance."}};
    // wxFileName::GetName drops the folder and the extension, leaving the results file's bare
    // name.
    return CoreBalance(balance_, wxFileName(project_->ResultsPath).GetName().utf8_string());
}

void CoreResults::Write(const std::string& path) const
{
    // The interpreter lock is released for the file write. The capture collects what WriteResults
    // logs on this thread.
    py::gil_scoped_release unlocked;
    LogCapture capture;
    ModelData& project = *project_;
    // WriteResults writes to the project's own ResultsPath, so the new path is swapped in for the
    // call and the old one put back. Balance therefore keeps naming the budget after the original
    // file.
    const wxString previous = project.ResultsPath;
    project.ResultsPath = wxString::FromUTF8(path);
    const bool written = project.WriteResults();
    project.ResultsPath = previous;
    // The logged messages are used when there are any; the generic sentence appears only when
    // nothing was logged.
    if (!written)
        throw CoreError{"RivoError", capture.Messages().empty()
                                         ? std::vector<std::string>{"The results file could not be written."}
                                         : capture.Messages()};
}

CoreResults RunProject(const CoreProject& source, const RunRequest& request, py::object progress)
{
    // The run works on a deep copy of the inputs, so the script's project is never changed and the
    // results own the prepared copy.
    std::shared_ptr<ModelData> project = CopyInputs(source.Data());
    auto observer = std::make_unique<ScriptObserver>(std::move(progress));
    // With keepBalance false no budget is allocated, and TimeLoop receives a null pointer.
    auto balance = request.keepBalance ? std::make_shared<MassBalance>() : nullptr;
    bool completed = false;
    double engineSeconds = 0.0;
    {
        // The lock stays released for the whole engine run; the observer retakes it briefly for
        // signals and the callback. The measured time covers building the store, validation,
        // preparation and the loop.
        py::gil_scoped_release unlocked;
        const auto start = std::chrono::steady_clock::now();
        LogCapture capture;
        Guarded(capture, [&] {
            const auto store = SettingsStore(request);
            PrepareRun(*project, request, *observer, *store);
            TimeLoop loop(*project, *observer, false, balance.get());
            loop.Start();
            while (!loop.Finished()) {
                if (!loop.Step())
                    throw CoreError{"RunError", observer->Messages()};
                // A stop caused by a signal, a callback error or a False answer returns from the
                // lambda early, which leaves completed false.
                if (observer->StopRequested())
                    return;
            }
            completed = true;
        });
        engineSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // A Python exception kept by the observer, such as KeyboardInterrupt or one raised in the
    // callback, is raised before the cancellation and so takes precedence over RunCancelled.
    observer->RaisePending();
    if (!completed)
        throw CoreError{"RunCancelled", {"The run was stopped by its progress callback."}};
    // The callback is called one last time with the final position, and anything it raises is
    // raised next. A False answer here no longer cancels, because completed is already true.
    observer->CheckNow(true);
    observer->RaisePending();
    return CoreResults(project, balance, engineSeconds);
}

// The simulation always keeps a balance and has no progress callback, so its observer only lets
// Python handle signals. Validation and preparation run here with the interpreter lock held. The
// loop is started so that the first Step can advance it.
CoreSimulation::CoreSimulation(const CoreProject& source, const RunRequest& request)
    : project_(CopyInputs(source.Data())),
      observer_(std::make_unique<ScriptObserver>(py::none())),
      balance_(std::make_shared<MassBalance>())
{
    LogCapture capture;
    Guarded(capture, [&] {
        store_ = SettingsStore(request);
        PrepareRun(*project_, request, *observer_, *store_);
        loop_ = std::make_unique<TimeLoop>(*project_, *observer_, false, balance_.get());
        loop_->Start();
    });
}

// Members are destroyed in reverse order of declaration, so loop_ goes first, before the project,
// observer and balance it holds references to.
CoreSimulation::~CoreSimulation() = default;

bool CoreSimulation::Step()
{
    // Once the end is reached, further calls return false without touching the engine.
    if (loop_->Finished())
        return false;
    bool stepped = false;
    {
        py::gil_scoped_release unlocked;
        LogCapture capture;
        // stepped is set only when Step returns normally; a thrown error is converted by Guarded
        // instead.
        Guarded(capture, [&] { stepped = loop_->Step(); });
    }
    // The observer's messages are never cleared, so a RunError also repeats messages from earlier
    // steps.
    if (!stepped)
        throw CoreError{"RunError", observer_->Messages()};
    return true;
}

double CoreSimulation::TimeDays() const
{
    return loop_->TimeDays();
}

py::array CoreSimulation::Water(size_t k, py::handle owner) const
{
    // at() checks k. The returned array shares memory with the running project.
    return ReadOnlyView(project_->Constituents.at(k)->WaterConcentration, owner);
}

py::array CoreSimulation::Bed(size_t k, py::handle owner) const
{
    return ReadOnlyView(project_->Constituents.at(k)->BedConcentration, owner);
}

py::array CoreSimulation::SuspendedSolids(py::handle owner) const
{
    return ReadOnlyView(project_->WaterSolids, owner);
}

py::array CoreSimulation::BedSolids(py::handle owner) const
{
    return ReadOnlyView(project_->BedSolids, owner);
}

void CoreSimulation::SetLoading(size_t k, py::handle points)
{
    // A temporary, writable CoreProject around the same shared pointer sends the points through
    // the same path as Project.set. Because the pointer is shared, the running project itself is
    // changed. No unit argument is passed.
    CoreProject(project_).Set(Scope::Constituent, k, "ConstituentFlux", points, py::none());
}

// Only the budget is copied. The project pointer is shared, so series read from these results
// later also show later steps. Engine time is reported as zero.
CoreResults CoreSimulation::Results() const
{
    // A snapshot: the budget so far, unchanged by later steps.
    return CoreResults(project_, std::make_shared<const MassBalance>(*balance_));
}

// The local project serves only as the reader's target; all of its contents are copied into Python
// arrays before it is destroyed.
py::dict ReadResultsArrays(const std::string& path)
{
    ModelData data(kEditorDataVersion, UnitConverter(wxString()));
    bool read = false;
    std::vector<std::string> messages;
    {
        // The lock is released only for the file read. The block ends before any Python object is
        // created, because those need the lock.
        py::gil_scoped_release unlocked;
        LogCapture capture;
        read = data.ReadResults(wxString::FromUTF8(path), wxString(), nullptr);
        messages = capture.Messages();
    }
    // Logged messages are used when there are any; the default sentence, which names the path,
    // appears only when nothing was logged.
    if (!read) {
        if (messages.empty())
            messages.push_back("The results file " + path + " cannot be opened.");
        throw CoreError{"ProjectFileError", messages};
    }
    const ModelResults& r = data.Results;
    // The node count comes from the file itself, not from segments + 1.
    const size_t nodes = static_cast<size_t>(r.NodeCount);
    py::dict arrays;
    // Unlike Results.times, no leading 0.0 is added here, and the series get no initial row.
    arrays["times"] = py::array_t<double>(static_cast<py::ssize_t>(r.Times.size()), r.Times.data());
    py::list names, water, bed;
    for (const auto& c : r.ConstituentResults) {
        names.append(c->ConstituentName.utf8_string());
        water.append(FileSeriesArray(c->WaterSeries, nodes));
        bed.append(FileSeriesArray(c->SedimentSeries, nodes));
    }
    arrays["constituents"] = names;
    arrays["water"] = water;
    arrays["bed"] = bed;
    arrays["suspended_solids"] = FileSeriesArray(r.SuspendedSolids, nodes);
    arrays["bed_solids"] = FileSeriesArray(r.SolidsInBed, nodes);
    arrays["segment_length"] = r.SegmentLength;
    return arrays;
}
