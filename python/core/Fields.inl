#pragma once

#include "data/ProjectFields.h"

template <class Visit>
void VisitProjectMembers(ModelData& p, Visit&& visit)
{
    // The numerical settings and output options of the file's root element, and the third time
    // weighting, which the file does not keep.
    visit("Version", p.Version);
    visit("AdvectionParameter", p.AdvectionParameter);
    visit("DispersionParameter", p.DispersionParameter);
    visit("OtherParameter", p.OtherParameter);
    visit("AdvectionScheme", p.AdvectionScheme);
    visit("SolidsBalanceType", p.SolidsBalanceType);
    visit("AdaptiveSed", p.AdaptiveSed);
    visit("SedimentRK4", p.SedimentRK4);
    visit("AutoPrint", p.AutoPrint);
    visit("PrintInterval", p.PrintInterval);
    visit("PrintIntervalUnits", p.PrintIntervalUnits);
    visit("ConstituentLoadingType", p.ConstituentLoadingType);
    ModelParameterFields(p, visit);
    WaterColumnFields(p, visit);
    VelocityTables(p, [&](const char* labelName, wxString& label, const char* listName, const char*,
                          std::vector<double>& values) {
        visit(labelName, label);
        visit(listName, values);
    });
    visit("WaterFluxUnits", p.WaterFluxUnits);
    visit("WaterFluxTimeUnits", p.WaterFluxTimeUnits);
    visit("WaterFlux", p.WaterFlux);
    visit("SolidsFluxUnits", p.SolidsFluxUnits);
    visit("SolidsFluxTimeUnits", p.SolidsFluxTimeUnits);
    visit("SolidsFlux", p.SolidsFlux);
}

template <class Visit>
void VisitConstituentMembers(Constituent& c, Visit&& visit)
{
    visit("ConstituentName", c.ConstituentName);
    visit("ConstituentID", c.ConstituentID);
    ConstituentPropertyFields(c, visit);
    visit("ConstituentFluxTimeUnits", c.ConstituentFluxTimeUnits);
    visit("ConstituentFluxUnits", c.ConstituentFluxUnits);
    visit("ConstituentFlux", c.ConstituentFlux);
}

template <class Visit>
void VisitLocationMembers(UsageLocation& location, Visit&& visit)
{
    UsageLocationFields(location, visit);
}
