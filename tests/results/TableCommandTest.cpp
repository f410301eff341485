// rivoresults table and info, run as real processes on a results file small enough to check by
// hand (see ResultsFixture.h): every medium, basis and unit, every layout and format, the errors,
// and sixteen exports at once.

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

#include "tests/results/CommandLineFiles.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// Every test gets a new fixture object, so each one starts with its own temporary folder and a
// freshly written results file. A test that damages or overwrites that file cannot affect the
// others.
class TableCommandTest : public testing::Test {
protected:
    void SetUp() override { results_ = WriteViewedFiles(folder_.path()); }

    // Prepends the subcommand and the results path, so callers pass only options:
    // {"--constituent", "Benzene"} runs as `table <results> --constituent Benzene`. The vector is
    // taken by value, so the caller's copy is left unchanged.
    ProcessResult Table(std::vector<std::string> options)
    {
        options.insert(options.begin(), {"table", results_});
        return RunResultsCommand(options);
    }

    TempDir folder_;
    std::string results_;
};

// Splits on one character with getline and does no quote handling. A trailing separator adds no
// empty field ("a,b," gives two fields), and an empty line gives no fields at all.
std::vector<std::string> Fields(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, separator);)
        fields.push_back(field);
    return fields;
}

// One selection of medium, basis and units, with the value it must give. `name` becomes the test's
// suffix.
struct SelectionCase {
    const char* name;
    std::vector<std::string> options;
    const char* labels;  // medium,constituent,basis,units of every tidy line
    double expected;     // at time 2, node 3 (350 m), where C_w = 5 and C_s = 50
};

