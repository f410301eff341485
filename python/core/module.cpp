// rivo._core: the compiled heart of the rivo package, over the data and engine libraries. The
// Python files of the package give it its public shape; see rivo/__init__.py.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <wx/config.h>

#include "data/UnitsException.h"
#include "engine/BalanceFile.h"
#include "python/core/CoreError.h"
#include "python/core/CoreProject.h"
#include "python/core/CoreRun.h"
#include "python/core/LogCapture.h"
#include "results/core/DisplayedValues.h"

namespace py = pybind11;

namespace {

// CoreError becomes the exception class of rivo.errors that it names, or a built-in one.
void Translate(std::exception_ptr thrown)
{
    // Rethrows the pending exception so it can be dispatched by type. A CoreError is passed, with
    // its kind and messages, to rivo.errors._from_core, and the instance it returns is set as the
    // Python error. std::out_of_range, thrown for instance by at() with a bad constituent index,
    // becomes IndexError. Any other exception leaves this function, and pybind11 then tries its
    // next translator.
    try {
        // A null pointer leaves nothing to translate.
        if (thrown)
            std::rethrow_exception(thrown);
    } catch (const CoreError& e) {
        const py::object raise = py::module_::import("rivo.errors").attr("_from_core");
        const py::object error = raise(e.kind, e.messages);
        // The error is set with the instance's own type, which keeps whatever subclass _from_core
        // chose.
        PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(error.ptr())), error.ptr());
    } catch (const std::out_of_range&) {
        PyErr_SetString(PyExc_IndexError, "no entry at that index");
    }
}

double ConvertWithTable(double value, const std::string& from, const std::string& to)
{
    // A fresh project is made only for its converter, which holds the copy of the table read by
    // load_conversion_table. A unit error is worded the same way as in a run.
    std::unique_ptr<ModelData> holder = NewModelData();
    try {
        return holder->Converter.Convert(value, wxString::FromUTF8(from), wxString::FromUTF8(to));
    } catch (const wxUnitsException& e) {
        throw CoreError{"UnitError", {wxString::Format("A unit conversion error occurred while converting %s to %s.",
                                                       e.From, e.To).utf8_string()}};
    }
}

// The distance of each node from the point of entry, as the results windows show it.
py::array_t<double> NodeDistances(size_t nodes, double segmentLength)
{
    py::array_t<double> distances(static_cast<py::ssize_t>(nodes));
    double* out = distances.mutable_data();
    // NodeDistance gives one distance per node from its index and the segment length, so the axis
    // matches the results windows.
    for (size_t node = 0; node < nodes; ++node)
        out[node] = NodeDistance(node, segmentLength);
    return distances;
}

// The keys present in the current user's "Rivo" settings store.
std::map<std::string, double> UserSettings(const std::vector<std::string>& keys)
{
    // Only the requested keys are read from the saved store, and any key the store lacks is left
    // out of the map. The map has the type of RunRequest.settings, so it can be passed to run
    // unchanged.
    wxConfig store("Rivo", "");
    std::map<std::string, double> values;
    for (const std::string& key : keys) {
        double value = 0.0;
        if (store.Read(wxString(key), &value))
            values[key] = value;
    }
    return values;
}

// keepBalance defaults to true; Simulation uses this two-argument form, though CoreSimulation
// keeps a budget either way.
RunRequest Request(const std::map<std::string, double>& settings, bool allowNegativeLoading,
                   bool keepBalance = true)
{
    return RunRequest{settings, allowNegativeLoading, keepBalance};
}

}  // namespace

