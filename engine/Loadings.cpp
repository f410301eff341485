// Boundary values of the reach: suspended solids and constituent concentrations of the water
// that enters it, from the background flow and the loading series.

#include "engine/Loadings.h"

#include "data/ModelData.h"

// The loading type string is read once here, so a later change to it has no effect on this object.
// Each constituent gets one kept loading and one kept boundary value, so k must stay below the
// constituent count taken now.
Loadings::Loadings(ModelData& project, Hydraulics& hydraulics)
    : project_(project),
      hydraulics_(hydraulics),
      loadingsAreMassFluxes_(project.ConstituentLoadingType == "Constituent Fluxes"),
      loading_(project.Constituents.size()),
      boundary_(project.Constituents.size())
{
}

double Loadings::SolidsLoading(double timeDays)
{
    // Only the times are converted to days; the values are passed through as stored.
    UnitConverter& converter = project_.Converter;
    // The values were converted to mg/L when the project was prepared.
    return InterpolateLoading(project_.SolidsFlux, timeDays, [&](const FluxPoint& p) {
        return FluxPoint{p.Value, converter.Convert(p.Time, project_.SolidsFluxTimeUnits, units_.day)};
    });
}

// Repeated calls for the same time return the kept value without calling into Hydraulics again.
double Loadings::BoundarySolids(double timeDays)
{
    if (solids_.Holds(timeDays))
        return solids_.Value();
    const double loadingSolids = SolidsLoading(timeDays);
    double solids = project_.SuspendedSolidsConcentration;
    // A solids balance type of 0 gives the background concentration unchanged. Any other type
    // mixes by flow: background flow 100 at 10 mg/L plus water loading 50 at 40 mg/L, over a flow
    // of 150, gives (1000 + 2000) / 150 = 20 mg/L.
    if (project_.SolidsBalanceType != 0) {
        const double backgroundFlow = project_.FlowRate;
        solids = (backgroundFlow * project_.SuspendedSolidsConcentration
                  + hydraulics_.WaterLoadingM3PerYr(timeDays) * loadingSolids)
                 / hydraulics_.FlowM3PerYr(timeDays);
    }
    return solids_.Keep(timeDays, solids);
}

double Loadings::ConstituentLoading(double timeDays, size_t k)
{
    if (loading_[k].Holds(timeDays))
        return loading_[k].Value();
    const double waterLoading = hydraulics_.WaterLoadingM3PerYr(timeDays);
    double loading = 0.0;
    // Without water loading the result stays 0, and the mass-flux branch never divides by zero.
    if (waterLoading != 0.0) {
        const Constituent& c = *project_.Constituents[k];
        UnitConverter& converter = project_.Converter;
        // The water loading used to divide every point is the one at timeDays, not at the point's
        // own time.
        loading = InterpolateLoading(c.ConstituentFlux, timeDays, [&](const FluxPoint& p) {
            FluxPoint point;
            point.Time = converter.Convert(p.Time, c.ConstituentFluxTimeUnits, units_.day);
            if (loadingsAreMassFluxes_) {
                // A mass flux carried by the loading water gives its concentration.
                double value = converter.Convert(p.Value, c.ConstituentFluxUnits, units_.massFlux);
                if (value > 0)
                    value = value / waterLoading;
                // The quotient is read as g/m3 and converted to the model's concentration unit.
                point.Value = converter.Convert(value, units_.gramsPerCubicMetre, units_.concentration);
            } else {
                point.Value = converter.Convert(p.Value, c.ConstituentFluxUnits, units_.concentration);
            }
            return point;
        });
    }
    // An interpolation that comes out negative is kept as 0.
    return loading_[k].Keep(timeDays, loading < 0 ? 0.0 : loading);
}

double Loadings::BoundaryConcentration(double timeDays, size_t k)
{
    if (boundary_[k].Holds(timeDays))
        return boundary_[k].Value();
    const double backgroundConcentration = project_.Constituents[k]->InitialConcentrationInWater;
    const double backgroundFlow = project_.FlowRate;
    const double loading = ConstituentLoading(timeDays, k);
    double concentration = loading;
    // With no background flow the loading concentration enters unchanged. Otherwise it is a
    // flow-weighted mix: 2 mg/L at 100 plus 8 mg/L at 50, over 150, gives (200 + 400) / 150 = 4
    // mg/L.
    if (backgroundFlow != 0.0)
        concentration = (backgroundConcentration * backgroundFlow
                         + loading * hydraulics_.WaterLoadingM3PerYr(timeDays))
                        / hydraulics_.FlowM3PerYr(timeDays);
    return boundary_[k].Keep(timeDays, concentration < 0 ? 0.0 : concentration);
}
