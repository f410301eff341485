/*
 * Each function builds a new wxArrayString from a fixed list of unit labels on every call, so
 * callers own and may change their copy. Labels are matched against the conversion table only by
 * whole-label, case-insensitive comparison. "l/s" and "L/s" therefore reach the same rows, while
 * "d" and "day", or "lb" and "lbs", are distinct labels that each need rows of their own.
 */
#include <initializer_list>

#include "data/UnitConverter.h"
#include "data/UnitLists.h"

namespace {

// The narrow literals are converted into wxStrings as they are added; reserving first avoids
// regrowth for the longer lists.
wxArrayString Labels(std::initializer_list<const char*> labels)
{
    wxArrayString list;
    list.reserve(labels.size());
    for (const char* label : labels)
        list.Add(label);
    return list;
}

}  // namespace

wxArrayString TimeUnitList()
{
    // The same labels serve as the time parts of compound labels elsewhere, such as the
    // denominators of the velocity, flow and rate lists.
    return Labels({"s", "mn", "hr", "day", "yr"});
}

wxArrayString LengthUnitList()
{
    return Labels({"mm", "cm", "m", "km", "in", "ft", "yd", "mi"});
}

wxArrayString AreaUnitList()
{
    return Labels({"mm^2", "cm^2", "m^2", "km^2", "in^2", "ft^2", "yd^2", "mi^2"});
}

wxArrayString VelocityUnitList()
{
    return Labels({"cm/s",   "cm/mn",  "m/s",    "m/mn",   "m/day",  "m/yr",   "cm/hr",
                   "m/hr",   "km/hr",  "km/day", "km/yr",  "in/s",   "in/mn",  "ft/mn",
                   "ft/hr",  "yd/hr",  "yd/mn",  "ft/s",   "ft/day", "ft/yr",  "yd/s",
                   "yd/day", "yd/yr",  "mi/hr",  "mi/day", "mi/yr"});
}

wxArrayString ConcentrationUnitList()
{
    return Labels({"mg/L", "g/L", "g/m^3", "kg/L", "kg/m^3", "lb/ft^3", "lb/yd^3"});
}

wxArrayString FlowUnitList()
{
    return Labels({"cm^3/s",   "m^3/s",    "l/s",      "cm^3/mn",  "m^3/mn",   "l/mn",
                   "cm^3/hr",  "m^3/hr",   "l/hr",     "m^3/day",  "l/day",    "m^3/yr",
                   "l/yr",     "in^3/s",   "ft^3/s",   "yd^3/s",   "in^3/mn",  "ft^3/mn",
                   "yd^3/mn",  "in^3/hr",  "ft^3/hr",  "yd^3/hr",  "ft^3/day", "yd^3/day",
                   "ft^3/yr",  "yd^3/yr"});
}

wxArrayString DensityUnitList()
{
    return Labels({"mg/L", "mg/m^3", "g/L", "g/m^3", "kg/L", "kg/m^3", "oz/ft^3", "lbs/ft^3"});
}

wxArrayString RateUnitList()
{
    // With a leading "/", ConvertLabel finds equal empty numerators, so only the time part
    // converts. For example, "/s" to "/day" multiplies by the "day" to "s" factor.
    return Labels({"/s", "/mn", "/hr", "/day", "/yr"});
}

wxArrayString DiffusivityUnitList()
{
    return Labels({"cm^2/s",  "cm^2/mn", "cm^2/hr", "m^2/s",   "m^2/mn",  "m^2/hr",
                   "m^2/day", "in^2/s",  "in^2/mn", "in^2/hr", "ft^2/s",  "ft^2/mn",
                   "ft^2/hr", "ft^2/day", "yd^2/mn", "yd^2/hr", "yd^2/day"});
}

wxArrayString MassRatioUnitList()
{
    return Labels({"mg/g", "mg/kg", "g/g", "g/kg", "kg/kg", "oz/lb", "lb/lb", "lb/ton"});
}

wxArrayString MassFluxUnitList()
{
    // These use "d" for the day, unlike the "day" of the other lists, so they rely on rows written
    // with "d".
    return Labels({"mg/yr", "g/yr", "kg/yr", "mg/d", "g/d", "g/s", "g/mn", "mg/s", "mg/mn", "mg/hr",
                   "g/hr", "kg/hr"});
}

wxArrayString ConstituentLoadingUnitList(const wxString& loadingType)
{
    // The comparison is exact and case-sensitive; any other text, the empty string included, gives
    // the concentration labels.
    return loadingType == "Constituent Fluxes" ? MassFluxUnitList() : DensityUnitList();
}

wxArrayString LoadingTimeUnitList()
{
    // Compared with TimeUnitList this leaves out "hr".
    return Labels({"s", "mn", "day", "yr"});
}

wxArrayString LoadingFlowUnitList()
{
    // A subset of FlowUnitList: the per-minute labels are left out.
    return Labels({"cm^3/s",   "m^3/s",    "l/s",     "cm^3/hr", "m^3/hr",  "l/hr",    "m^3/day",
                   "l/day",    "m^3/yr",   "l/yr",    "in^3/s",  "ft^3/s",  "yd^3/s",  "in^3/hr",
                   "ft^3/hr",  "yd^3/hr",  "ft^3/day", "yd^3/day", "ft^3/yr", "yd^3/yr"});
}

wxArrayString SedimentationVelocityUnitList()
{
    // A subset of VelocityUnitList, keeping the per-second, per-day and per-year labels.
    return Labels({"cm/s",   "m/s",   "m/day", "m/yr",   "km/day", "km/yr",  "in/s",  "ft/s",
                   "ft/day", "ft/yr", "yd/s",  "yd/day", "yd/yr",  "mi/day", "mi/yr"});
}
