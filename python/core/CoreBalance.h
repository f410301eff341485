#pragma once

#include <memory>
#include <string>
#include <pybind11/pybind11.h>

class MassBalance;

namespace py = pybind11;

// A run's mass budget as Python sees it: rows and interval closures as tuples, and the balance
// files' text exactly as the model program writes it.
class CoreBalance {
public:
    CoreBalance(std::shared_ptr<const MassBalance> balance, std::string projectName)
        : balance_(std::move(balance)), projectName_(std::move(projectName)) {}

    // (constituent, medium, term, kg) per line, in the balance file's order.
    py::list Rows() const;
    // (constituent, medium, start_days, end_days, in, out, storage_change, closure, relative).
    py::list Intervals() const;
    std::string Csv() const;
    std::string IntervalsCsv() const;

private:
    std::shared_ptr<const MassBalance> balance_;
    std::string projectName_;
};

// The rows of a balance file, (constituent, medium, term, kg) each; raises ProjectFileError.
py::list ReadBalanceRows(const std::string& path);
