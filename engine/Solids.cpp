// Solids exchange between water column and bed: the settling, resuspension and burial velocities
// of each segment and their consistency with the bed's solids balance.

#include "engine/Solids.h"

#include <algorithm>
#include <cmath>
#include <wx/string.h>

#include "data/ModelData.h"
#include "engine/RunObserver.h"

double InterpolateVelocity(const std::vector<double>& distancesM, const std::vector<double>& velocitiesMPerDay,
                           double xM)
{
    // The shorter list bounds the walk.
    const size_t entries = std::min(distancesM.size(), velocitiesMPerDay.size());
    double lowerDistance = 0.0, lowerVelocity = 0.0;
    // Entries are taken in order. The last entry at or before xM is held until the first entry
    // beyond it. For example, distances {0,100}, velocities {1,3} and x=25 give 1 + 2*25/100 =
    // 1.5.
    for (size_t e = 0; e < entries; ++e) {
        const double distance = distancesM[e], velocity = velocitiesMPerDay[e];
        if (distance <= xM) {
            lowerDistance = distance;
            lowerVelocity = velocity;
            continue;
        }
        // A zero distance beyond xM can only occur for a negative xM. Then the held value is
        // returned, which is 0 when no entry came before.
        if (velocity == 0.0 || distance == 0.0)
            return lowerVelocity;
        return lowerVelocity + (velocity - lowerVelocity) * (xM - lowerDistance) / (distance - lowerDistance);
    }
    // Past every entry, or with empty tables, this is the last held velocity, or 0.
    return lowerVelocity;
}

namespace {

struct SegmentVelocities {
    double settling, resuspension, burial;  // Vs, Vr, Vb in m/day
};

// Completes the velocities from the signs of the given ones; false when no consistent set exists.
// m and mb are the suspended and bed solids (mg/L).
bool BalanceVelocities(SegmentVelocities& v, double m, double mb)
{
    double& vs = v.settling;
    double& vr = v.resuspension;
    double& vb = v.burial;
    // The cases are chosen by the sign of Vr, then Vb, then Vs. For example, Vr=Vb=0, Vs=2, m=10,
    // mb=1000 give Vb = 2*10/1000 = 0.02. With all three at zero, nothing is derived and the zero
    // set passes.
    if (vr == 0) {
        if (vb == 0) {
            if (vs > 0)
                vb = vs * m / mb;
            else if (vs < 0)
                return false;
        } else if (vb > 0) {
            // A derived Vr can be negative. Vs=1, m=10, Vb=0.02, mb=1000 give Vr = (10-20)/1000 =
            // -0.01, which the final check refuses.
            if (vs == 0)
                vs = mb * vb / m;
            else if (vs > 0)
                vr = (vs * m - vb * mb) / mb;
            else
                return false;
        } else {
            return false;
        }
    } else if (vr > 0) {
        // With a positive Vs, Vb is derived and a given Vb is dropped. Otherwise, a positive Vb
        // sets Vs in place of a zero or negative one.
        if (vs > 0)
            vb = (vs * m - vr * mb) / mb;
        else if (vb > 0)
            vs = mb * (vr + vb) / m;
        else
            return false;
    } else {
        // A negative resuspension velocity never has a consistent set.
        return false;
    }
    // A division by zero solids gives no finite answer: that is an inconsistency too.
    for (double velocity : {vs, vr, vb})
        if (velocity < 0 || !std::isfinite(velocity))
            return false;
    return true;
}

}  // namespace

namespace {

TableVelocities TableVelocitiesAt(const ModelData& project, size_t i)
{
    // The tables are read at the segment's upstream edge, while the diagnostic names its midpoint.
    const double x = static_cast<double>(i) * project.SegmentLength;
    TableVelocities v;
    v.settling = InterpolateVelocity(project.VelocityDistances, project.SettlingVelocities, x);
    v.resuspension = InterpolateVelocity(project.VelocityDistances, project.ResuspensionVelocities, x);
    v.burial = InterpolateVelocity(project.VelocityDistances, project.BurialVelocities, x);
    return v;
}

}  // namespace

std::vector<TableVelocities> TableVelocitiesOf(const ModelData& project)
{
    std::vector<TableVelocities> tables(static_cast<size_t>(project.NumberOfSegments));
    for (size_t i = 0; i < tables.size(); ++i)
        tables[i] = TableVelocitiesAt(project, i);
    return tables;
}

bool CheckVelocities(ModelData& project, size_t i, RunObserver& observer)
{
    return CheckVelocities(project, i, TableVelocitiesAt(project, i), observer);
}

bool CheckVelocities(ModelData& project, size_t i, const TableVelocities& table, RunObserver& observer)
{
    SegmentVelocities v{table.settling, table.resuspension, table.burial};

    const double m = project.WaterSolids[i];
    const double mb = project.BedSolids[i];
    const bool consistent = BalanceVelocities(v, m, mb);
    // The completed velocities are stored even when they are inconsistent, so the project holds
    // the same values the diagnostic prints.
    project.SettlingVelocity[i] = v.settling;
    project.ResuspensionVelocity[i] = v.resuspension;
    project.BurialVelocity[i] = v.burial;
    if (consistent)
        return true;

    const double midPointM = (static_cast<double>(i) + 0.5) * project.SegmentLength;
    observer.NotifyMessage("Velocity inconsistency detected.");
    observer.NotifyMessage(wxString::Format("Vs=%G m/day, Vr=%G m/day, Vb=%G m/day @ %G m", v.settling,
                                            v.resuspension, v.burial, midPointM));
    observer.NotifyMessage(wxString::Format("Solids concentration in water = %G mg/L", m));
    observer.NotifyMessage(wxString::Format("Solids concentration in sediment bed = %G mg/L", mb));
    return false;
}