PYBIND11_MODULE(_core, m)
{
    m.doc() = "Compiled core of the rivo package (use the rivo package, not this module).";
    // Log routing is installed before anything is bound, so even the first load logs into a
    // capture. The translator then covers every bound function.
    InstallLogRouting();
    py::register_exception_translator(Translate);

    py::enum_<Scope>(m, "Scope")
        .value("PROJECT", Scope::Project)
        .value("CONSTITUENT", Scope::Constituent)
        .value("LOCATION", Scope::Location);

    m.def("load_conversion_table", &LoadConversionTable, py::arg("path"));

    // load and save release the interpreter lock for their file work through call_guard. run
    // releases it inside RunProject instead, because it must retake it to call the progress
    // callback.
    py::class_<CoreProject>(m, "Project")
        .def_static("new", &CoreProject::New)
        .def_static("load", &CoreProject::Load, py::arg("path"), py::call_guard<py::gil_scoped_release>())
        .def("save", &CoreProject::Save, py::arg("path"), py::call_guard<py::gil_scoped_release>())
        .def("copy", &CoreProject::Copy)
        .def("get", &CoreProject::Get)
        .def("set", &CoreProject::Set)
        .def("names", &CoreProject::Names)
        .def("accepted_units", &CoreProject::AcceptedUnits)
        .def("constituent_names", &CoreProject::ConstituentNames)
        .def("location_names", &CoreProject::LocationNames)
        .def("add_constituent", &CoreProject::AddConstituent)
        .def("add_location", &CoreProject::AddLocation)
        .def("remove", &CoreProject::Remove)
        .def("problems", &CoreProject::Problems, py::arg("allow_negative_loading"))
        .def_property_readonly("read_only", &CoreProject::ReadOnly)
        .def("run", [](const CoreProject& project, const std::map<std::string, double>& settings,
                       bool allowNegativeLoading, py::object progress, bool keepBalance) {
            // The lambda's parameters carry no py::arg names, so they can only be passed by
            // position: settings, allow_negative_loading, progress, keep_balance.
            return RunProject(project, Request(settings, allowNegativeLoading, keepBalance), std::move(progress));
        });

    // Each array method builds a fresh array on every call. used returns a read-only project over
    // the same prepared data.
    py::class_<CoreResults>(m, "Results")
        .def("times", &CoreResults::Times)
        .def("constituents", &CoreResults::Constituents)
        .def("water", &CoreResults::Water)
        .def("bed", &CoreResults::Bed)
        .def("suspended_solids", &CoreResults::SuspendedSolids)
        .def("bed_solids", &CoreResults::BedSolids)
        .def_property_readonly("segment_length", &CoreResults::SegmentLength)
        .def_property_readonly("node_count", &CoreResults::NodeCount)
        .def("write", &CoreResults::Write)
        .def("used", &CoreResults::Used)
        .def_property_readonly("engine_seconds", &CoreResults::EngineSeconds)
        .def("balance", &CoreResults::Balance);

    py::class_<CoreBalance>(m, "Balance")
        .def("rows", &CoreBalance::Rows)
        .def("intervals", &CoreBalance::Intervals)
        .def("csv", &CoreBalance::Csv)
        .def("intervals_csv", &CoreBalance::IntervalsCsv);

    // The array methods take self as a Python object so that it can become the base of each view,
    // which keeps the simulation alive while a view exists.
    py::class_<CoreSimulation>(m, "Simulation")
        .def(py::init([](const CoreProject& project, const std::map<std::string, double>& settings,
                         bool allowNegativeLoading) {
            return std::make_unique<CoreSimulation>(project, Request(settings, allowNegativeLoading));
        }))
        .def("step", &CoreSimulation::Step)
        .def_property_readonly("time", &CoreSimulation::TimeDays)
        .def_property_readonly("total_time", &CoreSimulation::TotalTimeDays)
        .def("water", [](py::object self, size_t k) { return self.cast<CoreSimulation&>().Water(k, self); })
        .def("bed", [](py::object self, size_t k) { return self.cast<CoreSimulation&>().Bed(k, self); })
        .def("suspended_solids", [](py::object self) { return self.cast<CoreSimulation&>().SuspendedSolids(self); })
        .def("bed_solids", [](py::object self) { return self.cast<CoreSimulation&>().BedSolids(self); })
        .def("set_loading", &CoreSimulation::SetLoading)
        .def("results", &CoreSimulation::Results);

    // convert needs load_conversion_table to have run first, since it uses the table each new
    // project copies. A failed conversion raises UnitError.
    m.def("convert", &ConvertWithTable, py::arg("value"), py::arg("from_unit"), py::arg("to_unit"));
    m.def("user_settings", &UserSettings, py::arg("keys"));
    m.def("read_results", &ReadResultsArrays, py::arg("path"));
    m.def("node_distances", &NodeDistances, py::arg("nodes"), py::arg("segment_length"));
    m.def("read_balance", &ReadBalanceRows, py::arg("path"));
    // The budget's closure tolerance is exported as a plain module attribute.
    m.attr("balance_closure_tolerance") = kBalanceClosureTolerance;
}
