#pragma once

#include <wx/string.h>

// A named point of use downstream; the farthest one fixes the length of the modelled reach.
struct UsageLocation {
    wxString LocationName;
    wxString LocationID;  // framework module ID; never stored in the project file
    double DownstreamDistance = 0.0;
    wxString DistanceUnits = "m";
};
