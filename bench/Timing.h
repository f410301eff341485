#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// Repeated timed runs summarised by their median and spread; every figure is printed beside a
// floor measured in the same run, and the ratio is what we track.
struct Timing {
    double median = 0.0;  // seconds
    double min = 0.0;
    double max = 0.0;
};

template <class Work>
Timing Measure(int repeats, Work&& work)
{
    std::vector<double> seconds;
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    return {seconds[seconds.size() / 2], seconds.front(), seconds.back()};
}

// One line: what was measured, per unit of work, its floor and the ratio of the medians.
inline void PrintFigure(const std::string& what, const Timing& figure, const Timing& floor,
                        double units, const char* perWhat, double scale, const char* scaleName)
{
    const double value = figure.median / units * scale;
    const double floorValue = floor.median / units * scale;
    std::printf("%-44s %10.3f %s/%s (spread %.3f-%.3f)  floor %10.3f  ratio %6.2f\n", what.c_str(),
                value, scaleName, perWhat, figure.min / units * scale, figure.max / units * scale,
                floorValue, figure.median / floor.median);
}
