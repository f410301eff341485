// The real rivomdl given projects that used to crash it, lose results or exhaust memory: each run
// ends at once as a failed run whose error file says why.

#include <algorithm>
#include <gtest/gtest.h>

#include "data/ReservedNames.h"
#include "tests/model/ModelProgram.h"
#include "tests/model/ProjectText.h"
#include "tests/support/Files.h"

namespace {

// One project the model must refuse, with the fragments its error file has to contain.
struct Refusal {
    const char* label;
    std::string project;
    std::vector<std::string> says;  // parts of the error file's messages
};

// True when any message contains `part` as a substring.
bool Mentions(const std::vector<std::string>& messages, const std::string& part)
{
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& message) { return message.find(part) != std::string::npos; });
}

// Nests depth − 1 empty `<x>` elements inside the root, so depth 3 gives
// "<Rivo><x><x></x></x></Rivo>\n".
std::string NestedProject(int depth)
{
    std::string text = "<Rivo>";
    for (int level = 1; level < depth; ++level)
        text += "<x>";
    for (int level = 1; level < depth; ++level)
        text += "</x>";
    return text + "</Rivo>\n";
}

std::vector<Refusal> Refusals()
{
    // Apart from the deep nesting case, every case is small.st1 with one element replaced. "&#10;"
    // is the XML reference for a line feed, so the parsed name holds a real line break. 2147483647
    // is the largest 32-bit int, and the expected message caps the count one below it.
    const std::string small = Fixture("small.st1");
    return {
        {"nested_37421_deep", NestedProject(37421), {"An error occurred while loading the data file."}},
        {"constituent_named_like_the_bed_solids", WithElement(small, "ConstituentName", "SOLIDS IN BED"),
         {ReservedConstituentNameMessage("SOLIDS IN BED").utf8_string()}},
        {"constituent_name_with_a_line_break", WithElement(small, "ConstituentName", "Tracer&#10;Two"),
         {"contains a line break"}},
        {"a_billion_segments", WithElement(small, "NumberOfSegments", "1000000000"),
         {"The run needs about", "1000000000 segments, 1 constituents, a total time of 2 days in steps of 0.25 days"}},
        {"the_most_segments_an_integer_holds", WithElement(small, "NumberOfSegments", "2147483647"),
         {"2147483647 segments are more than a run can hold (at most 2147483646)."}},
        {"total_time_of_1e308_days", WithElement(small, "TotalTime", "1e308"),
         {"A total time of 1E+308 days"}},
    };
}

class RefusedRun : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedRun, FailsWithItsReasonAndWritesNoResults)
{
    const Refusal& c = GetParam();
    // A fresh ModelProgram per case keeps each project and its error file apart.
    ModelProgram program(Face::Batch);
    const std::string project = program.AddProject("refused.st1", c.project);

    const ProcessResult result = program.Run({project});

    // Every refusal must end as a failed run rather than a crash. The messages are read from the
    // project's error file, and no refused.ac2 results file may appear.
    EXPECT_EQ(result.exitCode, kExitFailed) << result.err;
    const std::vector<std::string> messages = program.ErrorMessages(ErrorFileFor(project));
    for (const std::string& part : c.says)
        EXPECT_TRUE(Mentions(messages, part)) << part << "\nin: " << ReadTextFile(ErrorFileFor(project));
    EXPECT_FALSE(FileExists(program.Path("refused.ac2")));
}

// Each case is named by its label.
INSTANTIATE_TEST_SUITE_P(Projects, RefusedRun, ::testing::ValuesIn(Refusals()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
