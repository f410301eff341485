// The step's budget, term by term from the rows' own coefficients: what crossed the upstream and
// downstream ends, what each first-order loss took with the time weighting of the losses, what
// the bed source gave, and what the bed step moved with the integrator's own stage average.

#include "engine/BalanceAccountant.h"

#include "data/ModelData.h"
#include "data/UnitsException.h"
#include "engine/Hydraulics.h"
#include "engine/Loadings.h"
#include "engine/MassBalance.h"
#include "engine/SedimentBed.h"
#include "engine/TransferVelocities.h"
#include "engine/WaterColumn.h"

namespace {

using T = BalanceTerm;

// mg/L = g/m^3; a kg is 1000 g.
constexpr double kKgPerGram = 1e-3;

double Sum(const std::vector<double>& v)
{
    double sum = 0.0;
    for (double x : v)
        sum += x;
    return sum;
}

}  // namespace

// Upwind lets in Cr times the inflow; central the mean of the inflow and segment 0 across the
// face, alpha times their sum; both let out Cr times the last segment; all weighted between the
// old and new time levels like the advection.
EndFluxes EndFluxesOf(const std::vector<double>& x, const std::vector<double>& u, double boundaryAtStart,
                      double boundaryAtEnd, const StepNumbers& n, const TransportSettings& s)
{
    EndFluxes f;
    const double ta = s.thetaAdvection;
    const size_t last = x.size() - 1;
    if (s.scheme == 0) {
        f.boundaryWeight = n.halfCourant;
        f.inflow = n.halfCourant * ((1 - ta) * (boundaryAtStart + x[0]) + ta * (boundaryAtEnd + u[0]));
    } else if (s.scheme == 1) {
        f.boundaryWeight = n.courant;
        f.inflow = n.courant * ((1 - ta) * boundaryAtStart + ta * boundaryAtEnd);
    } else {
        return f;  // no rows, nothing moves
    }
    f.outflow = n.courant * ((1 - ta) * x[last] + ta * u[last]);
    return f;
}

namespace {

// The fourth-order Runge-Kutta step's average of the bed value over its stages: the bed
// equation is linear, f(y) = S - L y, so every term integrates to its coefficient times the step
// times this value; (y0 + 2 y2 + 2 y3 + y4)/6 = y0 + dt k1 (3 - z + z^2/4)/6 with k1 = f(y0) and
// z = L dt. (Euler's average is y0 itself.)
double StageAverage(double y0, double sourcePerDay, double lossPerDay, double stepDays)
{
    const double k1 = sourcePerDay - lossPerDay * y0;
    const double z = lossPerDay * stepDays;
    return y0 + stepDays * k1 * (3 - z + z * z / 4) / 6;
}

// The stage average of one bed segment over a Runge-Kutta step; 1/h is the reciprocal bed depth.
double RungeKuttaAverage(const BedSegment& b, double y0, double stepDays)
{
    const double perDepth = 1 / b.bedDepthM, vd = b.massTransferMPerDay;
    const double sourcePerDay =
        (b.settlingMPerDay * b.particulateWater + vd * b.dissolvedWater) * b.waterConcentration * perDepth;
    const double lossPerDay = (vd * b.poreWaterRatio + b.burialMPerDay + b.resuspensionMPerDay) * perDepth
                              + b.dissolvedDecayPerDay * b.poreWaterRatio + b.particulateDecayPerDay * b.particulateBed;
    return StageAverage(y0, sourcePerDay, lossPerDay, stepDays);
}

// Sums over the segments of the time-weighted concentration the losses act on, by phase, and of
// the bed values the source takes.
struct WaterSums {
    double dissolved = 0.0, particulate = 0.0, settling = 0.0, resuspended = 0.0, porewater = 0.0, stored = 0.0;
};

template <bool withExchange>
WaterSums SumWater(const ModelData& project, const Constituent& c, double thetaOther)
{
    const std::vector<double>& x = c.WaterConcentration;
    const std::vector<double>& u = c.NewWaterConcentration;
    const double to = thetaOther;
    WaterSums s;
    for (size_t i = 0; i < x.size(); ++i) {
        const double weighted = to * u[i] + (1 - to) * x[i];
        s.dissolved += c.DissolvedFractionWater[i] * weighted;
        s.particulate += c.ParticulateFractionWater[i] * weighted;
        s.stored += u[i];
        if constexpr (withExchange) {
            s.settling += project.SettlingVelocity[i] * c.ParticulateFractionWater[i] * weighted;
            s.resuspended += project.ResuspensionVelocity[i] * c.NewBedConcentration[i];
            s.porewater += c.PoreWaterRatio[i] * c.NewBedConcentration[i];
        }
    }
    return s;
}

}  // namespace

