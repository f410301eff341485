#pragma once

// The names under which the links of input fields to literature references are kept (the
// FieldName of a ReferenceField; each also picks its field's help topic). The input pages and the
// framework's own records take them from this one table, so a link made on a page is written to
// the framework's file, and one read from it shows on the page.
namespace ReferenceLabel {

// Model parameters.
inline constexpr char NumberOfSegments[] = "Number of Segments";
inline constexpr char SegmentLength[] = "Segment Length";
inline constexpr char TimeStep[] = "Time Step";
inline constexpr char TotalTime[] = "Total Simulation Time";
inline constexpr char Dispersion[] = "Longitudinal Dispersion Coefficient";
inline constexpr char SedimentBedDepth[] = "Depth of Sediment Active Layer";
inline constexpr char SedimentPorosity[] = "Sediment Porosity";
inline constexpr char DrySedimentDensity[] = "Dry Sediment Density";
inline constexpr char SuspendedSolids[] = "Suspended Solids Concentration at Point of Entry";
inline constexpr char OrganicCarbonWater[] = "Fraction Organic Carbon in Solids (Water Column)";
inline constexpr char OrganicCarbonSediment[] = "Fraction Organic Carbon in Solids (Sediment)";
inline constexpr char Temperature[] = "Temperature";
inline constexpr char WindSpeed[] = "Wind Speed";

// Hydraulic parameters; the distance is kept per usage location.
inline constexpr char StreamWidth[] = "Stream Width";
inline constexpr char StreamDepth[] = "Stream Depth";
inline constexpr char CrossSectionalArea[] = "Stream Cross-Sectional Area";
inline constexpr char StreamFlow[] = "Stream Flow";
inline constexpr char CoefficientA[] = "Coefficient A";
inline constexpr char CoefficientB[] = "Coefficient B";
inline constexpr char CoefficientC[] = "Coefficient C";
inline constexpr char CoefficientD[] = "Coefficient D";
inline constexpr char LocationDistance[] = "Distance to Usage Location";

// Constituent parameters, kept per constituent.
inline constexpr char CasId[] = "CAS ID";
inline constexpr char BackgroundConcentration[] = "Background Concentration";
inline constexpr char InitialSedimentConcentration[] = "Initial Sediment Concentration";
inline constexpr char DecayWaterDissolved[] = "Decay Rate in Water Column Dissolved";
inline constexpr char DecayWaterParticulate[] = "Decay Rate in Water Column Particulate";
inline constexpr char DecaySedimentDissolved[] = "Decay Rate in Sediment Bed Dissolved";
inline constexpr char DecaySedimentParticulate[] = "Decay Rate in Sediment Bed Particulate";
inline constexpr char OctanolWaterPartition[] = "Octanol-Water Partition Coefficient";
inline constexpr char PartitionWater[] = "Partition Coefficient in Water Column";
inline constexpr char PartitionSediment[] = "Partition Coefficient in Sediment Bed";
inline constexpr char Volatilization[] = "Volatilization Rate";
inline constexpr char MassTransfer[] = "Mass Transfer Velocity Across the Water-Sediment Interface";
inline constexpr char MolecularWeight[] = "Molecular Weight";
inline constexpr char MolecularDiffusivity[] = "Molecular Diffusivity";
inline constexpr char HenrysLawConstant[] = "Henry's Law Constant";

}  // namespace ReferenceLabel
