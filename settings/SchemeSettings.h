#pragma once

#include <wx/string.h>

class ModelData;
class wxConfigBase;

// The numerical settings kept both as the installation's defaults (in the settings store, which
// the model program reads for every project value of -1) and in each project.
struct SchemeSettings {
    double AdvectionWeighting = 0.55;   // "ThetaWeightingAdv"
    double DispersionWeighting = 0.55;  // "ThetaWeightingDif"
    int Scheme = 0;                     // "Scheme": 0 central, 1 upwind difference
    int SolidsBalanceType = 0;          // "SolidsBalanceType": 0 steady, 1 transported
    int AdaptiveSed = 1;                // "AdaptSed"
    int SedimentRK4 = 1;                // "SedimentRK4"
};

// The stored defaults, the built-in ones where the store has none.
SchemeSettings ReadDefaultSchemes(wxConfigBase& store);
// Stores the defaults; the solids balance type is left alone in the framework's editing mode.
void WriteDefaultSchemes(wxConfigBase& store, const SchemeSettings& settings, bool framework);
// The project's settings, each -1 replaced by the stored default.
SchemeSettings ProjectSchemes(const ModelData& project, wxConfigBase& store);

// A time weighting must lie in 0 .. 1.
bool IsValidWeighting(double weighting);
// A weighting as typed: one decimal number in 0 .. 1 and nothing else ("abc" is no 0).
bool IsValidWeightingText(const wxString& text);
// The print interval after the field is left: below 0 becomes "1", above 100 "10"; any other
// text stays as it is.
wxString CorrectedPrintInterval(const wxString& text);