BalanceAccountant::BalanceAccountant(ModelData& project, Hydraulics& hydraulics, Loadings& loadings,
                                     TransferVelocities& transfer, const WaterColumn& waterColumn,
                                     const BedSweep& bedSweep, MassBalance& balance)
    : project_(project), hydraulics_(hydraulics), loadings_(loadings), transfer_(transfer),
      waterColumn_(waterColumn), bedSweep_(bedSweep), balance_(balance)
{
}

BalanceAccountant::Geometry BalanceAccountant::GeometryAt(double timeDays)
{
    const double area = hydraulics_.AreaM2(timeDays);
    const double depth = hydraulics_.DepthM(timeDays);
    return {area, depth, area / depth};
}

double BalanceAccountant::WaterKgPerMgL(const Geometry& g) const
{
    return g.areaM2 * project_.SegmentLength * kKgPerGram;
}

double BalanceAccountant::BedKgPerMgL(const Geometry& g) const
{
    return g.widthM * project_.SedimentBedDepth * project_.SegmentLength * kKgPerGram;
}

void BalanceAccountant::Begin()
{
    std::vector<std::string> names;
    for (const auto& c : project_.Constituents)
        names.push_back(c->ConstituentName.utf8_string());
    balance_.Reset(names);
    last_ = GeometryAt(0.0);
    const size_t solids = project_.Constituents.size();
    for (size_t k = 0; k <= solids; ++k) {
        const double water = Sum(k < solids ? project_.Constituents[k]->WaterConcentration : project_.WaterSolids);
        const double bed = Sum(k < solids ? project_.Constituents[k]->BedConcentration : project_.BedSolids);
        balance_.Water(k)[T::InitialStorage] = balance_.Water(k)[T::FinalStorage] = water * WaterKgPerMgL(last_);
        balance_.Bed(k)[T::InitialStorage] = balance_.Bed(k)[T::FinalStorage] = bed * BedKgPerMgL(last_);
    }
    balance_.StartIntervals(0.0);
    FindProjectMassUnit();
    loadingShareAtStart_.resize(solids);
    for (size_t k = 0; k < solids; ++k)
        loadingShareAtStart_[k] = LoadingShare(0.0, k);
}

void BalanceAccountant::FindProjectMassUnit()
{
    // Loadings given as mass fluxes name a mass unit ("lb" of "lb/d") that the user thinks in.
    if (project_.ConstituentLoadingType != "Constituent Fluxes" || project_.Constituents.empty())
        return;
    const wxString unit = project_.Constituents.front()->ConstituentFluxUnits.BeforeFirst('/');
    for (const auto& c : project_.Constituents)
        if (c->ConstituentFluxUnits.BeforeFirst('/').CmpNoCase(unit) != 0)
            return;
    if (unit.empty() || unit.CmpNoCase("kg") == 0)
        return;
    try {
        balance_.SetProjectMassUnit(unit.utf8_string(), project_.Converter.Convert(1.0, "kg", unit));
    } catch (const wxUnitsException&) {
        // A unit the table cannot reach from kg: the budget stays in kg alone.
    }
}

double BalanceAccountant::LoadingShare(double timeDays, size_t k)
{
    const double loading = loadings_.ConstituentLoading(timeDays, k);
    if (project_.FlowRate == 0.0 || loading == 0.0)
        return loading;
    return loading * hydraulics_.WaterLoadingM3PerYr(timeDays) / hydraulics_.FlowM3PerYr(timeDays);
}

