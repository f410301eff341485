/*
 * Computes the volatilization rate and water-bed mass transfer velocity a run would start with for
 * one constituent. Only the rate inputs of the edited project are copied into a scratch ModelData.
 * That copy is prepared as a run would prepare it, and the engine's Hydraulics and
 * TransferVelocities are asked for both values at time zero. Each value comes back in metres per
 * day and is converted to the constituent's own units through the project's converter; a
 * non-finite value leaves that rate empty.
 */
#include "editor/CalculatedRates.h"

#include <cmath>

#include "data/ModelData.h"
#include "data/UnitsException.h"
#include "engine/Hydraulics.h"
#include "engine/Simulation.h"
#include "engine/TransferVelocities.h"

namespace {

// A grid row whose value and time are both -1 counts as empty and is left out of the copy, like
// rows that are not saved.
bool IsEmptyRow(const FluxPoint& point)
{
    return point.Value == -1 && point.Time == -1;
}

// The inputs the rates depend on, as a run would read them from the saved project (empty grid
// rows are not saved).
void CopyRateInputs(const ModelData& from, ModelData& to, const Constituent& constituent)
{
    to.FlowRate = from.FlowRate;
    to.FlowRateUnits = from.FlowRateUnits;
    to.WaterFlux.clear();
    for (const FluxPoint& point : from.WaterFlux)
        if (!IsEmptyRow(point))
            to.WaterFlux.push_back(point);
    to.WaterFluxUnits = from.WaterFluxUnits;
    to.WaterFluxTimeUnits = from.WaterFluxTimeUnits;
    to.EnterCrossSectionalArea = from.EnterCrossSectionalArea;
    to.ConstantCrossSectionalArea = from.ConstantCrossSectionalArea;
    to.CrossSectionalArea = from.CrossSectionalArea;
    to.CrossSectionalAreaUnits = from.CrossSectionalAreaUnits;
    to.WaterColumnWidth = from.WaterColumnWidth;
    to.WaterColumnWidthUnits = from.WaterColumnWidthUnits;
    to.WaterColumnDepth = from.WaterColumnDepth;
    to.WaterColumnDepthUnits = from.WaterColumnDepthUnits;
    to.CoefficientA = from.CoefficientA;
    to.CoefficientB = from.CoefficientB;
    to.CoefficientC = from.CoefficientC;
    to.CoefficientD = from.CoefficientD;
    to.WindSpeed = from.WindSpeed;
    to.WindSpeedUnits = from.WindSpeedUnits;
    to.AirTemperature = from.AirTemperature;
    to.SedimentPorosity = from.SedimentPorosity;

    // The copy carries only the four properties the transfer relations read, with both calculation
    // flags set. It becomes the scratch project's single constituent.
    auto copy = std::make_unique<Constituent>();
    copy->MolecularWeight = constituent.MolecularWeight;
    copy->HenrysLawConstant = constituent.HenrysLawConstant;
    copy->MolecularDiffusivity = constituent.MolecularDiffusivity;
    copy->MolecularDiffusivityUnits = constituent.MolecularDiffusivityUnits;
    copy->CalcKv = true;
    copy->CalcVd = true;
    to.Constituents.clear();
    to.Constituents.push_back(std::move(copy));
}

std::optional<double> InUnits(ModelData& project, double metresPerDay, const wxString& units)
{
    // Checked before and after conversion: the engine's value may already be NaN or infinite, and
    // a conversion may turn a finite value into a non-finite one.
    if (!std::isfinite(metresPerDay))
        return std::nullopt;
    const double value = project.Converter.Convert(metresPerDay, "m/day", units);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

CalculatedRates CalculateRates(ModelData& project, const Constituent& constituent)
{
    CalculatedRates rates;
    try {
        // PrepareModelData and the engine objects work on this copy, so the grids and constituents
        // of the edited project stay as entered.
        ModelData scratch;
        CopyRateInputs(project, scratch, constituent);
        PrepareModelData(scratch);
        Hydraulics hydraulics(scratch);
        TransferVelocities transfer(scratch, hydraulics);
        constexpr double kStart = 0.0;
        // Both rates are taken at time zero, the start of a run, and each is converted to its own
        // unit field of the constituent.
        rates.Volatilization = InUnits(project, transfer.Volatilization(kStart, 0),
                                       constituent.VolatilizationRateUnits);
        rates.MassTransfer = InUnits(project, transfer.MassTransfer(kStart, 0),
                                     constituent.MassTransferVelocityUnits);
    } catch (const wxUnitsException&) {
        return {};
    }
    return rates;
}
