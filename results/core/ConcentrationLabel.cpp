/*
 * Builds the two-part label. For example, Total and Water both false with the name Benzene give
 * "Dissolved Benzene Concentration" and " (mg/L) in Sediment Pore Water".
 */
#include "results/core/ConcentrationLabel.h"

ConcentrationLabel LabelOf(const ValueSelection& selection, const wxString& name, const wxString& unitsText)
{
    const wxString amount = selection.Total ? "Total" : "Dissolved";
    const wxString medium = selection.Water ? "Water Column"
                            : selection.Total ? "Sediment"
                                              : "Sediment Pore Water";
    return {amount + " " + name + " Concentration", " (" + unitsText + ") in " + medium};
}
