/*
 * Each function hands every leaf element name of one section, with a reference to its member, to
 * one callable in file order. With a const Data the callable can only read; with a non-const one
 * it can assign. In the model, water-column and constituent lists it must accept bool, int, double
 * and wxString. For VelocityTables it must accept a wxString and a std::vector<double>. Members
 * left out of the lists are never visited, such as MeanVelocity, ReachLength, ConstituentName and
 * the result series.
 */
#pragma once

// The leaf elements of each section of a project file, in the order they are written, with the
// member each one carries. The reader and the writer walk the same lists, so the element names
// and the order cannot drift apart. `Data` is the record or its const form; `visit` is called
// with (element name, member).

template <class Data, class Visit>
void ModelParameterFields(Data& data, Visit&& visit)
{
    // The string is the element name in the file, not the member's. Changing it changes the
    // format, while renaming only the member does not.
    visit("EnterNumberOfSegments", data.EnterNumberOfSegments);
    // NumberOfSegments is the only int among these fields.
    visit("NumberOfSegments", data.NumberOfSegments);
    visit("SegmentLength", data.SegmentLength);
    visit("SegmentLengthUnits", data.SegmentLengthUnits);
    // Each units element comes directly after the value it labels.
    visit("TimeStep", data.TimeStep);
    visit("TimeStepUnits", data.TimeStepUnits);
    visit("TotalTime", data.TotalTime);
    visit("TotalTimeUnits", data.TotalTimeUnits);
    visit("DispersionCoefficient", data.DispersionCoefficient);
    visit("DispersionUnits", data.DispersionUnits);
    visit("SedimentBedDepth", data.SedimentBedDepth);
    visit("SedimentBedDepthUnits", data.SedimentBedDepthUnits);
    // SedimentPorosity has no units element, and ModelData has no member for one.
    visit("SedimentPorosity", data.SedimentPorosity);
    visit("DrySedimentDensity", data.DrySedimentDensity);
    visit("DrySedimentDensityUnits", data.DrySedimentDensityUnits);
    visit("SuspendedSolidsConcentration", data.SuspendedSolidsConcentration);
    visit("SuspendedSolidsUnits", data.SuspendedSolidsUnits);
    // The organic carbon fractions carry no units elements.
    visit("FractionOrganicCarbonWater", data.FractionOrganicCarbonWater);
    visit("FractionOrganicCarbonSediment", data.FractionOrganicCarbonSediment);
    // AirTemperature has no units element; the member holds degrees Celsius.
    visit("AirTemperature", data.AirTemperature);
    visit("WindSpeed", data.WindSpeed);
    visit("WindSpeedUnits", data.WindSpeedUnits);
}

template <class Data, class Visit>
void WaterColumnFields(Data& data, Visit&& visit)
{
    // Both bool flags of the section are written before any value.
    visit("EnterCrossSectionalArea", data.EnterCrossSectionalArea);
    visit("ConstantCrossSectionalArea", data.ConstantCrossSectionalArea);
    visit("CrossSectionalArea", data.CrossSectionalArea);
    visit("CrossSectionalAreaUnits", data.CrossSectionalAreaUnits);
    visit("FlowRate", data.FlowRate);
    visit("FlowRateUnits", data.FlowRateUnits);
    // Depth is written before width, although ModelData declares width first; the file order is
    // set by these calls, not by the struct.
    visit("WaterColumnDepth", data.WaterColumnDepth);
    visit("WaterColumnDepthUnits", data.WaterColumnDepthUnits);
    visit("WaterColumnWidth", data.WaterColumnWidth);
    visit("WaterColumnWidthUnits", data.WaterColumnWidthUnits);
    // CoefficientA to CoefficientD have no units elements.
    visit("CoefficientA", data.CoefficientA);
    visit("CoefficientB", data.CoefficientB);
    visit("CoefficientC", data.CoefficientC);
    visit("CoefficientD", data.CoefficientD);
}

