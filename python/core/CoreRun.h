#pragma once

#include <map>
#include <memory>
#include <string>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include "python/core/CoreBalance.h"
#include "python/core/CoreProject.h"
#include "python/core/ScriptObserver.h"

class MassBalance;
class TimeLoop;
class wxConfigBase;

namespace py = pybind11;

// What a run from a script is given explicitly instead of reading it from the process: the
// numerical settings (settings-store keys such as "ThetaWeightingAdv"; a key not given takes the
// built-in default), whether negative constituent loadings pass validation, and whether the run
// keeps its mass budget (a tenth of a small run's time; many runs of a sweep have no use for it).
struct RunRequest {
    std::map<std::string, double> settings;
    bool allowNegativeLoading = false;
    bool keepBalance = true;
};

// The outcome of a completed run: the prepared project with its recorded rows and its mass budget
// (none when the run was asked not to keep it).
class CoreResults {
public:
    CoreResults(std::shared_ptr<ModelData> project, std::shared_ptr<const MassBalance> balance,
                double engineSeconds = 0.0)
        : project_(std::move(project)), balance_(std::move(balance)), engineSeconds_(engineSeconds) {}

    // The recorded series as arrays, rows as the results file has them, the initial row first.
    // Each is made when asked for: a script that needs one series pays for no other.
    py::array_t<double> Times() const;
    std::vector<std::string> Constituents() const;
    py::array_t<double> Water(size_t k) const;
    py::array_t<double> Bed(size_t k) const;
    py::array_t<double> SuspendedSolids() const;
    py::array_t<double> BedSolids() const;
    double SegmentLength() const;
    size_t NodeCount() const;
    void Write(const std::string& path) const;
    CoreProject Used() const { return CoreProject(project_, true); }
    // Time the engine itself took: validation, preparation and the time loop (for benchmarks).
    double EngineSeconds() const { return engineSeconds_; }
    // The budget under the name the model program gives it (the results file's name).
    CoreBalance Balance() const;

private:
    std::shared_ptr<ModelData> project_;
    std::shared_ptr<const MassBalance> balance_;
    double engineSeconds_;
};

// Runs a copy of `project` in the calling thread with the interpreter lock released.
CoreResults RunProject(const CoreProject& project, const RunRequest& request, py::object progress);

// A run driven step by step by the script.
class CoreSimulation {
public:
    CoreSimulation(const CoreProject& project, const RunRequest& request);
    ~CoreSimulation();

    // One step; false when the run had already reached its end. Raises when the step failed.
    bool Step();
    double TimeDays() const;
    double TotalTimeDays() const { return project_->TotalTime; }
    // The state after the last step, one value per segment, read-only views valid until the next step.
    py::array Water(size_t k, py::handle owner) const;
    py::array Bed(size_t k, py::handle owner) const;
    py::array SuspendedSolids(py::handle owner) const;
    py::array BedSolids(py::handle owner) const;
    // The loading points of constituent k, in its loading units.
    void SetLoading(size_t k, py::handle points);
    CoreResults Results() const;

private:
    std::shared_ptr<ModelData> project_;
    std::unique_ptr<ScriptObserver> observer_;
    std::unique_ptr<wxConfigBase> store_;
    std::shared_ptr<MassBalance> balance_;
    std::unique_ptr<TimeLoop> loop_;
};

// Reads a results file into the same arrays as CoreResults::Arrays.
py::dict ReadResultsArrays(const std::string& path);
