#pragma once

#include <wx/string.h>

#include "results/core/ValueSelection.h"

// What a table or graph shows, in words: "Total Benzene Concentration" and " (mg/L) in Water
// Column" (the bed: "in Sediment", its dissolved values "in Sediment Pore Water"). A short graph
// breaks its axis label between the two.
struct ConcentrationLabel {
    wxString Subject;
    wxString Where;

    wxString Text() const { return Subject + Where; }
};

// `name` is the constituent's name or "Suspended Solids"; `unitsText` the units choice ("mg/L").
ConcentrationLabel LabelOf(const ValueSelection& selection, const wxString& name, const wxString& unitsText);