void BalanceAccountant::RevalueStorage(const Geometry& g)
{
    // The rows keep concentration times the step's area; a new area turns the same
    // concentrations into another mass, which no term moved.
    if (g.areaM2 == last_.areaM2 && g.widthM == last_.widthM)
        return;
    const double waterGain = (g.areaM2 - last_.areaM2) * project_.SegmentLength * kKgPerGram;
    const double bedGain = (g.widthM - last_.widthM) * project_.SedimentBedDepth * project_.SegmentLength * kKgPerGram;
    const size_t solids = project_.Constituents.size();
    for (size_t k = 0; k <= solids; ++k) {
        const double water = waterGain * Sum(k < solids ? project_.Constituents[k]->WaterConcentration : project_.WaterSolids);
        const double bed = bedGain * Sum(k < solids ? project_.Constituents[k]->BedConcentration : project_.BedSolids);
        balance_.Water(k)[T::CrossSectionChange] += water;
        balance_.Water(k)[T::FinalStorage] += water;
        balance_.Bed(k)[T::CrossSectionChange] += bed;
        balance_.Bed(k)[T::FinalStorage] += bed;
    }
    last_ = g;
}

void BalanceAccountant::Step(double startDays, const StepNumbers& numbers, bool bedSwept)
{
    const Geometry g = GeometryAt(startDays);
    RevalueStorage(g);
    for (size_t k = 0; k < project_.Constituents.size(); ++k) {
        AccountConstituentWater(k, startDays, numbers, g);
        if (bedSwept)
            AccountConstituentBed(k, numbers.timeStepDays, g);
    }
    AccountSolids(numbers, g);
}

void BalanceAccountant::AccountConstituentWater(size_t k, double startDays, const StepNumbers& numbers,
                                                const Geometry& g)
{
    const Constituent& c = *project_.Constituents[k];
    const TransportSettings& s = waterColumn_.Settings();
    const std::vector<double>& x = c.WaterConcentration;
    const std::vector<double>& u = c.NewWaterConcentration;
    const double kv = transfer_.Volatilization(startDays, k), vd = transfer_.MassTransfer(startDays, k);
    // Without velocities and water-bed transfer nothing moves between water and bed, and those
    // sums are left out.
    const bool exchange = vd != 0.0 || !waterColumn_.VelocitiesAllZero();
    const WaterSums sums = exchange ? SumWater<true>(project_, c, s.thetaOther) : SumWater<false>(project_, c, s.thetaOther);
    const double dissolved = sums.dissolved, particulate = sums.particulate, settling = sums.settling;
    const double resuspended = sums.resuspended, porewater = sums.porewater, stored = sums.stored;
    const double kg = WaterKgPerMgL(g), dt = numbers.timeStepDays, h = g.depthM;
    BalanceLedger& w = balance_.Water(k);
    w[T::DecayDissolved] += c.DecayRateInWaterDissolved * dissolved * dt * kg;
    w[T::DecayParticulate] += c.DecayRateInWaterParticulate * particulate * dt * kg;
    w[T::Volatilization] += kv / h * dissolved * dt * kg;
    w[T::PorewaterUptake] += vd / h * dissolved * dt * kg;
    w[T::Settling] += settling / h * dt * kg;
    w[T::Resuspension] += resuspended / h * dt * kg;
    w[T::PorewaterRelease] += vd * porewater / h * dt * kg;

    const double endDays = startDays + dt;
    const EndFluxes f = EndFluxesOf(x, u, waterColumn_.BoundaryAtStart(k), waterColumn_.BoundaryAtEnd(k), numbers, s);
    const double loadingAtEnd = LoadingShare(endDays, k);
    const double ta = s.thetaAdvection;
    w[T::Inflow] += f.inflow * kg;
    w[T::Outflow] += f.outflow * kg;
    w[T::Loading] += f.boundaryWeight * ((1 - ta) * loadingShareAtStart_[k] + ta * loadingAtEnd) * kg;
    loadingShareAtStart_[k] = loadingAtEnd;
    w[T::FinalStorage] = stored * kg;
}

