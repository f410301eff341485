// --help and --version count only as the sole argument; a failed write is not an answer.
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <vector>

#include "data/InfoOptions.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// The expected version answer is formed from the first two fields, "rivomdl", then " (Rivo) ",
// then "9.8".
const ProgramInfo kInfo{"rivomdl", "9.8", "Usage: rivomdl PROJECT\n"};

// A Status of nullopt means the arguments are not an info option, so nothing must be written.
struct Case {
    const char* Name;
    std::vector<const char*> Args;  // after the program name
    std::optional<int> Status;
    const char* Output;
};

// Makes gtest print a failing parameter by its name instead of by its bytes.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.Name;
}

class InfoOption : public testing::TestWithParam<Case> {};

TEST_P(InfoOption, AnswersOnlyASoleOption)
{
    const Case& c = GetParam();
    // The program name goes first, so the count passed on includes it, as a real argc would.
    std::vector<const char*> argv{"rivomdl"};
    argv.insert(argv.end(), c.Args.begin(), c.Args.end());
    TempDir folder;
    std::FILE* out = std::fopen(folder.file("out").c_str(), "w");
    ASSERT_NE(out, nullptr);

    const auto status = AnswerInfoOption(static_cast<int>(argv.size()), argv.data(), kInfo, out);

    // Closing before reading flushes the buffered answer into the file.
    std::fclose(out);
    EXPECT_EQ(status, c.Status);
    EXPECT_EQ(ReadTextFile(folder.file("out")), c.Output);
}

// The rows for "./--help", "-h" and "--Version" show that only the exact long forms are answered.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, InfoOption,
    testing::Values(Case{"Help", {"--help"}, 0, "Usage: rivomdl PROJECT\n"},
                    Case{"Version", {"--version"}, 0, "rivomdl (Rivo) 9.8\n"},
                    Case{"NoArgument", {}, std::nullopt, ""},
                    Case{"Project", {"creek.st1"}, std::nullopt, ""},
                    Case{"ProjectNamedHelp", {"./--help"}, std::nullopt, ""},
                    Case{"HelpWithMore", {"--help", "1"}, std::nullopt, ""},
                    Case{"ShortForm", {"-h"}, std::nullopt, ""},
                    Case{"OtherCase", {"--Version"}, std::nullopt, ""}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.Name); });

TEST(InfoOption, AFullDiskIsAFailure)
{
    // On Linux, every write to /dev/full fails with no space left, so the answer must report
    // status 1.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    const char* argv[] = {"rivomdl", "--help"};
    EXPECT_EQ(AnswerInfoOption(2, argv, kInfo, full), 1);
    std::fclose(full);
}

}  // namespace
