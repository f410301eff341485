#pragma once

#include <memory>
#include <vector>
#include <wx/string.h>

#include "data/Constituent.h"

// The content of one results file.
struct ModelResults {
    std::vector<double> Times;
    double SegmentLength = 0.0;
    wxString LengthUnits;
    int NodeCount = 0;
    double TotalTime = 0.0;
    wxString TimeUnits;
    std::vector<std::unique_ptr<Constituent>> ConstituentResults;  // name and series only
    NodeSeries SuspendedSolids;
    NodeSeries SolidsInBed;
};
