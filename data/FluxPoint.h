#pragma once

// One point of a loading time series: the value in the series' value unit at a time in its time unit.
// -1 in both marks an empty table row that stays in memory but is never written to a project file.
struct FluxPoint {
    double Value = 0.0;
    double Time = 0.0;
};
