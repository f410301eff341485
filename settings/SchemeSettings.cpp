/*
 * Reads and writes the installation's default numerical settings in a wxConfigBase store, and
 * merges them into a project's own settings. ReadDefaultSchemes takes each missing key from a
 * default-constructed SchemeSettings. ProjectSchemes reads the store again on every call and uses
 * a stored value only where the project field is -1. The text check accepts only a plain decimal
 * weighting, and CorrectedPrintInterval clamps a typed print interval.
 */
#include "settings/SchemeSettings.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <wx/confbase.h>

#include "data/ModelData.h"
#include "data/TextForms.h"

namespace {

// The store holds a long, which is narrowed to int here; the built-in code is returned when the
// key is absent.
int ReadCode(wxConfigBase& store, const char* key, int builtIn)
{
    return static_cast<int>(store.ReadLong(key, builtIn));
}

double Resolved(double member, double stored)
{
    return member == -1.0 ? stored : member;
}

int Resolved(int member, int stored)
{
    return member == -1 ? stored : member;
}

}  // namespace

SchemeSettings ReadDefaultSchemes(wxConfigBase& store)
{
    const SchemeSettings builtIn;
    SchemeSettings settings;
    settings.AdvectionWeighting = store.ReadDouble("ThetaWeightingAdv", builtIn.AdvectionWeighting);
    settings.DispersionWeighting = store.ReadDouble("ThetaWeightingDif", builtIn.DispersionWeighting);
    settings.Scheme = ReadCode(store, "Scheme", builtIn.Scheme);
    settings.SolidsBalanceType = ReadCode(store, "SolidsBalanceType", builtIn.SolidsBalanceType);
    settings.AdaptiveSed = ReadCode(store, "AdaptSed", builtIn.AdaptiveSed);
    settings.SedimentRK4 = ReadCode(store, "SedimentRK4", builtIn.SedimentRK4);
    return settings;
}

void WriteDefaultSchemes(wxConfigBase& store, const SchemeSettings& settings, bool framework)
{
    store.Write("ThetaWeightingAdv", settings.AdvectionWeighting);
    store.Write("ThetaWeightingDif", settings.DispersionWeighting);
    store.Write("Scheme", static_cast<long>(settings.Scheme));
    // In the framework's editing mode the stored solids balance type keeps its earlier value.
    if (!framework)
        store.Write("SolidsBalanceType", static_cast<long>(settings.SolidsBalanceType));
    store.Write("AdaptSed", static_cast<long>(settings.AdaptiveSed));
    store.Write("SedimentRK4", static_cast<long>(settings.SedimentRK4));
    store.Flush();
}

SchemeSettings ProjectSchemes(const ModelData& project, wxConfigBase& store)
{
    const SchemeSettings stored = ReadDefaultSchemes(store);
    SchemeSettings settings;
    settings.AdvectionWeighting = Resolved(project.AdvectionParameter, stored.AdvectionWeighting);
    settings.DispersionWeighting = Resolved(project.DispersionParameter, stored.DispersionWeighting);
    settings.Scheme = Resolved(project.AdvectionScheme, stored.Scheme);
    settings.SolidsBalanceType = Resolved(project.SolidsBalanceType, stored.SolidsBalanceType);
    settings.AdaptiveSed = Resolved(project.AdaptiveSed, stored.AdaptiveSed);
    settings.SedimentRK4 = Resolved(project.SedimentRK4, stored.SedimentRK4);
    return settings;
}

bool IsValidWeighting(double weighting)
{
    return weighting >= 0 && weighting <= 1;
}

bool IsValidWeightingText(const wxString& text)
{
    const std::string number = text.Strip(wxString::both).ToStdString();
    // The character filter refuses every letter except e and E, so strtod never reads text such as
    // inf, nan or a hexadecimal number.
    if (number.empty() || number.find_first_not_of("0123456789.eE+-") != std::string::npos)
        return false;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // The whole text must be consumed: "0.5.5" stops at the second point and is refused, and
    // "1e400" overflows to infinity and fails isfinite.
    return end == number.c_str() + number.size() && std::isfinite(value) &&
           IsValidWeighting(value);
}

wxString CorrectedPrintInterval(const wxString& text)
{
    const double interval = ReadReal(text);
    // "-3" gives "1" and "250" gives "10"; 0 and 100 are kept, and a kept value returns the text
    // exactly as typed.
    if (interval < 0)
        return "1";
    if (interval > 100)
        return "10";
    return text;
}
