#pragma once

#include <vector>
#include <wx/string.h>

#include "data/FluxPoint.h"

using NodeRow = std::vector<double>;        // one value per node: upstream boundary, then each segment
using NodeSeries = std::vector<NodeRow>;    // one row per stored output time

// One contaminant: its properties as entered, the engine's per-segment working state during a run,
// and the rows recorded at output times.
struct Constituent {
    wxString ConstituentName;
    wxString ConstituentID;
    double DecayRateInWaterDissolved = 0.0;
    wxString DecayRateInWaterDissolvedUnits = "/day";
    double DecayRateInWaterParticulate = 0.0;
    wxString DecayRateInWaterParticulateUnits = "/day";
    double DecayRateInSedimentDissolved = 0.0;
    wxString DecayRateInSedimentDissolvedUnits = "/day";
    double DecayRateInSedimentParticulate = 0.0;
    wxString DecayRateInSedimentParticulateUnits = "/day";
    double VolatilizationRate = 0.0;
    wxString VolatilizationRateUnits = "m/day";
    double MassTransferVelocity = 0.0;
    wxString MassTransferVelocityUnits = "m/day";
    bool EnterKow = true;
    double OctanolWaterPartitionCoefficient = 0.0;
    double PartitionCoefficientInWater = 0.0;
    double PartitionCoefficientInSediment = 0.0;
    double HenrysLawConstant = 0.0;
    double MolecularWeight = 0.0;
    double MolecularDiffusivity = 0.0;
    wxString MolecularDiffusivityUnits = "m^2/day";
    bool CalcKv = false;
    bool CalcVd = false;

    // Engine working state, one entry per segment (mg/L; bed values per litre of bulk bed).
    std::vector<double> WaterConcentration;
    std::vector<double> NewWaterConcentration;
    std::vector<double> BedConcentration;
    std::vector<double> NewBedConcentration;

    double InitialConcentrationInWater = 0.0;
    wxString InitialConcentrationInWaterUnits = "mg/L";
    double InitialConcentrationInSediment = 0.0;
    wxString InitialConcentrationInSedimentUnits = "mg/kg";

    // Partition fractions per segment: dissolved and particulate in water, pore-water ratio and
    // particulate fraction in the bed.
    std::vector<double> DissolvedFractionWater;
    std::vector<double> ParticulateFractionWater;
    std::vector<double> PoreWaterRatio;
    std::vector<double> ParticulateFractionBed;

    std::vector<FluxPoint> ConstituentFlux;
    wxString ConstituentFluxUnits = "g/yr";
    wxString ConstituentFluxTimeUnits = "yr";

    NodeSeries WaterSeries;
    NodeSeries SedimentSeries;

    // Concentration entering the reach at time 0 (mg/L), set by the engine at the start of a run;
    // the results file's initial row begins with it.
    double UpstreamConcentrationAtTimeZero = 0.0;
};
