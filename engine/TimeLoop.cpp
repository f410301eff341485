// The time loop of a run: per step the hydraulics, the bed, the water column and the suspended
// solids, then the recorded rows, progress and the stop check; the results file at the end.

#include "engine/TimeLoop.h"

#include <climits>
#include <cmath>
#include <cwchar>
#include <optional>

#include "data/ModelData.h"
#include "data/ResultsSpool.h"
#include "engine/MassBalance.h"
#include "engine/NumericalSettings.h"
#include "engine/Preparation.h"
#include "engine/RunGuards.h"
#include "engine/RunObserver.h"
#include "engine/RunSize.h"

namespace {

// A time in days as a gauge position or range.
int WholeDays(double days)
{
    if (!(days < INT_MAX))
        return days > 0 ? INT_MAX : 0;
    return days > INT_MIN ? static_cast<int>(days) : INT_MIN;
}

void ResetSeries(ModelData& project)
{
    project.Results.Times.clear();
    project.SuspendedSolidsSeries.clear();
    project.BedSolidsSeries.clear();
    for (auto& c : project.Constituents) {
        c->WaterSeries.clear();
        c->SedimentSeries.clear();
    }
}

}  // namespace

TimeLoop::TimeLoop(ModelData& project, RunObserver& observer, bool dumpMatrices, MassBalance* balance)
    : project_(project),
      observer_(observer),
      hydraulics_(project),
      loadings_(project, hydraulics_),
      transfer_(project, hydraulics_),
      waterColumn_(project, hydraulics_, loadings_, transfer_, dumpMatrices),
      balance_(balance),
      schedule_(project.AutoPrint, project.AdaptiveSed, project.PrintInterval, project.TotalTime)
{
    if (balance_)
        accountant_.emplace(project, hydraulics_, loadings_, transfer_, waterColumn_, bedSweep_, *balance_);
}

RunOutcome TimeLoop::Run()
{
    Start();
    while (!Finished()) {
        if (!Step())
            return RunOutcome::Failed;
        if (observer_.StopRequested())
            return RunOutcome::Stopped;
    }
    return project_.WriteResults(spool_) ? RunOutcome::Completed : RunOutcome::Failed;
}

bool TimeLoop::Finished() const
{
    return !(timeDays_ < project_.TotalTime);
}

void TimeLoop::Start()
{
    // The adaptive step starts from a tenth of the prepared step and may grow back to it.
    if (project_.AdaptiveSed == 1)
        project_.TimeStep *= 0.1;
    observer_.NotifyProgress(0, "Running Model...", WholeDays(project_.TotalTime));
    timeDays_ = 0.0;
    hydraulics_.MeanVelocityMPerDay(timeDays_);
    SetInitialState();
    ResetSeries(project_);
    if (accountant_)
        accountant_->Begin();
}

void TimeLoop::SetInitialState()
{
    const size_t segments = static_cast<size_t>(project_.NumberOfSegments);
    for (size_t k = 0; k < project_.Constituents.size(); ++k) {
        Constituent& c = *project_.Constituents[k];
        PrepareConstituent(project_, c);
        c.WaterConcentration.assign(segments, c.InitialConcentrationInWater);
        c.NewWaterConcentration.assign(segments, c.InitialConcentrationInWater);
        c.BedConcentration.assign(segments, c.InitialConcentrationInSediment);
        c.NewBedConcentration.assign(segments, c.InitialConcentrationInSediment);
        c.DissolvedFractionWater.assign(segments, 0.0);
        c.ParticulateFractionWater.assign(segments, 0.0);
        c.PoreWaterRatio.assign(segments, 0.0);
        c.ParticulateFractionBed.assign(segments, 0.0);
        c.UpstreamConcentrationAtTimeZero = loadings_.BoundaryConcentration(0.0, k);
    }
    project_.WaterSolids.assign(segments, project_.SuspendedSolidsConcentration);
    project_.NewWaterSolids.assign(segments, project_.SuspendedSolidsConcentration);
    project_.BedSolids.assign(segments, (1 - project_.SedimentPorosity) * project_.DrySedimentDensity);
    project_.SettlingVelocity.assign(segments, 0.0);
    project_.ResuspensionVelocity.assign(segments, 0.0);
    project_.BurialVelocity.assign(segments, 0.0);
    project_.UpstreamSolidsAtTimeZero = loadings_.BoundarySolids(0.0);
    waterRow_.reserve(segments + 1);
    bedRow_.reserve(segments + 1);
}

