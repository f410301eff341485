// The numerical settings of a run: the project's own, or the installation's defaults.

#include "engine/NumericalSettings.h"

#include <memory>
#include <wx/config.h>

#include "data/ModelData.h"

namespace {

void ResolveWeighting(wxConfigBase& store, double& member, const char* key)
{
    if (member != -1.0)
        return;
    double stored = 0.0;
    member = store.Read(key, &stored) ? stored : 0.55;
}

// Works like ResolveWeighting for integer codes. The stored long is narrowed to int, and builtIn
// applies only when the key is absent.
void ResolveCode(wxConfigBase& store, int& member, const char* key, int builtIn)
{
    if (member != -1)
        return;
    long stored = 0;
    member = store.Read(key, &stored) ? static_cast<int>(stored) : builtIn;
}

}  // namespace

void ResolveNumericalSettings(ModelData& project, wxConfigBase* store)
{
    // With a null store, a temporary wxConfig named "Rivo" is created here and destroyed when the
    // function returns.
    std::unique_ptr<wxConfigBase> userStore;
    if (!store) {
        userStore = std::make_unique<wxConfig>("Rivo", "");
        store = userStore.get();
    }
    ResolveWeighting(*store, project.AdvectionParameter, "ThetaWeightingAdv");
    ResolveWeighting(*store, project.DispersionParameter, "ThetaWeightingDif");
    ResolveWeighting(*store, project.OtherParameter, "ThetaWeightingOther");
    // The built-in defaults are Scheme 0, SolidsBalanceType 0, AdaptSed 1 and SedimentRK4 1.
    ResolveCode(*store, project.AdvectionScheme, "Scheme", 0);
    ResolveCode(*store, project.SolidsBalanceType, "SolidsBalanceType", 0);
    ResolveCode(*store, project.AdaptiveSed, "AdaptSed", 1);
    ResolveCode(*store, project.SedimentRK4, "SedimentRK4", 1);
}
