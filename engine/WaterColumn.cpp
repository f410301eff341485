// The water column of one step: each constituent loses dissolved matter to volatilization and
// the bed, particulate matter to settling, both phases to decay, and gains what the bed
// resuspends and releases; the suspended solids settle and are resuspended.

#include "engine/WaterColumn.h"

#include <algorithm>

#include "data/ModelData.h"
#include "engine/Hydraulics.h"
#include "engine/Loadings.h"
#include "engine/Partitioning.h"
#include "engine/Solids.h"
#include "engine/TransferVelocities.h"

WaterColumn::WaterColumn(ModelData& project, Hydraulics& hydraulics, Loadings& loadings, TransferVelocities& transfer,
                         bool dumpMatrices)
    : project_(project), hydraulics_(hydraulics), loadings_(loadings), transfer_(transfer),
      dumpMatrices_(dumpMatrices),
      tableVelocities_(TableVelocitiesOf(project)),
      factored_(project.Constituents.size()),
      solidsSteady_(project.SolidsBalanceType == 0)
{
    // The weightings and the scheme are copied once, so later changes to the project's parameters
    // do not reach this object.
    settings_.thetaAdvection = project.AdvectionParameter;
    settings_.thetaDispersion = project.DispersionParameter;
    settings_.thetaOther = project.OtherParameter;
    settings_.scheme = project.AdvectionScheme;
    // The plain systems are sized when first built: the factorised rows never use them.
    constituentSystems_.resize(project.Constituents.size());
    boundaryAtStart_.resize(project.Constituents.size());
    boundaryAtEnd_.resize(project.Constituents.size());
}

// With steady solids only the first call computes. Otherwise every call recomputes all
// constituents and segments, and raises the generation so that factorised rows depending on the
// fractions are rebuilt.
void WaterColumn::RefreshFractions()
{
    if (solidsSteady_ && fractionsStored_)
        return;
    const size_t segments = static_cast<size_t>(project_.NumberOfSegments);
    for (auto& constituent : project_.Constituents)
        for (size_t i = 0; i < segments; ++i)
            StorePartitionFractions(*constituent, i, ComputePartitionFractions(project_, *constituent, i));
    fractionsStored_ = true;
    ++fractionsGeneration_;
}

namespace {

// A vector with no entries counts as all zero.
bool AllVelocitiesZero(const ModelData& project)
{
    const auto zero = [](const std::vector<double>& v) {
        return std::all_of(v.begin(), v.end(), [](double x) { return x == 0.0; });
    };
    return zero(project.SettlingVelocity) && zero(project.ResuspensionVelocity) && zero(project.BurialVelocity);
}

}  // namespace

// A failed check returns false before the flags or the generation change. A success raises the
// velocity generation, which forces refactorisation. Without steady solids that happens on every
// step, even when the velocities have not changed.
bool WaterColumn::CheckSegmentVelocities(RunObserver& observer)
{
    if (velocitiesSettled_)
        return true;
    const size_t segments = static_cast<size_t>(project_.NumberOfSegments);
    for (size_t i = 0; i < segments; ++i)
        if (!CheckVelocities(project_, i, tableVelocities_[i], observer))
            return false;
    velocitiesAllZero_ = AllVelocitiesZero(project_);
    velocitiesSettled_ = solidsSteady_;
    ++velocitiesGeneration_;
    return true;
}

bool WaterColumn::BuildConstituentRows(double timeDays, const StepNumbers& numbers, RunObserver& observer)
{
    // Boundary concentrations at both ends of the step are read before the velocity check, for
    // every constituent.
    const double endDays = timeDays + numbers.timeStepDays;
    const size_t constituents = project_.Constituents.size();
    for (size_t k = 0; k < constituents; ++k) {
        boundaryAtStart_[k] = loadings_.BoundaryConcentration(timeDays, k);
        boundaryAtEnd_[k] = loadings_.BoundaryConcentration(endDays, k);
    }
    if (!CheckSegmentVelocities(observer))
        return false;
    // The depth at the start of the step serves every constituent and segment.
    const double depthM = hydraulics_.DepthM(timeDays);
    for (size_t k = 0; k < constituents; ++k) {
        // The matrix record needs the plain systems, so dumping always builds plain rows.
        if (dumpMatrices_)
            BuildPlainRows(k, timeDays, depthM, numbers);
        else
            BuildFactoredRows(k, timeDays, depthM, numbers);
    }
    return true;
}