bool TimeLoop::Step()
{
    const double t = timeDays_;
    if (!CheckHydraulics(hydraulics_, t, observer_))
        return false;
    const double velocity = hydraulics_.MeanVelocityMPerDay(t);
    numbers_ = ComputeStepNumbers(velocity, project_.TimeStep, project_.SegmentLength, project_.DispersionCoefficient);

    waterColumn_.RefreshFractions();
    if (!AdvanceBed())
        return false;
    // Mixing the inflow at the end of the step divides by the flow then, unless there is neither
    // a background flow nor a transported solids balance.
    const bool mixingDividesByFlow = project_.FlowRate != 0.0 || project_.SolidsBalanceType != 0;
    if (mixingDividesByFlow && !CheckFlow(hydraulics_, t + project_.TimeStep, observer_))
        return false;

    if (!waterColumn_.BuildConstituentRows(t, numbers_, observer_)) {
        NotifyCurrentTime(observer_, t);
        return false;
    }
    waterColumn_.SolveConstituents();
    if (project_.SolidsBalanceType == 1 && !waterColumn_.AdvanceSolids(t, numbers_, observer_)) {
        NotifyCurrentTime(observer_, t);
        return false;
    }

    if (accountant_)
        accountant_->Step(t, numbers_, bedTakeOver_ != BedTakeOver::Keep);
    // An inert bed is swept once; while it stays inert its balances are not needed again.
    if (bedTakeOver_ == BedTakeOver::Copy) {
        bedSweep_.Release();
        bedValues_ = {};
    }

    timeDays_ = t + project_.TimeStep;
    const bool print = schedule_.PrintAt(timeDays_);
    if (!TakeOverState(print))
        return false;
    if (balance_ && print)
        balance_->CloseInterval(timeDays_);
    return true;
}

bool TimeLoop::AdvanceBed()
{
    const double t = timeDays_;
    // With steady solids an inert bed stays inert. Its first step is swept (it turns a -0 into 0
    // and a value that is not finite into NaN); after it, every step leaves the bed as it is.
    const bool inert = project_.AdaptiveSed != 1 && project_.SolidsBalanceType == 0 &&
                       BedIsInert(project_, transfer_, t, waterColumn_.VelocitiesAllZero());
    const bool alreadyInert = bedTakeOver_ != BedTakeOver::Swap;
    bedTakeOver_ = !inert ? BedTakeOver::Swap : alreadyInert ? BedTakeOver::Keep : BedTakeOver::Copy;
    if (bedTakeOver_ == BedTakeOver::Keep)
        return CheckStepAdvances(t, project_.TimeStep, observer_);
    bedSweep_.Gather(project_, transfer_, t);
    if (project_.AdaptiveSed == 1) {
        const double chosen = adaptiveBed_.Choose(bedSweep_, project_.TimeStep, project_.BaseTimeStep);
        bedSweep_.Scatter(adaptiveBed_.Chosen(), project_);
        if (chosen != project_.TimeStep) {
            project_.TimeStep = chosen;
            numbers_ = ComputeStepNumbers(project_.MeanVelocity, chosen, project_.SegmentLength,
                                          project_.DispersionCoefficient);
        }
    } else {
        bedSweep_.Advance(bedSweep_.Start(), bedValues_, project_.TimeStep);
        bedSweep_.Scatter(bedValues_, project_);
    }
    return CheckStepAdvances(t, project_.TimeStep, observer_);
}

bool TimeLoop::TakeOverState(bool print)
{
    const double t = timeDays_;
    if (print)
        project_.Results.Times.push_back(t);
    NotifyStepProgress();
    for (size_t k = 0; k < project_.Constituents.size(); ++k) {
        Constituent& c = *project_.Constituents[k];
        c.WaterConcentration.swap(c.NewWaterConcentration);
        if (bedTakeOver_ == BedTakeOver::Swap)
            c.BedConcentration.swap(c.NewBedConcentration);
        else if (bedTakeOver_ == BedTakeOver::Copy)
            c.BedConcentration = c.NewBedConcentration;
        if (print && !RecordConstituentRows(k, loadings_.BoundaryConcentration(t, k)))
            return false;
    }
    project_.WaterSolids.swap(project_.NewWaterSolids);
    if (print && !RecordSolidsRows(loadings_.BoundarySolids(t)))
        return false;
    observer_.NotifyProgress(WholeDays(t), wxString(), -1);
    return true;
}

