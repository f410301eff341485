// The whole engine on a project built in code: preparation and time loop carry a decaying
// tracer through a uniform reach, and the last recorded row approaches the steady closed form
// as closely as the grid allows.
#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>
#include <wx/arrstr.h>
#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/log.h>

#include "data/ModelData.h"
#include "engine/RunObserver.h"
#include "engine/Simulation.h"
#include "verify/ClosedForms.h"
#include "verify/TransportDriver.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

namespace {

// U = 1 m/day (flow 3652.5 m^3/yr through 10 m^2), D = 2 m^2/day, k = 0.1 /day, inflow 1 mg/L:
// the reach of the steady analytic cases, 20 m in 40 segments of 0.5 m.
const ReachPhysics kReach{1.0, 2.0, 0.1, 1.0};
const double kLength = 20.0;
const int kSegments = 40;

class Recorder : public RunObserver, public wxLog {
public:
    void NotifyProgress(int, const wxString&, int) override {}
    void NotifyMessage(const wxString& text) override { lines.push_back(text); }
    bool StopRequested() override { return false; }
    wxArrayString lines;

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        if (level <= wxLOG_Warning)
            lines.push_back(text);
    }
};

// No solids, one constituent decaying in the dissolved phase, constant flow and area, every value
// in model units. The inflow equals the initial concentration, so the reach starts uniform and
// settles to the decaying profile.
void BuildProject(ModelData& project, int scheme, const wxString& resultsPath)
{
    project.ResultsPath = resultsPath;
    auto location = std::make_unique<UsageLocation>();
    location->LocationName = "Outlet";
    location->DownstreamDistance = kLength - kLength / kSegments;  // the reach adds one segment
    project.UsageLocations.push_back(std::move(location));
    project.EnterNumberOfSegments = true;
    project.NumberOfSegments = kSegments - 1;

    project.EnterCrossSectionalArea = true;
    project.ConstantCrossSectionalArea = true;
    project.CrossSectionalArea = 10.0;
    project.WaterColumnDepth = 1.0;
    project.FlowRate = 3652.5;  // m^3/yr: Q / A = 365.25 m/yr = 1 m/day
    project.DispersionCoefficient = kReach.dispersion;
    project.SedimentBedDepth = 0.1;
    project.SedimentPorosity = 0.5;
    project.VelocityDistances = {0.0};
    project.SettlingVelocities = {0.0};
    project.ResuspensionVelocities = {0.0};
    project.BurialVelocities = {0.0};

    project.TimeStep = 2.0;
    project.TimeStepUnits = "day";
    project.TotalTime = 200.0;  // e^-(0.1 * 200) and less of the start is left
    project.TotalTimeUnits = "day";
    project.AutoPrint = true;
    project.AdaptiveSed = 0;
    project.SedimentRK4 = 0;
    project.SolidsBalanceType = 0;
    project.AdvectionScheme = scheme;
    project.AdvectionParameter = 1.0;
    project.DispersionParameter = 1.0;

    auto tracer = std::make_unique<Constituent>();
    tracer->ConstituentName = "Tracer";
    tracer->DecayRateInWaterDissolved = kReach.lossRate;
    tracer->InitialConcentrationInWater = kReach.inflow;
    project.Constituents.push_back(std::move(tracer));
}

class WholePipeline : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        previousLog_ = wxLog::SetActiveTarget(&recorder_);
        previousFolder_ = wxGetCwd();
        ASSERT_TRUE(wxSetWorkingDirectory(folder_.path()));  // the loop writes matrix.txt here
    }
    void TearDown() override
    {
        wxSetWorkingDirectory(previousFolder_);
        wxLog::SetActiveTarget(previousLog_);
    }

    wxInitializer wx_;
    TempDir folder_;
    Recorder recorder_;
    wxLog* previousLog_ = nullptr;
    wxString previousFolder_;
};

TEST_P(WholePipeline, LastRecordedRowIsTheSteadyProfile)
{
    const int scheme = GetParam();
    ModelData project;
    BuildProject(project, scheme, folder_.file("reach.ac2"));
    wxFileConfig settings("Rivo", wxEmptyString, folder_.file("settings.ini"), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);

    PrepareModelData(project);
    ASSERT_EQ(project.NumberOfSegments, kSegments);
    ASSERT_DOUBLE_EQ(project.SegmentLength, kLength / kSegments);
    ASSERT_EQ(RunTimeLoop(project, recorder_, &settings), RunOutcome::Completed);
    EXPECT_TRUE(recorder_.lines.empty()) << wxJoin(recorder_.lines, '\n');
    EXPECT_TRUE(FileExists(folder_.file("reach.ac2")));
    EXPECT_TRUE(FileExists(folder_.file("matrix.txt")));

    const NodeSeries& rows = project.Constituents.front()->WaterSeries;
    ASSERT_EQ(rows.size(), 100u);  // AutoPrint without the adaptive bed step: one row per step
    ASSERT_EQ(rows.back().size(), static_cast<size_t>(kSegments + 1));
    EXPECT_DOUBLE_EQ(rows.back()[0], kReach.inflow) << "position 0 holds the inflow";

    // The same rows driven here, run to their steady state: the pipeline must have handed them the
    // same U, D, k, dx and inflow (what is left of the start after 200 days is below 1e-7).
    TransportDriver rowsAlone(kReach, kLength, kSegments, {1.0, 1.0, 1.0, scheme});
    ASSERT_GT(rowsAlone.RunToSteady(1e4, 1e-13, 100), 0);
    double error = 0.0, leading = 0.0;
    for (size_t i = 0; i < static_cast<size_t>(kSegments); ++i) {
        const double x = rowsAlone.Centre(i), recorded = rows.back()[i + 1];
        EXPECT_NEAR(recorded, rowsAlone.Concentrations()[i], 1e-7) << "segment " << i;
        const double exact = SteadyProfile(kReach, InletOfScheme(scheme), x, kLength);
        error = std::max(error, std::abs(recorded - exact));
        leading = std::max(leading, std::abs(LeadingOrderSteadyProfile(kReach, scheme, 0.5, x, kLength) - exact));
    }
    // The grid allows its leading error term, within the 15 % that the O(dx^2) rest may add.
    EXPECT_NEAR(error / leading, 1.0, 0.15) << "error " << error << ", leading term " << leading;
}

INSTANTIATE_TEST_SUITE_P(BothSchemes, WholePipeline, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) { return info.param == 1 ? "Upwind" : "Central"; });

}  // namespace