// The velocity table: `visit` gets (label element, label, list element, item element, sequence).
template <class Data, class Visit>
void VelocityTables(Data& data, Visit&& visit)
{
    // Each table's label element precedes its list. Distances use the item element "Distance",
    // while the three velocity lists share "Velocity" and differ only by their list element.
    visit("VelocityDistanceUnits", data.VelocityDistanceUnits, "VelocityDistances", "Distance",
          data.VelocityDistances);
    // Settling comes before burial here, although ModelData declares the burial list first.
    visit("SettlingVelocityUnits", data.SettlingVelocityUnits, "SettlingVelocities", "Velocity",
          data.SettlingVelocities);
    visit("BurialVelocityUnits", data.BurialVelocityUnits, "BurialVelocities", "Velocity",
          data.BurialVelocities);
    visit("ResuspensionVelocityUnits", data.ResuspensionVelocityUnits, "ResuspensionVelocities",
          "Velocity", data.ResuspensionVelocities);
}

// The properties of a constituent, the part that import takes from another project.
template <class Data, class Visit>
void ConstituentPropertyFields(Data& constituent, Visit&& visit)
{
    // Only properties are visited. The name, ID, loading series and working state are left alone,
    // so taking properties this way never renames a constituent.
    visit("DecayRateInWaterDissolved", constituent.DecayRateInWaterDissolved);
    visit("DecayRateInWaterDissolvedUnits", constituent.DecayRateInWaterDissolvedUnits);
    visit("DecayRateInWaterParticulate", constituent.DecayRateInWaterParticulate);
    visit("DecayRateInWaterParticulateUnits", constituent.DecayRateInWaterParticulateUnits);
    visit("DecayRateInSedimentDissolved", constituent.DecayRateInSedimentDissolved);
    visit("DecayRateInSedimentDissolvedUnits", constituent.DecayRateInSedimentDissolvedUnits);
    visit("DecayRateInSedimentParticulate", constituent.DecayRateInSedimentParticulate);
    visit("DecayRateInSedimentParticulateUnits", constituent.DecayRateInSedimentParticulateUnits);
    visit("VolatilizationRate", constituent.VolatilizationRate);
    visit("VolatilizationRateUnits", constituent.VolatilizationRateUnits);
    // The initial concentrations sit between volatilization and the partition values in the file,
    // unlike their place in Constituent.
    visit("InitialConcentrationInWater", constituent.InitialConcentrationInWater);
    visit("InitialConcentrationInWaterUnits", constituent.InitialConcentrationInWaterUnits);
    visit("InitialConcentrationInSediment", constituent.InitialConcentrationInSediment);
    visit("InitialConcentrationInSedimentUnits", constituent.InitialConcentrationInSedimentUnits);
    visit("OctanolWaterPartitionCoefficient", constituent.OctanolWaterPartitionCoefficient);
    visit("PartitionCoefficientInWater", constituent.PartitionCoefficientInWater);
    visit("PartitionCoefficientInSediment", constituent.PartitionCoefficientInSediment);
    visit("MassTransferVelocity", constituent.MassTransferVelocity);
    visit("MassTransferVelocityUnits", constituent.MassTransferVelocityUnits);
    // EnterKow, CalcKv and CalcVd are the bool elements of this list.
    visit("EnterKow", constituent.EnterKow);
    visit("MolecularWeight", constituent.MolecularWeight);
    visit("MolecularDiffusivity", constituent.MolecularDiffusivity);
    visit("MolecularDiffusivityUnits", constituent.MolecularDiffusivityUnits);
    visit("HenrysLawConstant", constituent.HenrysLawConstant);
    visit("CalcKv", constituent.CalcKv);
    visit("CalcVd", constituent.CalcVd);
}

template <class Data, class Visit>
void UsageLocationFields(Data& location, Visit&& visit)
{
    // A usage location's name is one of its visited elements, unlike a constituent's name.
    visit("LocationName", location.LocationName);
    visit("DownstreamDistance", location.DownstreamDistance);
    visit("DistanceUnits", location.DistanceUnits);
}
