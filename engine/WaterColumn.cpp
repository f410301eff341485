// The water column of one step: each constituent loses dissolved matter to volatilization and
// the bed, particulate matter to settling, both phases to decay, and gains what the bed
// resuspends and releases; the suspended solids settle and are resuspended.

#include "engine/WaterColumn.h"

#include "data/ModelData.h"
#include "engine/Hydraulics.h"
#include "engine/Loadings.h"
#include "engine/Partitioning.h"
#include "engine/Solids.h"
#include "engine/TransferVelocities.h"

WaterColumn::WaterColumn(ModelData& project, Hydraulics& hydraulics, Loadings& loadings, TransferVelocities& transfer)
    : project_(project), hydraulics_(hydraulics), loadings_(loadings), transfer_(transfer),
      dumpMatrices_(MatrixDumpWanted())
{
    settings_.thetaAdvection = project.AdvectionParameter;
    settings_.thetaDispersion = project.DispersionParameter;
    settings_.thetaOther = project.OtherParameter;
    settings_.scheme = project.AdvectionScheme;
    const size_t segments = static_cast<size_t>(project.NumberOfSegments);
    constituentSystems_.resize(project.Constituents.size());
    for (TridiagonalSystem& system : constituentSystems_)
        system.Resize(segments);
    solidsSystem_.Resize(segments);
    boundaryAtStart_.resize(project.Constituents.size());
    boundaryAtEnd_.resize(project.Constituents.size());
}

bool WaterColumn::BuildConstituentRows(double timeDays, const StepNumbers& numbers, RunObserver& observer)
{
    const double endDays = timeDays + numbers.timeStepDays;
    const size_t constituents = project_.Constituents.size();
    for (size_t k = 0; k < constituents; ++k) {
        boundaryAtStart_[k] = loadings_.BoundaryConcentration(timeDays, k);
        boundaryAtEnd_[k] = loadings_.BoundaryConcentration(endDays, k);
    }
    const double depthM = hydraulics_.DepthM(timeDays);
    const size_t segments = static_cast<size_t>(project_.NumberOfSegments);
    for (size_t i = 0; i < segments; ++i) {
        if (!CheckVelocities(project_, i, observer))
            return false;
        const double settling = project_.SettlingVelocity[i];
        const double resuspension = project_.ResuspensionVelocity[i];
        for (size_t k = 0; k < constituents; ++k) {
            Constituent& c = *project_.Constituents[k];
            const PartitionFractions f = ComputePartitionFractions(project_, c, i);
            StorePartitionFractions(c, i, f);
            const double kv = transfer_.Volatilization(timeDays, k);
            const double vd = transfer_.MassTransfer(timeDays, k);
            const double loss = (kv / depthM + vd / depthM + c.DecayRateInWaterDissolved) * f.dissolvedWater
                                + (settling / depthM + c.DecayRateInWaterParticulate) * f.particulateWater;
            const double source = (resuspension + vd * f.poreWaterRatio) * c.NewBedConcentration[i] / depthM;
            BuildTransportRow(constituentSystems_[k], i, c.WaterConcentration, boundaryAtStart_[k],
                              boundaryAtEnd_[k], loss, source, numbers, settings_);
        }
    }
    return true;
}

void WaterColumn::SolveConstituents()
{
    for (size_t k = 0; k < project_.Constituents.size(); ++k) {
        if (dumpMatrices_)
            dump_.Write(constituentSystems_[k]);
        SolveTridiagonal(constituentSystems_[k], project_.Constituents[k]->NewWaterConcentration, workspace_);
    }
}

bool WaterColumn::AdvanceSolids(double timeDays, const StepNumbers& numbers, RunObserver& observer)
{
    const double atStart = loadings_.BoundarySolids(timeDays);
    const double atEnd = loadings_.BoundarySolids(timeDays + numbers.timeStepDays);
    const double depthM = hydraulics_.DepthM(timeDays);
    const size_t segments = static_cast<size_t>(project_.NumberOfSegments);
    for (size_t i = 0; i < segments; ++i) {
        if (!CheckVelocities(project_, i, observer))
            return false;
        const double loss = project_.SettlingVelocity[i] / depthM;
        const double source = project_.ResuspensionVelocity[i] * project_.BedSolids[i] / depthM;
        BuildTransportRow(solidsSystem_, i, project_.WaterSolids, atStart, atEnd, loss, source, numbers, settings_);
    }
    SolveTridiagonal(solidsSystem_, project_.NewWaterSolids, workspace_);
    return true;
}
