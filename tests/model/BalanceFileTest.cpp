// The mass balance that the real rivomdl leaves beside the results: its file and the interval
// file, the closures of the shipped examples, the warning in the error file when a budget does
// not close, and nothing at all when the run is told not to keep a budget.
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

#include "tests/model/ModelProgram.h"
#include "tests/model/ProjectText.h"
#include "tests/support/Files.h"

namespace {

// One data row of the balance CSV: the kg value of one term for one substance in one medium.
struct BalanceRow {
    std::string substance, medium, term;
    double kg;
};

// The rows after the header; every line before the header is a '#' comment.
std::vector<BalanceRow> ReadBalance(const std::string& path)
{
    std::istringstream in(ReadTextFile(path));
    std::string line;
    // rfind with position 0 only tests for a leading '#'. The loop ends with line holding the
    // first line that is not a comment, which must be the header.
    while (std::getline(in, line) && line.rfind("#", 0) == 0) {
    }
    EXPECT_EQ(line, "constituent,medium,term,kg");
    std::vector<BalanceRow> rows;
    while (std::getline(in, line)) {
        // The line is split at its first two commas and its last one. For example,
        // "Cadmium,water,closure,1e-15" gives a=7, b=13 and c=21, so the kg text is "1e-15".
        const size_t a = line.find(','), b = line.find(',', a + 1), c = line.rfind(',');
        rows.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1, c - b - 1),
                        std::stod(line.substr(c + 1))});
    }
    return rows;
}

double Term(const std::vector<BalanceRow>& rows, const std::string& substance, const std::string& medium,
            const std::string& term)
{
    for (const BalanceRow& r : rows)
        if (r.substance == substance && r.medium == medium && r.term == term)
            return r.kg;
    ADD_FAILURE() << "no " << substance << "," << medium << "," << term;
    // NAN makes every comparison against the missing term fail too, instead of a default zero
    // passing by chance.
    return NAN;
}

TEST(BalanceFile, ShippedExamplesCloseToRoundOffInEveryMedium)
{
    ModelProgram program(Face::Batch);
    const std::pair<const char*, const char*> examples[] = {{"creek-sorbing-organic", "Benzo(a)pyrene"},
                                                            {"river-volatile-solvent", "Trichloroethylene"},
                                                            {"stream-metal-loading", "Cadmium"}};
    for (const auto& [name, constituent] : examples) {
        SCOPED_TRACE(name);
        const std::string project = program.AddProject(std::string(name) + ".st1",
                                                       ReadTextFile(SourcePath("examples/" + std::string(name) + ".st1")));
        const ProcessResult result = program.Run({project});
        ASSERT_EQ(result.exitCode, kExitCompleted) << result.err;
        EXPECT_FALSE(FileExists(ErrorFileFor(project))) << "a run that closes has nothing to report";
        const std::vector<BalanceRow> rows = ReadBalance(program.Path(std::string(name) + ".balance.csv"));
        // Each example's constituent and "(solids)" must close to 1e-12 relative in water, bed and
        // reach alike.
        for (const char* substance : {constituent, "(solids)"})
            for (const char* medium : {"water", "bed", "reach"})
                EXPECT_LE(std::fabs(Term(rows, substance, medium, "closure_relative")), 1e-12) << substance << medium;
        // Something entered and something left: the budget is not empty.
        EXPECT_GT(Term(rows, constituent, "reach", "inflow_upstream"), 0.0);
        EXPECT_GT(Term(rows, constituent, "reach", "outflow_downstream"), 0.0);
        // Loadings given as mass fluxes (g/hr) name the project's mass unit beside the kg.
        const bool massFluxes = std::string(name) != "river-volatile-solvent";
        const std::string file = ReadTextFile(program.Path(std::string(name) + ".balance.csv"));
        // The unit line must appear exactly when the loadings are mass fluxes, and be absent
        // otherwise.
        EXPECT_EQ(file.find("\n# The project's loadings are in g: 1 kg = 1000 g\n") != std::string::npos, massFluxes);
        const std::string intervals = ReadTextFile(program.Path(std::string(name) + ".balance-intervals.csv"));
        EXPECT_NE(intervals.find("\nconstituent,medium,start_days,end_days,total_in,total_out,storage_change,closure,"
                                 "closure_relative\n"),
                  std::string::npos);
    }
}

