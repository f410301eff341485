// Volatilization (two-film theory with wind- and flow-driven liquid film) and water-bed mass
// transfer velocities.

#include "engine/TransferVelocities.h"

#include <algorithm>
#include <cmath>

#include "data/ModelData.h"

namespace {

constexpr double kZeroCelsiusInKelvin = 273.15;
constexpr double kGasConstantAtmM3PerMolK = 8.206e-5;
constexpr double kWaterMolecularWeight = 18.0;
constexpr double kOxygenMolecularWeight = 32.0;
constexpr double kLeastGasFilmMPerDay = 100.0;
constexpr double kTwoThirds = 0.6666666666666666;

}  // namespace

TransferVelocities::TransferVelocities(ModelData& project, Hydraulics& hydraulics)
    : project_(project),
      hydraulics_(hydraulics),
      volatilization_(project.Constituents.size()),
      massTransfer_(project.Constituents.size())
{
}

// When CalcKv is off the entered VolatilizationRate is returned as it stands. Otherwise a new
// value is computed only when the kept result does not hold for timeDays. The new value is also
// written back into the constituent, so its entered rate is replaced from then on.
double TransferVelocities::Volatilization(double timeDays, size_t k)
{
    Constituent& c = *project_.Constituents[k];
    if (!c.CalcKv)
        return c.VolatilizationRate;
    if (!volatilization_[k].Holds(timeDays))
        c.VolatilizationRate = volatilization_[k].Keep(timeDays, ComputeVolatilization(timeDays, c));
    return volatilization_[k].Value();
}

// This mirrors Volatilization for the bed. When CalcVd is off the entered MassTransferVelocity is
// returned. Otherwise a recomputed vd is kept for its time and overwrites the constituent's
// entered value.
double TransferVelocities::MassTransfer(double timeDays, size_t k)
{
    Constituent& c = *project_.Constituents[k];
    if (!c.CalcVd)
        return c.MassTransferVelocity;
    if (!massTransfer_[k].Holds(timeDays))
        c.MassTransferVelocity = massTransfer_[k].Keep(timeDays, ComputeMassTransfer(timeDays, c));
    return massTransfer_[k].Value();
}

double TransferVelocities::ComputeVolatilization(double timeDays, const Constituent& c)
{
    UnitConverter& converter = project_.Converter;
    const double windMPerS = converter.Convert(project_.WindSpeed, project_.WindSpeedUnits, units_.metresPerSecond);
    // Flow divided by cross-sectional area gives the mean flow velocity, first in m/yr, then
    // converted for the reaeration formula.
    const double flowVelocityMPerYr = hydraulics_.FlowM3PerYr(timeDays, true) / hydraulics_.AreaM2(timeDays, true);
    const double flowVelocityMPerS =
        converter.Convert(flowVelocityMPerYr, units_.metresPerYear, units_.metresPerSecond);
    const double depthM = hydraulics_.DepthM(timeDays, true);

    const double temperatureC = project_.AirTemperature;
    // Dividing the Henry's law constant by RT makes it dimensionless, using the air temperature in
    // kelvin. For example, at 20 °C RT is 293.15 × 8.206e-5 ≈ 0.02406, so 2.4e-3 atm·m³/mol
    // becomes about 0.0998.
    const double henryDimensionless =
        c.HenrysLawConstant / ((temperatureC + kZeroCelsiusInKelvin) * kGasConstantAtmM3PerMolK);
    const double mw = c.MolecularWeight;

    // The gas film grows with wind and shrinks with molecular weight through (18/mw)^0.25. It is
    // held at no less than 100 m/day, so calm air still gives a finite gas-side velocity.
    double gasFilm = 168 * std::pow(kWaterMolecularWeight / mw, 0.25) * windMPerS;
    if (gasFilm < kLeastGasFilmMPerDay)
        gasFilm = kLeastGasFilmMPerDay;

    // Liquid film for oxygen: driven by wind or by the flow, whichever is faster.
    const double windDriven = 0.728 * std::pow(windMPerS, 0.5) - 0.317 * windMPerS + 0.0372 * (windMPerS * windMPerS);
    // This flow-driven term depends on the square root of velocity over depth, with velocity in
    // m/s and depth in m.
    const double flowDriven = 3.95 * std::pow(flowVelocityMPerS / depthM, 0.5);
    const double oxygenLiquidFilm = std::max(windDriven, flowDriven);
    // The faster oxygen film is scaled to this constituent by (32/mw)^0.25.
    const double liquidFilm = std::pow(kOxygenMolecularWeight / mw, 0.25) * oxygenLiquidFilm;

    // The two films act as resistances in series: 1/Kv = 1/KL + 1/(H·KG). For example, with H =
    // 0.1, KL = 1 and KG = 100, this gives 0.1·1·100/(10 + 1) ≈ 0.91.
    return henryDimensionless * liquidFilm * gasFilm / (henryDimensionless * gasFilm + liquidFilm);
}

// vd is the smaller of two velocities. One is a flow-driven film velocity scaled by the
// diffusivity-to-viscosity ratio. The other is a pore-water velocity set by sediment porosity and
// molecular weight.
double TransferVelocities::ComputeMassTransfer(double timeDays, const Constituent& c)
{
    UnitConverter& converter = project_.Converter;
    const double flowVelocityMPerYr = hydraulics_.FlowM3PerYr(timeDays, true) / hydraulics_.AreaM2(timeDays, true);
    const double flowVelocityMPerDay = converter.Convert(flowVelocityMPerYr, units_.metresPerYear, units_.metresPerDay);

    const double t = project_.AirTemperature;
    // This is the kinematic viscosity of water at t °C: 1.79e-6 m²/s at 0 °C, and about 1.02e-6 at
    // 20 °C, where the denominator is about 1.762.
    const double viscosityM2PerS = 1.79e-6 / (1 + 0.03368 * t + 0.000221 * (t * t));
    double filmMPerDay = 0.0;
    // With zero viscosity the film velocity is left at zero instead of dividing by it.
    if (viscosityM2PerS != 0.0) {
        const double diffusivityM2PerS =
            converter.Convert(c.MolecularDiffusivity, c.MolecularDiffusivityUnits, units_.diffusivity);
        // The film velocity is (D/ν)^(2/3) × 0.1 × U/24, with U the mean flow velocity in m/day.
        filmMPerDay = std::pow(diffusivityM2PerS / viscosityM2PerS, kTwoThirds) * 0.1 * flowVelocityMPerDay / 24;
    }
    // The pore-water velocity is computed in cm/day and converted to m/day before the comparison.
    const double poreCmPerDay = 19 * project_.SedimentPorosity * std::pow(c.MolecularWeight, -kTwoThirds);
    const double poreMPerDay = converter.Convert(poreCmPerDay, units_.centimetresPerDay, units_.metresPerDay);
    // The smaller of the two velocities is the one that limits the exchange.
    return filmMPerDay < poreMPerDay ? filmMPerDay : poreMPerDay;
}
