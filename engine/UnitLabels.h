#pragma once

#include <wx/string.h>

// The unit labels the engine converts to during a run, built once so that the conversions
// repeated at every step do not build strings.
struct UnitLabels {
    const wxString day{"day"};
    const wxString flow{"m^3/yr"};           // flow and water loading
    const wxString concentration{"mg/L"};
    const wxString massFlux{"g/yr"};
    const wxString gramsPerCubicMetre{"g/m^3"};
    const wxString metresPerYear{"m/yr"};
    const wxString metresPerSecond{"m/s"};
    const wxString metresPerDay{"m/day"};
    const wxString centimetresPerDay{"cm/day"};
    const wxString diffusivity{"m^2/s"};
};
