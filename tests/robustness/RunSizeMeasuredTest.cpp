// The size check against the real rivomdl: for runs whose arrays, spooled rows, results text
// or matrix text dominate, the estimate of what a run adds to the program, on top of the peak of a
// run too small to add anything, stays within a fifth of the peak resident size measured.

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <wx/log.h>

#include "data/ModelData.h"
#include "engine/NumericalSettings.h"
#include "engine/RunSize.h"
#include "engine/Simulation.h"
#include "tests/model/ModelProgram.h"
#include "tests/model/ProjectText.h"
#include "tests/support/Files.h"

namespace {

struct MeasuredCase {
    const char* label;
    int segments;
    int constituents;
    double totalDays;
    double stepDays;
    double printDays;
    bool adaptiveBed;
    bool matrixDump;
};

const MeasuredCase kCases[] = {
    {"arrays_of_400000_segments", 400000, 1, 0.5, 0.25, 1, false, false},
    {"arrays_of_three_constituents_adaptive_bed", 120000, 3, 0.5, 0.25, 1, true, false},
    // rivomdl holds no rows: what grows with them is the spool, a buffer per block.
    {"spooled_rows_of_600_steps", 100, 30, 150, 0.25, 0.25, false, false},
    {"spooled_rows_printed_every_fourth_step", 100, 30, 600, 0.25, 1, false, false},
    {"results_text_of_a_long_row", 1000000, 1, 0.25, 0.25, 1, false, false},
    {"matrix_text_of_5000_segments", 5000, 1, 0.5, 0.25, 1, false, true},
};

// The fixture's constituent copied until there are `count`, each with a name of its own.
std::string WithConstituents(const std::string& project, int count)
{
    const std::string open = "<Constituent>", close = "</Constituent>";
    const size_t begin = project.find(open);
    const size_t end = project.find(close, begin) + close.size();
    const std::string block = project.substr(begin, end - begin);
    std::string copies;
    for (int k = 1; k < count; ++k)
        copies += Replaced(Replaced(block, "<ConstituentName>Tracer<", "<ConstituentName>Tracer " + std::to_string(k) + "<"),
                           "<ConstituentID>T-1<", "<ConstituentID>T-" + std::to_string(k + 1) + "<");
    return project.substr(0, end) + copies + project.substr(end);
}

std::string ProjectOf(const MeasuredCase& c)
{
    std::string text = WithConstituents(Fixture("small.st1"), c.constituents);
    text = WithElement(text, "NumberOfSegments", std::to_string(c.segments));
    text = WithElement(text, "TotalTime", std::to_string(c.totalDays));
    text = WithElement(text, "TimeStep", std::to_string(c.stepDays));
    text = WithElement(text, "PrintInterval", std::to_string(c.printDays));
    text = WithElement(text, "AutoPrint", c.printDays == c.stepDays ? "1" : "0");
    return WithElement(text, "AdaptiveSed", c.adaptiveBed ? "1" : "0");
}

// What the estimate says the run adds, for the project as rivomdl reads and prepares it.
double EstimatedBytes(const std::string& path, bool matrixDump)
{
    wxLogNull quiet;
    ModelData project;
    EXPECT_TRUE(project.ReadProjectFile(wxString::FromUTF8(path), false));
    PrepareModelData(project);
    ResolveNumericalSettings(project, nullptr);
    return EstimateRunSize(project, matrixDump, true).memoryBytes;  // rivomdl spools its rows
}

// The peak resident size of a completed batch run, in bytes.
double MeasuredPeakBytes(const ModelProgram& program, const std::string& project, bool matrixDump)
{
    ProcessOptions options = program.Options();
    options.setEnv.emplace_back("RIVO_MATRIX_DUMP", matrixDump ? "1" : "0");
    ChildProcess child({program.ProgramPath(), project}, options);
    EXPECT_EQ(child.Wait(240), kExitCompleted) << child.Stderr();
    return child.PeakResidentKiB() * 1024.0;
}

class MeasuredRunSize : public ::testing::TestWithParam<MeasuredCase> {};

TEST_P(MeasuredRunSize, EstimateIsWithinAFifthOfThePeak)
{
    const MeasuredCase& c = GetParam();
    ModelProgram program(Face::Batch);
    const double base = MeasuredPeakBytes(program, program.AddFixture("small.st1"), c.matrixDump);
    const std::string project = program.AddProject("sized.st1", ProjectOf(c));

    const double estimate = base + EstimatedBytes(project, c.matrixDump);
    const double peak = MeasuredPeakBytes(program, project, c.matrixDump);

    RecordProperty("estimate_mib", std::to_string(estimate / 1048576));
    RecordProperty("peak_mib", std::to_string(peak / 1048576));
    // The run itself must dominate, or any estimate would pass.
    EXPECT_GT(peak, 2 * base) << "peak " << peak / 1048576 << " MiB, base " << base / 1048576 << " MiB";
    EXPECT_LE(std::fabs(estimate - peak), 0.2 * peak)
        << "estimate " << estimate / 1048576 << " MiB, peak " << peak / 1048576 << " MiB";
}

INSTANTIATE_TEST_SUITE_P(Runs, MeasuredRunSize, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
