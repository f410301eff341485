#pragma once

#include <wx/string.h>

class ModelData;
class RunObserver;

// What a run needs before it starts, against what the machine offers: a run whose arrays,
// recorded rows or solver record cannot fit is refused before anything is allocated, with the
// sizes the user gave named, instead of exhausting memory or disk part-way.

struct RunSize {
    double segments = 0;      // of the prepared project, also where the count overflowed
    double steps = 0;         // time steps at the prepared step (the adaptive step takes more)
    double recordedRows = 0;  // result rows per series
    double memoryBytes = 0;   // what the run adds to the process: arrays, rows, the results text
    double dumpBytes = 0;     // matrix.txt, when it is written
};

struct RunLimits {
    double memoryBytes;    // memory the run may add to the process
    double dumpDiskBytes;  // room for matrix.txt in the current folder
    bool dumpWanted;       // matrix.txt is written
    bool rowsSpooled = false;  // recorded rows go to the results text as they come (ResultsSpool)
};

// What the prepared project with resolved numerical settings adds to the process's peak
// resident size while it runs.
RunSize EstimateRunSize(const ModelData& project, bool dumpWanted, bool rowsSpooled = false);

// The segments of the prepared project as a count, also where it did not fit the project's
// integer (preparation then leaves 0).
double PreparedSegmentCount(const ModelData& project);

// The segments as the user gave them: "1000 segments", or "1001 segments of 2.5 m" where the
// segment length was given.
wxString GivenSegments(const ModelData& project);

// Memory the machine can still give (and swap), and what the process's own limits leave beyond
// what it holds now; the free space of the current folder. Infinite where the system does not say.
RunLimits SystemRunLimits();

// False, with lines for the error file, when the run cannot be done within `limits`, or when
// its time could not advance step by step in double precision.
bool CheckRunFits(const ModelData& project, RunObserver& observer, const RunLimits& limits);