void BalanceAccountant::AccountConstituentBed(size_t k, double stepDays, const Geometry& g)
{
    const size_t segments = static_cast<size_t>(project_.NumberOfSegments);
    const std::vector<BedSegment>& beds = bedSweep_.Segments();
    const std::vector<double>& start = bedSweep_.Start();
    const std::vector<double>& end = project_.Constituents[k]->NewBedConcentration;
    const bool rungeKutta = bedSweep_.RungeKutta();
    double settling = 0.0, uptake = 0.0, resuspended = 0.0, porewater = 0.0, buried = 0.0, particulate = 0.0;
    double stored = 0.0;
    const size_t first = k * segments;
    for (size_t i = 0; i < segments; ++i) {
        const BedSegment& b = beds[first + i];
        const double y0 = start[first + i];
        const double average = rungeKutta ? RungeKuttaAverage(b, y0, stepDays) : y0;
        settling += b.settlingMPerDay * b.particulateWater * b.waterConcentration;
        uptake += b.dissolvedWater * b.waterConcentration;
        resuspended += b.resuspensionMPerDay * average;
        buried += b.burialMPerDay * average;
        porewater += b.poreWaterRatio * average;
        particulate += b.particulateBed * average;
        stored += end[i];
    }
    const Constituent& c = *project_.Constituents[k];
    const double vd = segments > 0 ? beds[first].massTransferMPerDay : 0.0;
    const double h = project_.SedimentBedDepth;
    // Per unit of bed area a velocity times a concentration is a flux; the bed's kg per mg/L
    // holds its depth, so fluxes are divided by it.
    const double kg = BedKgPerMgL(g), perArea = kg / h, dt = stepDays;
    BalanceLedger& b = balance_.Bed(k);
    b[T::Settling] += settling * dt * perArea;
    b[T::PorewaterUptake] += vd * uptake * dt * perArea;
    b[T::Resuspension] += resuspended * dt * perArea;
    b[T::PorewaterRelease] += vd * porewater * dt * perArea;
    b[T::Burial] += buried * dt * perArea;
    b[T::DecayDissolved] += c.DecayRateInSedimentDissolved * porewater * dt * kg;
    b[T::DecayParticulate] += c.DecayRateInSedimentParticulate * particulate * dt * kg;
    b[T::FinalStorage] = stored * kg;
}

void BalanceAccountant::AccountSolids(const StepNumbers& numbers, const Geometry& g)
{
    const size_t s = project_.Constituents.size();
    const bool transported = project_.SolidsBalanceType == 1;
    const std::vector<double>& x = project_.WaterSolids;
    // Steady solids keep their concentration: the new state is the old one.
    const std::vector<double>& u = transported ? project_.NewWaterSolids : project_.WaterSolids;
    const double to = waterColumn_.Settings().thetaOther;
    double settlingWater = 0.0, resuspendedWater = 0.0, settlingBed = 0.0, resuspendedBed = 0.0, buried = 0.0,
           stored = 0.0;
    // Steady solids that neither settle nor are resuspended only pass through.
    const bool still = !transported && waterColumn_.VelocitiesAllZero();
    for (size_t i = 0; i < x.size() && !still; ++i) {
        const double vs = project_.SettlingVelocity[i], vr = project_.ResuspensionVelocity[i];
        const double mb = project_.BedSolids[i];
        settlingWater += vs * (to * u[i] + (1 - to) * x[i]);
        resuspendedWater += vr * mb;
        settlingBed += vs * x[i];
        resuspendedBed += vr * mb;
        buried += project_.BurialVelocity[i] * mb;
        stored += u[i];
    }
    const double boundaryAtStart = transported ? waterColumn_.SolidsAtStart() : project_.SuspendedSolidsConcentration;
    const double boundaryAtEnd = transported ? waterColumn_.SolidsAtEnd() : project_.SuspendedSolidsConcentration;
    const EndFluxes f = EndFluxesOf(x, u, boundaryAtStart, boundaryAtEnd, numbers, waterColumn_.Settings());
    const double kg = WaterKgPerMgL(g), dt = numbers.timeStepDays;
    BalanceLedger& w = balance_.Water(s);
    const double inflow = f.inflow * kg, outflow = f.outflow * kg;
    const double settled = settlingWater / g.depthM * dt * kg, resuspended = resuspendedWater / g.depthM * dt * kg;
    w[T::Inflow] += inflow;
    w[T::Outflow] += outflow;
    w[T::Settling] += settled;
    w[T::Resuspension] += resuspended;
    if (transported)
        w[T::FinalStorage] = stored * kg;
    else
        w[T::HeldSteady] += outflow + settled - inflow - resuspended;

    // The bed's solids stay as they are: the checked velocities balance settling against
    // resuspension and burial.
    const double perArea = g.widthM * project_.SegmentLength * kKgPerGram * dt;
    BalanceLedger& b = balance_.Bed(s);
    b[T::Settling] += settlingBed * perArea;
    b[T::Resuspension] += resuspendedBed * perArea;
    b[T::Burial] += buried * perArea;
}
