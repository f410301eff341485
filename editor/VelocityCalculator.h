#pragma once

#include <optional>
#include <wx/string.h>

class ModelData;

// What the velocity calculator shows: the caption and, when something was calculated, the
// velocity in m/day.
struct CalculatedVelocity {
    wxString Caption;
    std::optional<double> MetresPerDay;
};

// The one velocity of the first table entries (settling S, burial B, resuspension R) that the
// user left at zero, from the bed's steady solids balance S SS = (R + B) Cb with the entering
// suspended solids SS and the bed solids Cb = dry density (1 - porosity).
CalculatedVelocity CalculateVelocity(ModelData& project);
