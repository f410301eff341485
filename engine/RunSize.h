#pragma once

class ModelData;
class RunObserver;

// What a run needs before it starts, against what the machine offers: a run whose arrays,
// recorded rows or solver record cannot fit is refused before anything is allocated, with the
// sizes named, instead of exhausting memory or disk part-way.

struct RunSize {
    double steps = 0;         // time steps at the prepared step (the adaptive step takes more)
    double recordedRows = 0;  // result rows per series
    double memoryBytes = 0;   // per-segment arrays, recorded rows and the solver record's text
    double dumpBytes = 0;     // matrix.txt, when it is written
};

struct RunLimits {
    double memoryBytes;    // memory the run may take
    double dumpDiskBytes;  // room for matrix.txt in the current folder
    bool dumpWanted;       // matrix.txt is written
};

// At least what the prepared project with resolved numerical settings needs (never more).
RunSize EstimateRunSize(const ModelData& project, bool dumpWanted);

// Available memory (and swap, within the process's own limits) and the free space of the current
// folder; infinite where the system does not say.
RunLimits SystemRunLimits();

// False, with lines for the error file, when the run cannot be done within `limits`, or when
// its time could not advance step by step in double precision.
bool CheckRunFits(const ModelData& project, RunObserver& observer, const RunLimits& limits);
