#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Unit lists beyond the input pages' fields (those are declared beside UnitConverter).

// A mass per time: the loadings of constituents given as fluxes.
wxArrayString MassFluxUnitList();
// The labels of constituent loadings of the project's loading type: mass fluxes for
// "Constituent Fluxes", otherwise concentrations (DensityUnitList).
wxArrayString ConstituentLoadingUnitList(const wxString& loadingType);

// The shorter lists the grids of the loading and sedimentation pages offer: times and flows of
// the loading series, and the velocities of the sedimentation table.
wxArrayString LoadingTimeUnitList();
wxArrayString LoadingFlowUnitList();
wxArrayString SedimentationVelocityUnitList();
