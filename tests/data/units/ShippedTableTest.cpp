// The shipped conversion table: where the programs find it, its factors, its consistency, and
// that it joins every unit the pages offer to every unit that unit is converted to.

#include <cmath>
#include <filesystem>
#include <map>
#include <gtest/gtest.h>

#include "data/UnitConverter.h"
#include "tests/data/units/TestLog.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// Reads resources/halvconv.csv through SourcePath, which gives the path as UTF-8 text, so the path
// is converted with FromUTF8 before it reaches the converter. Every ShippedTable test and the
// program-folder test use this table as the reference.
UnitConverter ShippedTable()
{
    return UnitConverter(wxString::FromUTF8(SourcePath("resources/halvconv.csv")));
}

// Builds a wxArrayString from the literals in the order given, so the uses table below can write a
// page's labels inline next to their targets.
wxArrayString Labels(std::initializer_list<const char*> labels)
{
    wxArrayString list;
    for (const char* label : labels)
        list.Add(label);
    return list;
}

// Restores the current folder when it goes.
class CurrentFolder {
public:
    // Saves the current folder before it changes anything, so the destructor can go back even when
    // an assertion ends the test early. std::filesystem::current_path throws filesystem_error if
    // the folder cannot be entered.
    explicit CurrentFolder(const std::string& folder) : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    // The default-constructed converters in the DefaultTable tests depend on the current folder. A
    // folder left changed would decide which table later tests read.
    ~CurrentFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

TEST(DefaultTable, ComesFromTheCurrentFolderFirst)
{
    TempDir folder;
    // The file is written before the folder changes, using the TempDir's own path, so it does not
    // depend on the current folder.
    WriteTextFile(folder.file("halvconv.csv"), "FromUnit,Factor,ToUnit\nfurlong,201.168,m\n");
    CurrentFolder here(folder.path());
    UnitConverter converter;
    EXPECT_DOUBLE_EQ(converter.Convert(1, "furlong", "m"), 201.168);
    EXPECT_THROW(converter.Convert(1, "ft", "m"), wxUnitsException);
}

// With nothing in the current folder, the default constructor must find the table beside the
// program without logging an error. The row count is compared with the source-tree table to show
// it read a full table.
TEST(DefaultTable, FallsBackToTheProgramFolder)
{
    TempDir empty;
    CurrentFolder here(empty.path());
    // The capture is set up before the converter so that any error logged during the lookup ends
    // up in log.Errors.
    ErrorLogCapture log;
    UnitConverter converter;
    EXPECT_TRUE(log.Errors.empty());
    EXPECT_EQ(converter.TableRows().size(), ShippedTable().TableRows().size());
    EXPECT_DOUBLE_EQ(converter.Convert(1, "ft", "m"), 0.3048);
}

// Each expected value comes from a definition: 0.3048 m per ft, 453.59237 g per lb, and a
// 365.25-day year. So cm/s to m/day is 0.01 × 86400 = 864, and kg/hr to g/yr is 1000 × 365.25 × 24
// = 1000 × 8766.
TEST(ShippedTable, GivesTheDefinedFactors)
{
    UnitConverter converter = ShippedTable();
    const struct {
        const char* from;
        const char* to;
        double expected;
    } cases[] = {
        {"ft", "m", 0.3048},
        {"in", "m", 0.0254},
        {"yd", "m", 0.9144},
        {"mi", "m", 1609.344},
        {"m", "ft", 1 / 0.3048},
        {"lb", "g", 453.59237},
        {"oz", "g", 28.349523125},
        {"ton", "lb", 2000},
        {"yr", "day", 365.25},
        {"day", "yr", 1 / 365.25},
        {"L", "m^3", 0.001},
        {"l", "m^3", 0.001},
        {"ft^3", "L", 28.316846592},
        {"mi^2", "m^2", 1609.344 * 1609.344},
        {"/hr", "/day", 24},
        {"cm/s", "m/day", 864},
        {"m^2/s", "m^2/day", 86400},
        {"ft^3/s", "m^3/yr", 0.028316846592 * 31557600},
        {"g/d", "g/yr", 365.25},
        {"kg/hr", "g/yr", 1000 * 8766},
        {"g/m^3", "mg/L", 1},
        {"mg/l", "g/ml", 1e-6},
        {"lbs/ft^3", "mg/L", 453592.37 / 28.316846592},
        {"mg/kg", "mg/mg", 1e-6},
        {"lb/ton", "mg/mg", 1.0 / 2000},
        {"oz/lb", "mg/mg", 1.0 / 16},
    };
    for (const auto& c : cases) {
        // The tolerance is relative to the expected value. For mi^2 to m^2 (2589988.110336) it
        // allows about 2.6e-6, and for mg/kg (1e-6) it allows 1e-18.
        EXPECT_NEAR(converter.Convert(1, c.from, c.to), c.expected, 1e-12 * c.expected)
            << c.from << " to " << c.to;
    }
}

// Rows are free of typing errors when no pair appears twice and every triangle of rows agrees
// (a to b, then b to c, is a to c).
TEST(ShippedTable, RowsAreUniqueAndAgreeWithEachOther)
{
    // Each row is stored both ways, from-to as Factor and to-from as its inverse. A row and its
    // reverse therefore fill the same two cells.
    std::map<wxString, std::map<wxString, double>> factor;  // factor[a][b]: a value in a times it
    const UnitConverter table = ShippedTable();
    for (const ConversionEntry& row : table.TableRows()) {
        const wxString from = row.FromUnit.Lower();
        const wxString to = row.ToUnit.Lower();
        ASSERT_GT(row.Factor, 0) << from << " to " << to;
        ASSERT_NE(from, to);
        EXPECT_FALSE(factor[from].count(to)) << "second row joining " << from << " and " << to;
        factor[from][to] = row.Factor;
        factor[to][from] = 1 / row.Factor;
    }
    // Example: rows a→b 12 and b→c 3 require any a→c row to be 36. Each triangle of rows is
    // counted once for each of its six orderings.
    int triangles = 0;
    for (const auto& [a, fromA] : factor) {
        for (const auto& [b, ab] : fromA) {
            // factor[b] always exists, because b was stored as a key when its pair was stored both
            // ways. operator[] therefore inserts nothing while the outer loops iterate the map.
            for (const auto& [c, bc] : factor[b]) {
                const auto ac = fromA.find(c);
                // c == a is the way back along the same pair, and a missing a→c cell means there
                // is no third row to compare.
                if (c == a || ac == fromA.end())
                    continue;
                EXPECT_NEAR(ab * bc, ac->second, 1e-12 * ac->second) << a << ", " << b << ", " << c;
                ++triangles;
            }
        }
    }
    // Requiring many triangles makes the test fail if the table is mostly lost or the loops
    // compare nothing.
    EXPECT_GT(triangles, 1000);
}

// Every label a page offers, against every unit the model, the plots or the framework export
// convert that quantity to.
TEST(ShippedTable, JoinsEveryOfferedUnitToItsTargets)
{
    // These lists are written out rather than taken from a *UnitList() function, and are checked
    // against their targets in the same way.
    const wxArrayString pageVelocities =
        Labels({"cm/s", "m/s", "m/day", "m/yr", "km/day", "km/yr", "in/s", "ft/s", "ft/day",
                "ft/yr", "yd/s", "yd/day", "yd/yr", "mi/day", "mi/yr"});
    const wxArrayString loadingTimes = Labels({"s", "mn", "day", "yr"});
    const wxArrayString waterLoadings =
        Labels({"cm^3/s", "m^3/s", "l/s", "cm^3/hr", "m^3/hr", "l/hr", "m^3/day", "l/day",
                "m^3/yr", "l/yr", "in^3/s", "ft^3/s", "yd^3/s", "in^3/hr", "ft^3/hr", "yd^3/hr",
                "ft^3/day", "yd^3/day", "ft^3/yr", "yd^3/yr"});
    const wxArrayString massLoadings =
        Labels({"mg/yr", "g/yr", "kg/yr", "mg/d", "g/d", "g/s", "g/mn", "mg/s", "mg/mn", "mg/hr",
                "g/hr", "kg/hr"});

    // Every label in labels must convert to every unit in targets. The "computed" entries cover
    // single pairs converted without a page list.
    const struct {
        const char* what;
        wxArrayString labels;
        std::vector<const char*> targets;
    } uses[] = {
        {"time", TimeUnitList(), {"day", "yr"}},
        {"length", LengthUnitList(), {"m", "cm"}},
        {"area", AreaUnitList(), {"m^2"}},
        {"velocity", VelocityUnitList(), {"m/day", "m/s", "m/yr"}},
        {"concentration", ConcentrationUnitList(), {"mg/L"}},
        {"flow", FlowUnitList(), {"m^3/yr", "l/yr"}},
        {"density", DensityUnitList(), {"mg/L", "g/m^3", "kg/L"}},
        {"rate", RateUnitList(), {"/day"}},
        {"diffusivity", DiffusivityUnitList(), {"m^2/day", "m^2/s"}},
        {"mass ratio", MassRatioUnitList(), {"mg/mg"}},
        {"sedimentation velocity", pageVelocities, {"m/day"}},
        {"loading time", loadingTimes, {"day", "yr"}},
        {"water loading", waterLoadings, {"m^3/yr"}},
        {"mass loading", massLoadings, {"g/yr"}},
        {"computed", Labels({"g/m^3"}), {"mg/L"}},
        {"computed", Labels({"mg/L"}), {"kg/L"}},
        {"computed", Labels({"mg/l"}), {"g/ml"}},
        {"computed", Labels({"m/yr"}), {"m/s", "m/day"}},
        {"computed", Labels({"cm/day"}), {"m/day"}},
    };
    UnitConverter converter = ShippedTable();
    for (const auto& use : uses) {
        for (const wxString& label : use.labels) {
            for (const char* target : use.targets) {
                // Catching the exception turns a missing row into one failure that names the
                // quantity and the step, as held in From and To. The loops then go on to check the
                // remaining pairs.
                try {
                    const double result = converter.Convert(1, label, target);
                    // Also fails when a conversion succeeds but gives 0, a negative number, or a
                    // non-finite value. A factor that did not parse reads as 0, as
                    // UnitConverterTest shows.
                    EXPECT_TRUE(std::isfinite(result) && result > 0) << label << " to " << target;
                }
                catch (const wxUnitsException& e) {
                    ADD_FAILURE() << use.what << ": " << label << " to " << target << " fails at "
                                  << e.From << " to " << e.To;
                }
            }
        }
    }
}

}  // namespace
