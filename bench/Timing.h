#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

// Repeated timed runs summarised by their median and spread; every figure is printed beside a
// floor measured in the same run, and the ratio of the medians is what we track.
struct Timing {
    double median = 0.0;  // seconds
    double min = 0.0;
    double max = 0.0;
};

inline Timing Summarize(std::vector<double> seconds)
{
    if (seconds.empty())
        return {};
    std::sort(seconds.begin(), seconds.end());
    const size_t n = seconds.size();
    const double median = n % 2 ? seconds[n / 2] : (seconds[n / 2 - 1] + seconds[n / 2]) / 2;
    return {median, seconds.front(), seconds.back()};
}

template <class Work>
double SecondsOf(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Work>
Timing Measure(int repeats, Work&& work)
{
    std::vector<double> seconds;
    for (int i = 0; i < repeats; ++i)
        seconds.push_back(SecondsOf(work));
    return Summarize(seconds);
}

// A figure and its floors, measured in turns so that all see the same load on a shared machine.
inline std::vector<Timing> MeasureInTurns(int repeats, const std::vector<std::function<void()>>& works)
{
    std::vector<std::vector<double>> seconds(works.size());
    for (int i = 0; i < repeats; ++i)
        for (size_t w = 0; w < works.size(); ++w)
            seconds[w].push_back(SecondsOf(works[w]));
    std::vector<Timing> timings;
    for (const auto& s : seconds)
        timings.push_back(Summarize(s));
    return timings;
}

template <class Work, class Floor>
std::pair<Timing, Timing> MeasureInTurns(int repeats, Work&& work, Floor&& floor)
{
    const std::vector<Timing> both = MeasureInTurns(repeats, {work, floor});
    return {both[0], both[1]};
}

// One line: what was measured, per unit of work (median and spread), its floor and the ratio
// of the medians. `scale` turns seconds into the printed unit (1e9 for ns).
inline void PrintFigure(const std::string& what, const Timing& figure, const Timing& floor,
                        double units, const char* perWhat, double scale, const char* scaleName)
{
    const double k = scale / units;
    std::printf("%-40s %10.3f %s/%s (%.3f-%.3f)  floor %10.3f (%.3f-%.3f)  ratio %6.2f\n", what.c_str(),
                figure.median * k, scaleName, perWhat, figure.min * k, figure.max * k, floor.median * k,
                floor.min * k, floor.max * k, figure.median / floor.median);
    std::fflush(stdout);
}

inline void PrintSection(const char* title, const std::string& note)
{
    std::printf("\n== %s\n%s\n", title, note.c_str());
    std::fflush(stdout);
}
