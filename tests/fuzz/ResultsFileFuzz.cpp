// A results file read as the editor reads it; what is read must hold together for the tables
// and plots that index it.

#include <string>

#include "data/ModelData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Only the row lengths' lower bound is checked, each row must hold at least NodeCount values so
// that tables and plots reading nodes 0 to NodeCount-1 stay inside it, and longer rows pass.
void CheckShape(const ModelResults& results)
{
    const size_t nodes = static_cast<size_t>(results.NodeCount);
    Require(results.NodeCount >= 1, "a node count below 1 was accepted");
    for (const auto& constituent : results.ConstituentResults) {
        Require(constituent->WaterSeries.size() == constituent->SedimentSeries.size(), "series differ in rows");
        for (const NodeRow& row : constituent->WaterSeries)
            Require(row.size() >= nodes, "a water row is shorter than the node count");
        for (const NodeRow& row : constituent->SedimentSeries)
            Require(row.size() >= nodes, "a bed row is shorter than the node count");
    }
    // The braced list of two pointers lets one loop apply the same row check to both solids
    // series.
    for (const NodeSeries* series : {&results.SuspendedSolids, &results.SolidsInBed}) {
        for (const NodeRow& row : *series)
            Require(row.size() >= nodes, "a solids row is shorter than the node count");
    }
    // Times is matched only against the first constituent's water rows; with no constituents it is
    // not checked, and with 3 times that block needs exactly 3 rows.
    if (!results.ConstituentResults.empty())
        Require(results.Times.size() == results.ConstituentResults.front()->WaterSeries.size(),
                "times and rows of the first block differ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzing();
    WriteInput("results.ac2", data, size);
    ModelData project;
    // Only a read that reports success is checked; an input the reader rejects ends the run with
    // 0.
    if (project.ReadResults(ScratchPath("results.st1"), ScratchPath(""), nullptr))
        CheckShape(project.Results);
    return 0;
}
