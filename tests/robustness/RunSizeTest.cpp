// What a prepared run needs against what the machine offers.

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>
#include <wx/log.h>

#include "data/ModelData.h"
#include "engine/PrintSchedule.h"
#include "engine/RunObserver.h"
#include "engine/RunSize.h"

namespace {

// Bytes in one GB as the refusal messages count them: 21 * kGB is reported as 21.0 GB and 0.5 *
// kGB as 512.0 MB.
constexpr double kGB = 1024.0 * 1024 * 1024;
// Given as the free disk in most cases. Only the case with 0.5 * kGB is refused for disk space,
// and its message names the 512.0 MB.
constexpr double kUnknown = std::numeric_limits<double>::infinity();

// Observer that keeps each message as one UTF-8 line and never asks to stop. Progress is dropped,
// so lines holds only what CheckRunFits reports.
class Messages : public RunObserver {
public:
    void NotifyProgress(int, const wxString&, int) override {}
    void NotifyMessage(const wxString& text) override { lines.push_back(text.utf8_string()); }
    bool StopRequested() override { return false; }
    std::vector<std::string> lines;
};

// A prepared project: times in days, segments counted, settings resolved.
std::unique_ptr<ModelData> Prepared(int segments, int constituents, double totalDays, double stepDays)
{
    // Silences wx logging for the life of this function, so whatever building the ModelData logs
    // stays out of the test output.
    wxLogNull noConversionTable;
    auto project = std::make_unique<ModelData>();
    // The segment length given: the count is the prepared one.
    project->EnterNumberOfSegments = false;
    project->NumberOfSegments = segments;
    project->SegmentLength = 10;
    project->TotalTime = totalDays;
    project->TimeStep = project->BaseTimeStep = stepDays;
    project->AutoPrint = true;
    // A fixed step, so a case that sets AdaptiveSed to 1 through adjust changes only that.
    project->AdaptiveSed = 0;
    for (int k = 0; k < constituents; ++k)
        project->Constituents.push_back(std::make_unique<Constituent>());
    return project;
}

// One row of the parameterised check. It holds the project to prepare, a hook run on it
// afterwards, the machine's limits, and the fragments that the single refusal message must
// contain.
struct SizeCase {
    const char* label;
    int segments;
    int constituents;
    double totalDays;
    double stepDays;
    std::function<void(ModelData&)> adjust;
    RunLimits limits;
    std::vector<std::string> refusal;  // parts of the message; empty when the run fits
};

// Hook for the cases that keep the prepared project as it is.
const auto kAsIs = [](ModelData&) {};

// The two 100000-segment cases differ only in the third limit value. With true, the matrix text
// counts and 18.7 GB are needed against 16 GB. With false the run fits.
const SizeCase kCases[] = {
    {"small_run_fits", 100, 2, 10, 1, kAsIs, {1 * kGB, 1 * kGB, true}, {}},
    {"hundred_million_segments", 100000000, 1, 10, 1, kAsIs, {21 * kGB, kUnknown, false},
     {"The run needs about 65.8 GB of memory, but 21.0 GB are available", "100000000 segments",
      "1 constituents", "10 recorded rows"}},
    {"rows_of_every_step", 1000, 1, 1e8, 1, kAsIs, {21 * kGB, kUnknown, false},
     {"needs about 2.9 TB", "1E+08 recorded rows"}},
    {"adaptive_step_records_a_thousand_rows", 1000, 1, 1e8, 1,
     [](ModelData& p) {
         // With the adaptive step, rows follow the print interval: 1e8 days / 1e5 = 1000 rows,
         // which fit where the fixed-step case's 1e8 rows did not.
         p.AdaptiveSed = 1;
         p.PrintInterval = 1e5f;
     },
     {21 * kGB, kUnknown, false}, {}},
    {"matrix_text_is_held_in_memory", 100000, 1, 10, 1, kAsIs, {16 * kGB, kUnknown, true},
     {"needs about 18.7 GB", "and the text of matrix.txt"}},
    {"without_the_matrix_it_fits", 100000, 1, 10, 1, kAsIs, {16 * kGB, kUnknown, false}, {}},
    {"matrix_beyond_the_free_disk", 20000, 1, 10, 1, kAsIs, {21 * kGB, 0.5 * kGB, true},
     {"matrix.txt for 20000 segments of 10 m needs at least 762.9 MB of disk space, but 512.0 MB are free",
      "RIVO_MATRIX_DUMP=0"}},
    {"time_of_1e308_days", 10, 1, 1e308, 1, kAsIs, {21 * kGB, kUnknown, false},
     {"A total time of 1E+308 days in steps of 1 days takes more steps (1E+308)"}},
    {"adaptive_first_step_is_a_tenth", 10, 1, 4e15, 1, [](ModelData& p) { p.AdaptiveSed = 1; },
     {21 * kGB, kUnknown, false}, {"A total time of 4E+15 days in steps of 0.1 days"}},
};

class RunSizeCheck : public ::testing::TestWithParam<SizeCase> {};

TEST_P(RunSizeCheck, RefusesWhatCannotFitAndNamesTheSizes)
{
    const SizeCase& c = GetParam();
    auto project = Prepared(c.segments, c.constituents, c.totalDays, c.stepDays);
    c.adjust(*project);
    Messages observer;
    // A run fits exactly when no refusal text is expected.
    EXPECT_EQ(CheckRunFits(*project, observer, c.limits), c.refusal.empty());
    // ASSERT rather than EXPECT because the loop below reads lines[0]. A refusal must come as one
    // message, and a fit as none.
    ASSERT_EQ(observer.lines.size(), c.refusal.empty() ? 0u : 1u);
    for (const std::string& part : c.refusal)
        EXPECT_NE(observer.lines[0].find(part), std::string::npos) << observer.lines[0];
}

// Each instance is named after its label, e.g.
// Runs/RunSizeCheck.RefusesWhatCannotFitAndNamesTheSizes/small_run_fits.
INSTANTIATE_TEST_SUITE_P(Runs, RunSizeCheck, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(RunSizeEstimate, CountsStepsAndTheMatrixText)
{
    // 20 days in 2-day steps gives 20 / 2 = 10 steps. With AutoPrint left true by Prepared, every
    // step is a recorded row.
    auto project = Prepared(1000, 3, 20, 2);
    const RunSize size = EstimateRunSize(*project, true);
    EXPECT_EQ(size.steps, 10);
    EXPECT_EQ(size.recordedRows, 10);
    // 2 × 1000² = 2,000,000 bytes. The 20000-segment case above agrees: 2 × 20000² = 8e8 bytes,
    // reported as 762.9 MB.
    EXPECT_EQ(size.dumpBytes, 2.0 * 1000 * 1000);
    // The text is held beside the plain systems, which take the place of the factorised rows.
    EXPECT_GT(size.memoryBytes - EstimateRunSize(*project, false).memoryBytes, 0.9 * size.dumpBytes);
}

// The rows the print schedule records, step by step, against the estimate's count.
TEST(RunSizeEstimate, RecordedRowsAreThoseThePrintScheduleRecords)
{
    struct Interval {
        double totalDays, stepDays;
        float printDays;
    };
    // The last runs past the steps followed one by one.
    for (const Interval& c : {Interval{100, 1, 1}, Interval{100, 1, 4}, Interval{100, 0.25, 1}, Interval{10, 1, 2.5f},
                              Interval{7, 0.5, 100}, Interval{1000, 0.1f, 0.3f}, Interval{3e6, 0.25, 1.75f}}) {
        // AutoPrint off, so rows come from the print interval, the same one the schedule below is
        // built from.
        auto project = Prepared(100, 1, c.totalDays, c.stepDays);
        project->AutoPrint = false;
        project->PrintInterval = c.printDays;
        PrintSchedule schedule(false, 0, c.printDays, c.totalDays);
        double rows = 0;
        // Steps time as a fixed-step run would, adding stepDays to t until it reaches totalDays
        // and counting each step the schedule marks. For 100 days in 1-day steps, that is 100
        // calls to PrintAt.
        for (double t = 0; t < c.totalDays;) {
            t = t + c.stepDays;
            rows += schedule.PrintAt(t) ? 1 : 0;
        }
        // The estimate may miss by one row plus 1%. That is room for the rounding the summed t
        // gathers over long runs, such as the 1.2e7 steps of 3e6 days in 0.25-day steps.
        EXPECT_NEAR(EstimateRunSize(*project, false).recordedRows, rows, 1 + 0.01 * rows)
            << c.totalDays << " days in steps of " << c.stepDays << ", a row every " << c.printDays;
    }
}

TEST(RunSizeEstimate, CountsSegmentsBeyondTheProjectsInteger)
{
    auto project = Prepared(0, 1, 10, 1);
    project->EnterNumberOfSegments = true;
    project->SegmentLength = 1000.0 / 2147483647;
    project->ReachLength = 1000 + project->SegmentLength;
    // Reach over segment length: 1000 / (1000 / 2147483647) plus one more segment length gives
    // 2147483648. That is one past the largest int, so the count is compared as a double.
    EXPECT_EQ(PreparedSegmentCount(*project), 2147483648.0);
    EXPECT_EQ(GivenSegments(*project), "2147483647 segments");
    project->EnterNumberOfSegments = false;
    project->SegmentLength = 0.5;
    // 4294967296.25 / 0.5 = 8589934592.5, shown rounded up as 8589934593. With
    // EnterNumberOfSegments false, the segment length is appended to the text.
    project->ReachLength = 4294967296.25;
    EXPECT_EQ(GivenSegments(*project), "8589934593 segments of 0.5 m");
}

}  // namespace