// Dissolved matter is lost at (Kv + vd)/h plus its decay rate, weighted by fd. Particulate matter
// is lost at settling/h plus its decay rate, weighted by fp. For example, Kv = 0.5, vd = 0.1, h =
// 2 m and no decay give 0.3/day times fd. The bed source is (resuspension + vd × pore-water ratio)
// × new bed concentration / h.
void WaterColumn::BuildPlainRows(size_t k, double timeDays, double depthM, const StepNumbers& numbers)
{
    Constituent& c = *project_.Constituents[k];
    const double kv = transfer_.Volatilization(timeDays, k);
    const double vd = transfer_.MassTransfer(timeDays, k);
    const size_t segments = static_cast<size_t>(project_.NumberOfSegments);
    TridiagonalSystem& system = constituentSystems_[k];
    // The system is resized only when the segment count differs, so a time loop reuses its
    // storage.
    if (system.Size() != segments)
        system.Resize(segments);
    for (size_t i = 0; i < segments; ++i) {
        const double fd = c.DissolvedFractionWater[i], fp = c.ParticulateFractionWater[i];
        const double loss = (kv / depthM + vd / depthM + c.DecayRateInWaterDissolved) * fd
                            + (project_.SettlingVelocity[i] / depthM + c.DecayRateInWaterParticulate) * fp;
        const double source =
            (project_.ResuspensionVelocity[i] + vd * c.PoreWaterRatio[i]) * c.NewBedConcentration[i] / depthM;
        BuildTransportRow(system, i, c.WaterConcentration, boundaryAtStart_[k], boundaryAtEnd_[k], loss, source,
                          numbers, settings_);
    }
}

// Losses and source weights are recomputed and refactorised only when a member of RowInputs
// changes. The sources are formed on every call, because the bed concentration changes each step.
// When Factor refuses the scheme, plain rows are built instead.
void WaterColumn::BuildFactoredRows(size_t k, double timeDays, double depthM, const StepNumbers& numbers)
{
    Constituent& c = *project_.Constituents[k];
    FactoredConstituent& f = factored_[k];
    const double kv = transfer_.Volatilization(timeDays, k);
    const double vd = transfer_.MassTransfer(timeDays, k);
    const size_t segments = static_cast<size_t>(project_.NumberOfSegments);
    const RowInputs inputs{kv, vd, depthM, numbers, fractionsGeneration_, velocitiesGeneration_};
    // When the inputs are invalid or have changed, the losses and source weights are rebuilt from
    // the current fractions and velocities.
    if (!f.valid || !(inputs == f.inputs)) {
        f.losses.resize(segments);
        f.sourceWeights.resize(segments);
        for (size_t i = 0; i < segments; ++i) {
            f.losses[i] = (kv / depthM + vd / depthM + c.DecayRateInWaterDissolved) * c.DissolvedFractionWater[i]
                          + (project_.SettlingVelocity[i] / depthM + c.DecayRateInWaterParticulate)
                                * c.ParticulateFractionWater[i];
            f.sourceWeights[i] = project_.ResuspensionVelocity[i] + vd * c.PoreWaterRatio[i];
        }
        f.valid = f.rows.Factor(f.losses, numbers, settings_);
        f.inputs = inputs;
    }
    // Factor returned false for the scheme, so this constituent falls back to the plain path.
    if (!f.valid) {
        BuildPlainRows(k, timeDays, depthM, numbers);
        return;
    }
    f.sources.resize(segments);
    // Each source is its kept weight times this step's new bed concentration over the depth.
    for (size_t i = 0; i < segments; ++i)
        f.sources[i] = f.sourceWeights[i] * c.NewBedConcentration[i] / depthM;
}

// BuildConstituentRows must have run for this step. A valid factorisation is solved directly;
// otherwise the plain system built by the fallback is solved.
void WaterColumn::SolveConstituents()
{
    for (size_t k = 0; k < project_.Constituents.size(); ++k) {
        Constituent& c = *project_.Constituents[k];
        if (dumpMatrices_)
            dump_.Write(constituentSystems_[k]);
        if (!dumpMatrices_ && factored_[k].valid)
            factored_[k].rows.Solve(c.WaterConcentration, boundaryAtStart_[k], boundaryAtEnd_[k], factored_[k].sources,
                                    c.NewWaterConcentration);
        else
            SolveTridiagonal(constituentSystems_[k], c.NewWaterConcentration, workspace_);
    }
}

// The boundary solids at both ends of the step are kept in members. Every segment is checked on
// every call, whether or not the solids are steady.
bool WaterColumn::AdvanceSolids(double timeDays, const StepNumbers& numbers, RunObserver& observer)
{
    const double atStart = solidsAtStart_ = loadings_.BoundarySolids(timeDays);
    const double atEnd = solidsAtEnd_ = loadings_.BoundarySolids(timeDays + numbers.timeStepDays);
    const double depthM = hydraulics_.DepthM(timeDays);
    const size_t segments = static_cast<size_t>(project_.NumberOfSegments);
    if (solidsSystem_.Size() != segments)
        solidsSystem_.Resize(segments);
    for (size_t i = 0; i < segments; ++i) {
        // A failed check returns false with the rows partly built and NewWaterSolids left as it
        // was.
        if (!CheckVelocities(project_, i, tableVelocities_[i], observer))
            return false;
        // Solids are lost by settling over depth and gained by resuspension of the bed solids.
        const double loss = project_.SettlingVelocity[i] / depthM;
        const double source = project_.ResuspensionVelocity[i] * project_.BedSolids[i] / depthM;
        BuildTransportRow(solidsSystem_, i, project_.WaterSolids, atStart, atEnd, loss, source, numbers, settings_);
    }
    SolveTridiagonal(solidsSystem_, project_.NewWaterSolids, workspace_);
    // New solids may mean new velocities, so the zero flag is refreshed and the velocity
    // generation raised, which makes constituent rows refactorise.
    velocitiesAllZero_ = AllVelocitiesZero(project_);
    ++velocitiesGeneration_;
    return true;
}