class TableValueTest : public TableCommandTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(TableValueTest, TidyLinesCarryTheDisplayedValueAtFullPrecision)
{
    const SelectionCase& c = GetParam();
    const ProcessResult run = Table(c.options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto lines = SplitLines(run.out);
    // One header line plus 4 stored times × 5 nodes gives 21 lines.
    ASSERT_EQ(lines.size(), 1u + 4 * 5);
    EXPECT_EQ(lines[0], "time,distance,node,medium,constituent,basis,units,value");
    // The index 1 + 2×5 + 3 = 14 counts the header, then the two full times 0 and 1, then node 3
    // within time 2. This only lands on the right row if tidy lines run through every node of one
    // time before the next time starts.
    const auto fields = Fields(lines[1 + 2 * 5 + 3], ',');
    ASSERT_EQ(fields.size(), 8u);
    // The fields are joined and compared as text, so a time written as "2.0" or a distance written
    // as "250.0" fails the test.
    EXPECT_EQ(fields[0] + "," + fields[1] + "," + fields[2], "2,250,3");
    EXPECT_EQ(fields[3] + "," + fields[4] + "," + fields[5] + "," + fields[6], c.labels);
    // EXPECT_DOUBLE_EQ allows only a few units in the last place. The printed value must therefore
    // round-trip: 5/1.617 ≈ 3.09214594 must not be cut to 3.09.
    EXPECT_DOUBLE_EQ(std::stod(fields[7]), c.expected) << fields[7];
}

// Worked values: 617 × 1000 × 1e-6 + 1 = 1.617 and 308.5 × 500000 × 1e-6 + 0.5 = 154.75, so the
// sediment pore water value is 50/154.75 ≈ 0.3231. The Toluene case spells the medium and units as
// "Sediment" and "MG/L", so it requires them to be matched without regard to case. Names come from
// the `name` field.
INSTANTIATE_TEST_SUITE_P(
    Combinations, TableValueTest,
    testing::Values(
        SelectionCase{"WaterTotal", {"--constituent", "Benzene"}, "water,Benzene,total,mg/L", 5.0},
        // 1 / (617 × 1000 × 1e-6 + 1), 617 = 10000 × 0.1 × 0.617
        SelectionCase{"WaterDissolved", {"--constituent", "Benzene", "--basis", "dissolved"},
                      "water,Benzene,dissolved,mg/L", 5.0 / 1.617},
        SelectionCase{"SuspendedSolids", {"--constituent", "Suspended Solids"}, "water,Suspended Solids,total,mg/L",
                      1000.0},
        SelectionCase{"SedimentTotal", {"--constituent", "Benzene", "--medium", "sediment", "--units", "mg/L"},
                      "sediment,Benzene,total,mg/L", 50.0},
        // 1 / (308.5 × 500000 × 1e-6 + 0.5)
        SelectionCase{"SedimentPoreWater", {"--constituent", "Benzene", "--medium", "sediment", "--basis", "dissolved"},
                      "sediment,Benzene,dissolved,mg/L", 50.0 / 154.75},
        // 500000 mg/L of bed solids are 0.5 kg/L
        SelectionCase{"SedimentPerKilogram", {"--constituent", "Benzene", "--medium", "sediment"},
                      "sediment,Benzene,total,mg/kg", 100.0},
        SelectionCase{"SecondConstituentTotal", {"--constituent", "Toluene", "--medium", "Sediment", "--units", "MG/L"},
                      "sediment,Toluene,total,mg/L", 100.0}),
    [](const testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST_F(TableCommandTest, WideAndTsvLayoutsAndOneTimeOrDistance)
{
    // In the wide layout, the header is "time" followed by the node distances, then there is one
    // line per stored time. Here Benzene equals the time plus the node index, so time 2 reads 2 to
    // 6, and its fourth value, 5, matches the tidy check.
    ProcessResult run = Table({"--constituent", "Benzene", "--layout", "wide"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "time,0,50,150,250,350\n0,0,1,2,3,4\n1,1,2,3,4,5\n2,2,3,4,5,6\n3,3,4,5,6,7\n");

    // --at-time 2 keeps only that row, and TSV changes the separator from a comma to a tab.
    run = Table({"--constituent", "Benzene", "--layout", "wide", "--format", "tsv", "--at-time", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "time\t0\t50\t150\t250\t350\n2\t2\t3\t4\t5\t6\n");

    // 150 m is node 2, and these Toluene values are 2 × (time + node): 4, 6, 8, 10. In this layout
    // the output stays tidy, with one line per time.
    run = Table({"--constituent", "Toluene", "--at-distance", "150", "--format", "tsv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "time\tdistance\tnode\tmedium\tconstituent\tbasis\tunits\tvalue\n"
              "0\t150\t2\twater\tToluene\ttotal\tmg/L\t4\n"
              "1\t150\t2\twater\tToluene\ttotal\tmg/L\t6\n"
              "2\t150\t2\twater\tToluene\ttotal\tmg/L\t8\n"
              "3\t150\t2\twater\tToluene\ttotal\tmg/L\t10\n");
}

// JSON read back by Python's own parser, the way a script would take it.
TEST_F(TableCommandTest, JsonReadsBackInPython)
{
    // Both exports go to files through --out, so only the written file is checked, not stdout.
    const std::string tidy = folder_.file("tidy.json"), wide = folder_.file("wide.json");
    ASSERT_EQ(Table({"--constituent", "Benzene", "--basis", "dissolved", "--format", "json", "--out", tidy}).exitCode, 0);
    ASSERT_EQ(Table({"--constituent", "Benzene", "--format", "json", "--layout", "wide", "--out", wide}).exitCode, 0);
    // Twenty tidy records come from 4 × 5. The dissolved value times 1.617 rounds back to 5.0,
    // which undoes the partition factor. In the wide JSON, `values` is indexed by time, so [2] is
    // time 2's row. The script needs python3 at that absolute path.
    const ProcessResult check = RunProcess(
        {"/usr/bin/python3", "-c",
         "import json, sys\n"
         "tidy = json.load(open(sys.argv[1])); wide = json.load(open(sys.argv[2]))\n"
         "row = [r for r in tidy if r['time'] == 2 and r['node'] == 3][0]\n"
         "print(len(tidy), row['distance'], row['basis'], round(row['value'] * 1.617, 12))\n"
         "print(wide['distances'], wide['times'], wide['values'][2], wide['units'], wide['time_units'])\n",
         tidy, wide});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    EXPECT_EQ(check.out,
              "20 250 dissolved 5.0\n"
              "[0, 50, 150, 250, 350] [0, 1, 2, 3] [2, 3, 4, 5, 6] mg/L day\n");
}

TEST_F(TableCommandTest, InfoTellsWhatTheFileHolds)
{
    // Each line is found by substring, so other lines of the report may change freely. The
    // distances 0, 50, 150, 250, 350 with 100 m segments put the nodes after the boundary half a
    // segment in, then one segment apart.
    ProcessResult run = RunResultsCommand({"info", results_});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Segment length: 100 m\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Nodes: 5 (the upstream boundary and 4 segments)\n"), std::string::npos);
    EXPECT_NE(run.out.find("Stored times: 4, 0 to 3 day\n"), std::string::npos);
    EXPECT_NE(run.out.find("Constituents: 2\n  Benzene (4 rows)\n  Toluene (4 rows)\n"), std::string::npos);

    run = RunResultsCommand({"info", results_, "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The JSON is passed as an argument rather than a file. Python prints 100 and 3 only if the
    // JSON holds them as integers; 100.0 would print as "100.0" and fail.
    const ProcessResult check = RunProcess(
        {"/usr/bin/python3", "-c",
         "import json, sys\n"
         "i = json.loads(sys.argv[1])\n"
         "print(i['segment_length'], i['nodes'], i['times'], i['last_time'], [c['name'] for c in i['constituents']],"
         " i['distances'])\n",
         run.out});
    ASSERT_EQ(check.exitCode, 0) << check.err;
    EXPECT_EQ(check.out, "100 5 4 3 ['Benzene', 'Toluene'] [0, 50, 150, 250, 350]\n");
}

struct ErrorCase {
    const char* name;
    // Arguments of one failing call. Besides "RESULTS", the word "DAMAGED" also stands for the
    // results file after it is cut short.
    std::vector<std::string> arguments;  // "RESULTS" stands for the results file
    std::vector<const char*> said;       // each must appear in the message
};

class TableErrorTest : public TableCommandTest, public testing::WithParamInterface<ErrorCase> {};

// For every error, including an unknown subcommand and a missing file, the exit code is 2, stdout
// stays empty and the --out file is never created.
TEST_P(TableErrorTest, SaysWhatWasAskedAndWhatExistsAndWritesNothing)
{
    std::vector<std::string> arguments = GetParam().arguments;
    for (std::string& argument : arguments)
        if (argument == "RESULTS")
            argument = results_;
        else if (argument == "DAMAGED") {
            std::string text = ReadTextFile(results_);
            // Keeps the file up to 20 bytes past the first "Toluene", leaving a file that begins
            // like a results file but ends partway through. SetUp rewrites the file for each test,
            // so only this case sees the damaged copy.
            WriteTextFile(results_, text.substr(0, text.find("Toluene") + 20));
            argument = results_;
        }
    const std::string out = folder_.file("out.csv");
    // --out is appended after the subcommand's own arguments in every case, even where the command
    // is unknown.
    arguments.insert(arguments.end(), {"--out", out});
    const ProcessResult run = RunResultsCommand(arguments);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(FileExists(out));
    // Each fragment is searched for on its own, so their order in the message is free.
    for (const char* said : GetParam().said)
        EXPECT_NE(run.err.find(said), std::string::npos) << "missing \"" << said << "\" in: " << run.err;
}

// The expected lists of names follow the file's order. In the sediment case "Suspended Solids" is
// left out of the list, and Toluene has no dissolved form because it lacks partition coefficients.
// A time or distance that is not stored must be answered with the stored ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableErrorTest,
    testing::Values(
        ErrorCase{"MisspeltConstituent", {"table", "RESULTS", "--constituent", "Benzen"},
                  {"\"Benzen\"", "\"Benzene\", \"Toluene\", \"Suspended Solids\""}},
        ErrorCase{"SuspendedSolidsInTheBed", {"table", "RESULTS", "--constituent", "Suspended Solids", "--medium", "sediment"},
                  {"\"Suspended Solids\"", "\"Benzene\", \"Toluene\"."}},
        ErrorCase{"DissolvedPerKilogram",
                  {"table", "RESULTS", "--constituent", "Benzene", "--medium", "sediment", "--units", "mg/kg", "--basis", "dissolved"},
                  {"per kilogram", "mg/L"}},
        ErrorCase{"PerKilogramInWater", {"table", "RESULTS", "--constituent", "Benzene", "--units", "mg/kg"},
                  {"\"mg/kg\"", "\"mg/L\""}},
        ErrorCase{"UnknownMedium", {"table", "RESULTS", "--constituent", "Benzene", "--medium", "air"},
                  {"\"air\"", "\"water\" and \"sediment\""}},
        ErrorCase{"DissolvedSuspendedSolids", {"table", "RESULTS", "--constituent", "Suspended Solids", "--basis", "dissolved"},
                  {"suspended solids", "total"}},
        ErrorCase{"ConstituentNotInTheProject", {"table", "RESULTS", "--constituent", "Toluene", "--basis", "dissolved"},
                  {"\"Toluene\"", "partition coefficients"}},
        ErrorCase{"TimeNotStored", {"table", "RESULTS", "--constituent", "Benzene", "--at-time", "1.5"},
                  {"time 1.5 day", "0, 1, 2, 3"}},
        ErrorCase{"DistanceNotANode", {"table", "RESULTS", "--constituent", "Benzene", "--at-distance", "100"},
                  {"distance 100 m", "0, 50, 150, 250, 350"}},
        ErrorCase{"EditorLayoutIsCsvOnly", {"table", "RESULTS", "--constituent", "Benzene", "--layout", "editor", "--format", "json"},
                  {"--layout editor", "json"}},
        ErrorCase{"UnknownOption", {"table", "RESULTS", "--constituent", "Benzene", "--colour", "red"},
                  {"--colour", "--constituent"}},
        ErrorCase{"NoConstituent", {"table", "RESULTS"}, {"--constituent", "\"Benzene\", \"Toluene\""}},
        ErrorCase{"MissingFile", {"table", "nowhere.ac2", "--constituent", "Benzene"}, {"nowhere.ac2"}},
        ErrorCase{"DamagedFile", {"table", "DAMAGED", "--constituent", "Benzene"}, {"cannot be read as a results file"}},
        ErrorCase{"UnknownSubcommand", {"tabel", "RESULTS"}, {"\"tabel\"", "table, plot, netcdf and info"}}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// Sixteen exports into one folder at once, each compared with the same export run alone.
TEST_F(TableCommandTest, SixteenExportsAtOnceInOneFolder)
{
    // Export k uses selections[k % 4], so each selection runs four times, as exports k, k+4, k+8
    // and k+12.
    const std::vector<std::vector<std::string>> selections = {
        {"--constituent", "Benzene"},
        {"--constituent", "Benzene", "--basis", "dissolved", "--format", "json"},
        {"--constituent", "Toluene", "--medium", "sediment", "--layout", "wide"},
        {"--constituent", "Suspended Solids", "--layout", "editor"}};
    std::vector<std::unique_ptr<ChildProcess>> running;
    std::vector<std::string> outputs;
    for (int k = 0; k < 16; ++k) {
        outputs.push_back(folder_.file("export" + std::to_string(k)));
        std::vector<std::string> argv{BinPath("rivoresults"), "table", results_, "--out", outputs.back()};
        const auto& selection = selections[static_cast<size_t>(k) % selections.size()];
        argv.insert(argv.end(), selection.begin(), selection.end());
        // Each child is started without being waited for, so all sixteen write into the same
        // folder at the same time.
        running.push_back(std::make_unique<ChildProcess>(argv));
    }
    // Every child is awaited before any comparison, and a failure prints that child's stderr.
    for (auto& child : running)
        EXPECT_EQ(child->Wait(), 0) << child->Stderr();
    for (size_t k = 0; k < selections.size(); ++k) {
        // The lone run writes to stdout. Its text must match each of the four files of the same
        // selection byte for byte.
        const ProcessResult alone = Table(selections[k]);
        ASSERT_EQ(alone.exitCode, 0);
        for (size_t copy = k; copy < outputs.size(); copy += selections.size())
            EXPECT_EQ(ReadTextFile(outputs[copy]), alone.out) << outputs[copy];
    }
}

// A limit on the size of files fails the write like a full disk: a message, exit 1, no temporary
// file left and the earlier file as it was (the limit's signal would otherwise end the program).
TEST_F(TableCommandTest, AFileSizeLimitKeepsTheEarlierFileAndSaysWhy)
{
    const std::string out = folder_.file("table.csv");
    // This earlier content must survive the failed export unchanged.
    WriteTextFile(out, "earlier\n");
    // The shell limits file size to one block, then uses exec to replace itself with rivoresults,
    // so the limit carries over. $0 is the program path and "$@" holds the remaining arguments.
    // Exit 1 here is kept apart from the usage errors' exit 2.
    const ProcessResult run = RunProcess({"/bin/sh", "-c", "ulimit -f 1; exec \"$0\" \"$@\"", BinPath("rivoresults"),
                                          "table", results_, "--constituent", "Benzene", "--out", out});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_EQ(ReadTextFile(out), "earlier\n");
    // Any entry whose name starts with '.' counts as a leftover temporary file.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();
}

TEST(ResultsCommandHelpTest, EverySubcommandAnswersHelp)
{
    for (const char* subcommand : {"table", "plot", "netcdf", "info"}) {
        const ProcessResult run = RunResultsCommand({subcommand, "--help"});
        EXPECT_EQ(run.exitCode, 0) << subcommand;
        // rfind(prefix, 0) == 0 holds only when the output starts with the prefix.
        EXPECT_EQ(run.out.rfind(std::string("Usage: rivoresults ") + subcommand, 0), 0u) << run.out;
    }
    const ProcessResult bare = RunResultsCommand({});
    // With no subcommand at all, the program exits 2 and lists the subcommands on stderr.
    EXPECT_EQ(bare.exitCode, 2);
    EXPECT_NE(bare.err.find("Subcommands:"), std::string::npos);
}

}  // namespace
