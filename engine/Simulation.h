#pragma once

class MassBalance;
class ModelData;
class RunObserver;
class wxConfigBase;

enum class RunOutcome { Completed, Failed, Stopped };

// Converts a validated project in place to model units and fixes the segmentation.
// Throws wxUnitsException when a unit cannot be converted.
void PrepareModelData(ModelData& project);

// Runs the whole time loop on a prepared project and, when it completes, writes the results
// file. The numerical defaults come from `settings`, or from the user's "Rivo" settings store
// when it is null. With a `balance`, it receives the run's mass budget (complete when the run
// completed); without one the run does no accounting at all. With `spoolRows` the recorded rows
// go straight into the results text (see ResultsSpool) and the series stay empty. Throws
// wxUnitsException when a unit cannot be converted.
RunOutcome RunTimeLoop(ModelData& project, RunObserver& observer, wxConfigBase* settings = nullptr,
                       MassBalance* balance = nullptr, bool spoolRows = false);
