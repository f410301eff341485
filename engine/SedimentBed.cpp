// The active sediment bed: the balance of a constituent's bulk bed concentration under settling,
// water-bed exchange, resuspension, burial and decay, integrated over one step.

#include "engine/SedimentBed.h"

#include <cmath>
#include <utility>

#include "data/ModelData.h"
#include "engine/TransferVelocities.h"

// Each mass term is per unit area, so it is divided by the bed depth h. Settling brings the
// particulate water fraction in, exchange moves toward the dissolved water concentration from the
// pore water r*y, and burial with resuspension remove y. For example, vs=1, fp=0.5, cw=2, vd=0,
// vb+vr=0.5, y=4, h=0.1 and no decay give (1-2)/0.1 = -10 per day.
double BedRate(const BedSegment& bed, double y)
{
    const double vs = bed.settlingMPerDay, vr = bed.resuspensionMPerDay, vb = bed.burialMPerDay;
    const double vd = bed.massTransferMPerDay, cw = bed.waterConcentration, h = bed.bedDepthM;
    const double fd = bed.dissolvedWater, fp = bed.particulateWater;
    const double r = bed.poreWaterRatio, fpb = bed.particulateBed;
    // Dissolved decay acts on the pore water r*y, particulate decay on fpb*y.
    return (vs * fp * cw + vd * (fd * cw - r * y) - (vb + vr) * y) / h
           - (bed.dissolvedDecayPerDay * r + bed.particulateDecayPerDay * fpb) * y;
}

double AdvanceBed(const BedSegment& bed, double y, double stepDays, bool rungeKutta)
{
    // Euler uses a single rate evaluation at the start of the step.
    if (!rungeKutta)
        return y + stepDays * BedRate(bed, y);
    // Every stage sees the same BedSegment, so cw and the fractions stay fixed while only y varies
    // across the four evaluations.
    const double k1 = BedRate(bed, y);
    const double k2 = BedRate(bed, y + stepDays / 2 * k1);
    const double k3 = BedRate(bed, y + stepDays / 2 * k2);
    const double k4 = BedRate(bed, y + stepDays * k3);
    return y + stepDays * (k1 + 2 * k2 + 2 * k3 + k4) / 6;
}

bool BedIsInert(const ModelData& project, TransferVelocities& transfer, double timeDays, bool velocitiesAllZero)
{
    const double depth = project.SedimentBedDepth;
    // A NaN depth fails `depth > 0`, so it counts as not inert, just like a zero, negative or
    // infinite depth.
    if (!velocitiesAllZero || !(depth > 0.0) || !std::isfinite(depth))
        return false;
    // Any constituent with sediment decay or mass transfer at `timeDays` makes the bed active.
    // With no constituents, the velocity and depth tests alone decide.
    for (size_t k = 0; k < project.Constituents.size(); ++k) {
        const Constituent& c = *project.Constituents[k];
        if (c.DecayRateInSedimentDissolved != 0.0 || c.DecayRateInSedimentParticulate != 0.0 ||
            transfer.MassTransfer(timeDays, k) != 0.0)
            return false;
    }
    return true;
}

void BedSweep::Gather(ModelData& project, TransferVelocities& transfer, double timeDays)
{
    segmentCount_ = static_cast<size_t>(project.NumberOfSegments);
    rungeKutta_ = project.SedimentRK4 == 1;
    // Balances are laid out flat as k*segmentCount_ + i. With 2 constituents and 3 segments,
    // constituent 1 in segment 2 sits at 5.
    const size_t total = project.Constituents.size() * segmentCount_;
    segments_.resize(total);
    start_.resize(total);
    size_t flat = 0;
    for (size_t k = 0; k < project.Constituents.size(); ++k) {
        Constituent& constituent = *project.Constituents[k];
        // The mass transfer velocity is evaluated once per constituent and shared by all of its
        // segments.
        const double vd = transfer.MassTransfer(timeDays, k);
        for (size_t i = 0; i < segmentCount_; ++i, ++flat) {
            BedSegment& bed = segments_[flat];
            bed.waterConcentration = constituent.WaterConcentration[i];
            bed.dissolvedWater = constituent.DissolvedFractionWater[i];
            bed.particulateWater = constituent.ParticulateFractionWater[i];
            bed.poreWaterRatio = constituent.PoreWaterRatio[i];
            bed.particulateBed = constituent.ParticulateFractionBed[i];
            bed.settlingMPerDay = project.SettlingVelocity[i];
            bed.resuspensionMPerDay = project.ResuspensionVelocity[i];
            bed.burialMPerDay = project.BurialVelocity[i];
            bed.massTransferMPerDay = vd;
            bed.dissolvedDecayPerDay = constituent.DecayRateInSedimentDissolved;
            bed.particulateDecayPerDay = constituent.DecayRateInSedimentParticulate;
            bed.bedDepthM = project.SedimentBedDepth;
            // The start is the current bed value. NewBedConcentration is only written later, by
            // Scatter.
            start_[flat] = constituent.BedConcentration[i];
        }
    }
}

void BedSweep::Assign(std::vector<BedSegment> segments, std::vector<double> start, bool rungeKutta)
{
    segments_ = std::move(segments);
    start_ = std::move(start);
    segmentCount_ = segments_.size();
    rungeKutta_ = rungeKutta;
}

void BedSweep::Advance(const std::vector<double>& from, std::vector<double>& to, double stepDays) const
{
    // `from` must hold at least one entry per balance, because it is indexed without a check.
    to.resize(segments_.size());
    for (size_t flat = 0; flat < segments_.size(); ++flat)
        to[flat] = AdvanceBed(segments_[flat], from[flat], stepDays, rungeKutta_);
}

void BedSweep::Release()
{
    // Assigning empty vectors gives the storage back, which clear() would keep. segmentCount_ and
    // rungeKutta_ are left as they were.
    segments_ = {};
    start_ = {};
}

void BedSweep::Scatter(const std::vector<double>& values, ModelData& project) const
{
    // Constituents are walked in the same order as in Gather, so each flat index lands on the
    // segment it was built from.
    size_t flat = 0;
    for (auto& constituent : project.Constituents)
        for (size_t i = 0; i < segmentCount_; ++i, ++flat)
            constituent->NewBedConcentration[i] = values[flat];
}
