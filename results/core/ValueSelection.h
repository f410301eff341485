#pragma once

// Which values of the loaded results the user wants to see.
struct ValueSelection {
    bool Water = true;             // water column, else sediment bed
    bool SuspendedSolids = false;  // water column only
    bool Total = true;             // else dissolved (pore water in the bed)
    bool PerKilogram = false;      // sediment in "mg/kg" of bed solids
    int Constituent = 0;           // index in the results' constituents
};
