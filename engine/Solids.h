#pragma once

#include <cstddef>
#include <vector>

class ModelData;
class RunObserver;

// A velocity of one distance table at x: the last entry at or before x, joined linearly to the
// first entry beyond it unless that entry's velocity is 0 (a zero is never interpolated toward).
// The entries are distances and velocities position by position; a longer list's extra
// entries are ignored.
double InterpolateVelocity(const std::vector<double>& distancesM, const std::vector<double>& velocitiesMPerDay,
                           double xM);

// Sets the settling, resuspension and burial velocities of segment i from the distance tables,
// completed so that the bed neither gains nor loses solids: Vs m = (Vr + Vb) mb. When they
// cannot be made consistent (a negative or not finite velocity), posts the four diagnostic
// lines through `observer` and returns false.
bool CheckVelocities(ModelData& project, size_t i, RunObserver& observer);

// The three table velocities of one segment, before the balance completes them.
struct TableVelocities {
    double settling = 0.0, resuspension = 0.0, burial = 0.0;  // m/day
};
// The table velocities of every segment: the tables and the segmentation do not change during
// a run, so a run interpolates them once.
std::vector<TableVelocities> TableVelocitiesOf(const ModelData& project);
// CheckVelocities from the segment's table velocities.
bool CheckVelocities(ModelData& project, size_t i, const TableVelocities& table, RunObserver& observer);
