/*
 * Fills in the one zero velocity of the sediment bed's steady solids balance from the other two.
 * CalculateVelocity converts the project's first settling, burial and resuspension entries to
 * m/day and its densities to mg/L. Decide then picks which velocity to solve for from which inputs
 * are zero. A missing input, a unit failure or a non-finite result gives the caption "Nothing to
 * calculate." and no value.
 */
#include "editor/VelocityCalculator.h"

#include <cmath>

#include "data/ModelData.h"
#include "data/UnitsException.h"

namespace {

const char* const kNothing = "Nothing to calculate.";

struct BalanceInputs {
    double bedSolids, suspendedSolids;           // Cb, SS in mg/L
    double settling, burial, resuspension;       // S, B, R in m/day
};

double Burial(const BalanceInputs& v)
{
    // Solved from S·SS = (R + B)·Cb: with S 2, SS 10, R 0 and Cb 100, B = (20 − 0)/100 = 0.2.
    return (v.settling * v.suspendedSolids - v.resuspension * v.bedSolids) / v.bedSolids;
}

double Settling(const BalanceInputs& v)
{
    return (v.burial + v.resuspension) * v.bedSolids / v.suspendedSolids;
}

double Resuspension(const BalanceInputs& v)
{
    return (v.settling * v.suspendedSolids - v.burial * v.bedSolids) / v.bedSolids;
}

CalculatedVelocity Decide(const BalanceInputs& v)
{
    const double S = v.settling, B = v.burial, R = v.resuspension;
    // Cases are tried in order, so when R and S are positive burial is recomputed even if B is
    // set. When all three are zero, settling is solved and comes out as 0.
    if (R == 0 && B == 0 && S > 0)
        return {"Calculated Burial Velocity = ", Burial(v)};
    if (R == 0 && S == 0 && B > 0)
        return {"Calculated Settling Velocity = ", Settling(v)};
    if (R == 0 && S > 0 && B > 0)
        return {"Calculated Resuspension Velocity = ", Resuspension(v)};
    if (R > 0 && S > 0)
        return {"Calculated Burial Velocity = ", Burial(v)};
    if (R > 0 && S <= 0 && B > 0)
        return {"Calculated Settling Velocity = ", Settling(v)};
    if (R == 0 && S == 0 && B == 0 && v.suspendedSolids != 0)
        return {"Calculated Settling Velocity = ", Settling(v)};
    // The remaining cases have no single unknown, such as R positive with S and B both zero.
    return {kNothing, std::nullopt};
}

}  // namespace

CalculatedVelocity CalculateVelocity(ModelData& p)
{
    // A zero bed depth or time step, or any empty velocity table, stops before any conversion.
    if (p.SedimentBedDepth == 0 || p.TimeStep == 0 || p.SettlingVelocities.empty() ||
        p.BurialVelocities.empty() || p.ResuspensionVelocities.empty())
        return {kNothing, std::nullopt};
    try {
        UnitConverter& units = p.Converter;
        const wxString concentration = "mg/L", velocity = "m/day";
        BalanceInputs v;
        // Cb is the dry density in mg/L reduced by the porosity; for example, 2,650,000 mg/L at
        // porosity 0.6 gives 1,060,000.
        v.bedSolids = units.Convert(p.DrySedimentDensity, p.DrySedimentDensityUnits, concentration) *
                      (1 - p.SedimentPorosity);
        v.suspendedSolids =
            units.Convert(p.SuspendedSolidsConcentration, p.SuspendedSolidsUnits, concentration);
        v.settling = units.Convert(p.SettlingVelocities[0], p.SettlingVelocityUnits, velocity);
        v.burial = units.Convert(p.BurialVelocities[0], p.BurialVelocityUnits, velocity);
        v.resuspension =
            units.Convert(p.ResuspensionVelocities[0], p.ResuspensionVelocityUnits, velocity);
        CalculatedVelocity result = Decide(v);
        // Dividing by a zero Cb or SS gives infinity or NaN, which is shown as nothing calculated
        // rather than as a number.
        if (result.MetresPerDay && !std::isfinite(*result.MetresPerDay))
            return {kNothing, std::nullopt};
        return result;
    } catch (const wxUnitsException&) {
        return {kNothing, std::nullopt};
    }
}