TEST(BalanceFile, CrossSectionFollowingTheFlowIsWarnedAboutAndTheRunStillCompletes)
{
    ModelProgram program(Face::Batch);
    std::string text = Fixture("small.st1");
    // The area is entered as a function of the coefficients instead of a constant: A at 0.001, and
    // B, C and D at 0.5.
    text = WithElement(text, "EnterCrossSectionalArea", "1");
    text = WithElement(text, "ConstantCrossSectionalArea", "0");
    for (const char* coefficient : {"CoefficientA", "CoefficientB", "CoefficientC", "CoefficientD"})
        text = WithElement(text, coefficient, std::string(coefficient) == "CoefficientA" ? "0.001" : "0.5");
    // Adds a flow pulse of 100000, then 5000000 at 1, then back to 100000 at 2, so the
    // cross-section changes during the run.
    text = Replaced(text, "<Flux>0, 100000</Flux>",
                    "<Flux>0, 100000</Flux><Flux>1, 5000000</Flux><Flux>2, 100000</Flux>");
    const std::string project = program.AddProject("area-law.st1", text);
    const ProcessResult result = program.Run({project});
    ASSERT_EQ(result.exitCode, kExitCompleted) << result.err;
    const std::string errors = ReadTextFile(ErrorFileFor(project));
    EXPECT_NE(errors.find(": Warning: The mass balance of "), std::string::npos) << errors;
    EXPECT_NE(errors.find(") does not close: "), std::string::npos) << errors;
    EXPECT_NE(errors.find(" kg, "), std::string::npos) << errors;
    EXPECT_NE(errors.find(program.Path("area-law.balance.csv")), std::string::npos) << errors;
    // An unclosed budget is only a warning: no "Error:" appears and the run still completes.
    EXPECT_EQ(errors.find("Error:"), std::string::npos) << errors;
    const std::vector<BalanceRow> rows = ReadBalance(program.Path("area-law.balance.csv"));
    const double closure = Term(rows, "Tracer", "water", "closure");
    EXPECT_GT(std::fabs(Term(rows, "Tracer", "water", "closure_relative")), 1e-6);
    // The missing water mass must equal the cross_section_change term with the opposite sign,
    // within 1e-9 relative. For example, a closure of -2.0 kg pairs with a change of 2.0 kg.
    EXPECT_NEAR(closure, -Term(rows, "Tracer", "water", "cross_section_change"), 1e-9 * std::fabs(closure));
}

TEST(BalanceFile, LoadingsInPoundsGiveTheFactorFromKilograms)
{
    ModelProgram program(Face::Batch);
    const std::string text = Replaced(Fixture("small.st1"), "<ConstituentFluxUnits>g/yr", "<ConstituentFluxUnits>lb/d");
    const std::string project = program.AddProject("pounds.st1", text);
    const ProcessResult result = program.Run({project});
    ASSERT_EQ(result.exitCode, kExitCompleted) << result.err;
    const std::string file = ReadTextFile(program.Path("pounds.balance.csv"));
    // Only the leading digits of the kilogram-to-pound factor are matched.
    EXPECT_NE(file.find("\n# The project's loadings are in lb: 1 kg = 2.2046226218487"), std::string::npos) << file;
}

TEST(BalanceFile, RunToldToKeepNoBudgetLeavesNoBalanceFiles)
{
    ModelProgram program(Face::Batch);
    const std::string project = program.AddFixture("small.st1");
    ProcessOptions options = program.Options();
    // RIVO_BALANCE=0 is added on top of the program's usual environment. The results file must
    // still appear while both balance files stay absent.
    options.setEnv.push_back({"RIVO_BALANCE", "0"});
    const ProcessResult result = RunProcess({program.ProgramPath(), project}, options);
    ASSERT_EQ(result.exitCode, kExitCompleted) << result.err;
    EXPECT_TRUE(FileExists(program.Path("small.ac2")));
    EXPECT_FALSE(FileExists(program.Path("small.balance.csv")));
    EXPECT_FALSE(FileExists(program.Path("small.balance-intervals.csv")));
}

}  // namespace
