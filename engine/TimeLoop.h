#pragma once

#include <optional>
#include <vector>
#include <wx/string.h>

#include "data/Constituent.h"
#include "engine/AdaptiveBedStep.h"
#include "engine/BalanceAccountant.h"
#include "engine/Hydraulics.h"
#include "engine/Loadings.h"
#include "engine/PrintSchedule.h"
#include "engine/SedimentBed.h"
#include "engine/Simulation.h"
#include "engine/TransferVelocities.h"
#include "engine/WaterColumn.h"

class MassBalance;
class ModelData;
class ResultsSpool;
class RunObserver;
class wxConfigBase;
struct RunLimits;

// Resolves the numerical settings of a prepared project (see ResolveNumericalSettings) and checks
// that a run can start within `limits`; false with the reasons posted to `observer`.
bool ReadyToRun(ModelData& project, RunObserver& observer, wxConfigBase* settings, const RunLimits& limits);

// One run of a prepared project with resolved settings: the initial state, the steps, the
// recorded rows and the results file. Holds every per-run object, so nothing outlives the run.
class TimeLoop {
public:
    // `dumpMatrices`: whether each solve is recorded in matrix.txt in the current folder. With a
    // `balance`, the run's mass budget is accumulated into it as the run goes.
    TimeLoop(ModelData& project, RunObserver& observer, bool dumpMatrices = MatrixDumpWanted(),
             MassBalance* balance = nullptr);

    RunOutcome Run();
    // Records the rows into `spool` instead of the series, and writes the results file from it.
    void SpoolRows(ResultsSpool* spool) { spool_ = spool; }

    // Stepping by the caller, without the results file: Start once, then Step until Finished.
    void Start();
    // One step from the current time; false when the run failed (its lines posted).
    bool Step();
    bool Finished() const;
    double TimeDays() const { return timeDays_; }

private:
    void SetInitialState();
    bool AdvanceBed();
    // Takes the new state over as current; when printing, records the rows. False when a
    // recorded value is not finite.
    bool TakeOverState(bool print);
    // Fills the reused rows of a constituent or, when it is null, of the solids; false when a
    // value is not finite (its lines posted).
    bool FillRows(const std::vector<double>& water, double boundary, const std::vector<double>& bed,
                  const Constituent* constituent);
    bool RecordConstituentRows(size_t index, double boundary);
    bool RecordSolidsRows(double boundary);
    void NotifyStepProgress();

    ModelData& project_;
    RunObserver& observer_;
    Hydraulics hydraulics_;
    Loadings loadings_;
    TransferVelocities transfer_;
    WaterColumn waterColumn_;
    BedSweep bedSweep_;
    AdaptiveBedStep adaptiveBed_;
    std::vector<double> bedValues_;
    MassBalance* balance_;
    std::optional<BalanceAccountant> accountant_;  // only when a budget is asked for
    // How the step's new bed becomes the current one: exchanged, copied, or already in place.
    enum class BedTakeOver { Swap, Copy, Keep };
    BedTakeOver bedTakeOver_ = BedTakeOver::Swap;
    PrintSchedule schedule_;
    NodeRow waterRow_, bedRow_;
    ResultsSpool* spool_ = nullptr;
    double timeDays_ = 0.0;
    StepNumbers numbers_;
    wxString progressText_;
};
