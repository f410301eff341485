#pragma once

#include "results/core/PlotScript.h"
#include "results/wxResults.h"

class ModelData;
class wxWindow;

// Draws the request through gnuplot in the work folder, waits for the images behind a progress
// dialog that can cancel, shows them in the plot dialog and removes every work file again, on
// every way out. Failures are reported; nothing is returned.
void GeneratePlot(wxWindow* form, ModelData& project, const PlotRequest& request,
                  const ResultsViewHooks& hooks);

// The work folder of plots: "brelplot" in the folder the programs write to, created on demand.
wxString PlotWorkFolder();

// Removes every work file of a plot ("brelgnuplotib*") from `folder`.
void RemovePlotFiles(const wxString& folder);
