#pragma once

#include <memory>
#include <string>
#include <vector>
#include <pybind11/pybind11.h>

#include "data/ModelData.h"
#include "python/core/Fields.h"

namespace py = pybind11;

// Reads the installation's conversion table once; every project made afterwards gets a copy,
// whatever folder is current. Throws CoreError when the table could not be read.
void LoadConversionTable(const std::string& path);
std::unique_ptr<ModelData> NewModelData();

// A project held by the package: the project of a script, or, read-only, the prepared project
// of a finished run (its inputs in model units).
class CoreProject {
public:
    explicit CoreProject(std::shared_ptr<ModelData> data, bool readOnly = false)
        : data_(std::move(data)), readOnly_(readOnly) {}

    static CoreProject New();
    static CoreProject Load(const std::string& path);
    void Save(const std::string& path) const;
    CoreProject Copy() const;

    py::object Get(Scope scope, size_t index, const std::string& name) const;
    void Set(Scope scope, size_t index, const std::string& name, py::handle value, py::handle unit);
    std::vector<std::string> Names(Scope scope) const;
    std::vector<std::string> AcceptedUnits(Scope scope, const std::string& name) const;

    std::vector<std::string> ConstituentNames() const;
    std::vector<std::string> LocationNames() const;
    void AddConstituent(const std::string& name);
    void AddLocation(const std::string& name);
    void Remove(Scope scope, size_t index);

    // The model program's validation messages; empty when the project may run.
    std::vector<std::string> Problems(bool allowNegativeLoading) const;

    ModelData& Data() { return *data_; }
    const ModelData& Data() const { return *data_; }
    bool ReadOnly() const { return readOnly_; }

private:
    void CheckWritable() const;

    std::shared_ptr<ModelData> data_;
    bool readOnly_;
};

// A deep copy of the project's inputs (every member of VisitProjectMembers and its lists).
std::unique_ptr<ModelData> CopyInputs(const ModelData& source);