namespace {

// The first position from `from` on whose value is not finite, or the row's size.
size_t FirstNotFinite(const NodeRow& row, size_t from)
{
    while (from < row.size() && std::isfinite(row[from]))
        ++from;
    return from;
}

}  // namespace

bool TimeLoop::FillRows(const std::vector<double>& water, double boundary, const std::vector<double>& bed,
                        const Constituent* constituent)
{
    // Position 0 is the upstream end: the inflow in a water row, segment 0 again in a bed row.
    waterRow_.assign(1, boundary);
    waterRow_.insert(waterRow_.end(), water.begin(), water.end());
    bedRow_.assign(1, bed.front());
    bedRow_.insert(bedRow_.end(), bed.begin(), bed.end());

    const size_t inWater = FirstNotFinite(waterRow_, 0);
    const size_t inBed = FirstNotFinite(bedRow_, 1);
    if (inWater == waterRow_.size() && inBed == bedRow_.size())
        return true;
    // Nothing that is not finite is ever recorded: the run ends naming the first such value.
    if (inWater < waterRow_.size()) {
        const wxString quantity = constituent
                                      ? wxString::Format("Concentration of %s in water", constituent->ConstituentName)
                                      : wxString("Solids concentration in water");
        NotifyNotFinite(observer_, quantity, waterRow_[inWater], inWater, project_.SegmentLength, timeDays_);
    } else {
        const wxString quantity =
            constituent ? wxString::Format("Concentration of %s in sediment bed", constituent->ConstituentName)
                        : wxString("Solids concentration in sediment bed");
        NotifyNotFinite(observer_, quantity, bedRow_[inBed], inBed, project_.SegmentLength, timeDays_);
    }
    return false;
}

bool TimeLoop::RecordConstituentRows(size_t index, double boundary)
{
    Constituent& c = *project_.Constituents[index];
    if (!FillRows(c.WaterConcentration, boundary, c.BedConcentration, &c))
        return false;
    if (spool_) {
        spool_->AddRow(index, timeDays_, waterRow_, &bedRow_);
        return true;
    }
    c.WaterSeries.push_back(waterRow_);
    c.SedimentSeries.push_back(bedRow_);
    return true;
}

bool TimeLoop::RecordSolidsRows(double boundary)
{
    if (!FillRows(project_.WaterSolids, boundary, project_.BedSolids, nullptr))
        return false;
    if (spool_) {
        // The solids blocks follow the constituents' in the results file.
        const size_t block = project_.Constituents.size();
        spool_->AddRow(block, timeDays_, waterRow_, nullptr);
        spool_->AddRow(block + 1, timeDays_, bedRow_, nullptr);
        return true;
    }
    project_.SuspendedSolidsSeries.push_back(waterRow_);
    project_.BedSolidsSeries.push_back(bedRow_);
    return true;
}

void TimeLoop::NotifyStepProgress()
{
    // The last step's text is always reported: it is what stays on screen.
    if (!observer_.ProgressDue() && timeDays_ < project_.TotalTime)
        return;
    // Formatted into a reused buffer: this runs at every step the observer shows.
    wchar_t text[160];
    const int length = std::swprintf(text, sizeof text / sizeof text[0],
                                     L"Time step = %.4f days|Simulation time = %.2f days", project_.TimeStep,
                                     timeDays_);
    progressText_.assign(text, length > 0 ? static_cast<size_t>(length) : 0);
    observer_.NotifyProgress(WholeDays(timeDays_), progressText_, -1);
}

bool ReadyToRun(ModelData& project, RunObserver& observer, wxConfigBase* settings, const RunLimits& limits)
{
    ResolveNumericalSettings(project, settings);
    return CheckRunLength(project, observer) && CheckSegmentation(project, observer) &&
           CheckRunFits(project, observer, limits);
}

RunOutcome RunTimeLoop(ModelData& project, RunObserver& observer, wxConfigBase* settings, MassBalance* balance,
                       bool spoolRows)
{
    RunLimits limits = SystemRunLimits();
    limits.rowsSpooled = spoolRows;
    if (!ReadyToRun(project, observer, settings, limits))
        return RunOutcome::Failed;
    TimeLoop loop(project, observer, MatrixDumpWanted(), balance);
    std::optional<ResultsSpool> spool;
    if (spoolRows) {
        spool.emplace(project.ResultsPath, project.Constituents.size() + 2);
        loop.SpoolRows(&*spool);
    }
    return loop.Run();
}
