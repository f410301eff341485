/*
 * Builds finished model runs in memory for the results tests, rounds numbers the way printf's %G
 * prints them, and collects wxWidgets error messages. A global test environment starts wxWidgets
 * before any test runs and stops it after all of them. MakeFinishedRun fills in the project
 * settings. For each output time it then adds one row of kSegments + 1 node values for water
 * solids and for bed solids, and the same for each of two constituents. ErrorLog sends logging to
 * itself for as long as it lives.
 */
#include "tests/data/results/ResultsFixture.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <wx/init.h>

namespace {

// wxWidgets is started once for the whole program: the project's unit table is looked up
// beside the program.
class WxEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(wxInitialize()); }
    void TearDown() override { wxUninitialize(); }
};

// The environment is registered during static initialisation and gtest takes ownership of it; the
// variable exists only for the call's side effect.
[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

// Each of the rows holds kSegments + 1 node values. With scale 1, row 0 node 0 is 1e-3 in water
// and 1e6 / 3 in the bed, and a negative scale, as used for lead, gives negative values.
std::unique_ptr<Constituent> MakeConstituent(const char* name, double scale, size_t rows)
{
    auto c = std::make_unique<Constituent>();
    c->ConstituentName = wxString::FromUTF8(name);
    c->UpstreamConcentrationAtTimeZero = 0.5 * scale;
    c->InitialConcentrationInWater = 0.002 * scale;
    c->InitialConcentrationInSediment = 1234567 * scale;
    for (size_t k = 0; k < rows; ++k) {
        NodeRow water, bed;
        for (int i = 0; i <= kSegments; ++i) {
            water.push_back(scale * 1e-3 * static_cast<double>(k + 1) / (i + 1));
            bed.push_back(scale * 1e6 / static_cast<double>(3 + i + k));
        }
        c->WaterSeries.push_back(water);
        c->SedimentSeries.push_back(bed);
    }
    return c;
}

}  // namespace

std::unique_ptr<ModelData> MakeFinishedRun(const std::string& resultsPath, const std::vector<double>& times)
{
    auto run = std::make_unique<ModelData>();
    run->ResultsPath = wxString::FromUTF8(resultsPath);
    run->NumberOfSegments = kSegments;
    run->SegmentLength = 150.5;
    // The run ends at the last output time, or at 0 when there are none.
    run->TotalTime = times.empty() ? 0.0 : times.back();
    run->SuspendedSolidsConcentration = 20;
    run->UpstreamSolidsAtTimeZero = 25.5;
    run->SedimentPorosity = 0.4;
    run->DrySedimentDensity = 1.3e6;
    run->Results.Times = times;
    run->Constituents.push_back(MakeConstituent("Benzene", 1.0, times.size()));
    run->Constituents.push_back(MakeConstituent("Lead (Pb)", -7.0, times.size()));
    for (size_t k = 0; k < times.size(); ++k) {
        NodeRow water, bed;
        for (int i = 0; i <= kSegments; ++i) {
            water.push_back(20 + static_cast<double>(k) + i / 7.0);
            bed.push_back(780000 - static_cast<double>(k * i) / 3.0);
        }
        run->SuspendedSolidsSeries.push_back(water);
        run->BedSolidsSeries.push_back(bed);
    }
    return run;
}

std::string PrintfG(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%G", value);
    return text;
}

// Returns the value as printed and read back: 1234567 prints as 1.23457E+06 and comes back as
// 1234570.
double Rounded(double value)
{
    return std::strtod(PrintfG(value).c_str(), nullptr);
}

NodeRow Rounded(const NodeRow& row)
{
    NodeRow rounded;
    for (double value : row)
        rounded.push_back(Rounded(value));
    return rounded;
}

// Becomes the active log target and remembers the previous one so the destructor can restore it,
// which means nested ErrorLogs must end in reverse order.
ErrorLog::ErrorLog() : previous_(wxLog::SetActiveTarget(this)) {}

ErrorLog::~ErrorLog()
{
    wxLog::SetActiveTarget(previous_);
}

// Only error-level messages are kept, stored as UTF-8; all other levels are dropped.
void ErrorLog::DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&)
{
    if (level == wxLOG_Error)
        Errors.push_back(message.utf8_string());
}
