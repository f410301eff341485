/*
 * Fills a ModelData with synthetic results of a fixed size, without simulating anything, so the
 * results writer and readers have a large file to work on. LargeRow computes every row from its
 * row and series number alone, so the same call always gives the same values. MakeLargeRun appends
 * kRows water and bed rows to each constituent, then solids rows and times 1 to kRows, so the last
 * time equals TotalTime.
 */
#include "bench/LargeRun.h"

#include <cmath>

#include "data/ModelData.h"

// Values like a run's: smooth along the reach and in time, over several decades, never round.
NodeRow LargeRow(int row, int series)
{
    // One value per node, kSegments + 1 = 1001 of them.
    NodeRow values(kSegments + 1);
    for (int node = 0; node <= kSegments; ++node)
        values[static_cast<size_t>(node)] = (1.0 + series) * std::exp(-0.004 * node) * (1.0 + 0.3 * std::sin(0.01 * row)) +
                                            1e-4 * std::cos(0.37 * node + row);
    return values;
}

std::unique_ptr<ModelData> MakeLargeRun(const std::string& resultsPath)
{
    auto project = std::make_unique<ModelData>();
    ModelData& p = *project;
    p.ResultsPath = wxString::FromUTF8(resultsPath);
    p.NumberOfSegments = kSegments;
    // 10000 / 1000 gives segments of 10 m.
    p.SegmentLength = 10000.0 / kSegments;
    p.TotalTime = kRows;
    p.SuspendedSolidsConcentration = 20.0;
    p.SedimentPorosity = 0.5;
    p.DrySedimentDensity = 1.3e6;
    for (int k = 0; k < kConstituents; ++k) {
        auto c = std::make_unique<Constituent>();
        c->ConstituentName = wxString::Format("Compound %d", k + 1);
        c->InitialConcentrationInSediment = 1.0;
        for (int row = 0; row < kRows; ++row) {
            c->WaterSeries.push_back(LargeRow(row, 2 * k));
            c->SedimentSeries.push_back(LargeRow(row, 2 * k + 1));
        }
        p.Constituents.push_back(std::move(c));
    }
    for (int row = 0; row < kRows; ++row) {
        // Times run from 1 to kRows, so the last one equals TotalTime.
        p.Results.Times.push_back(row + 1.0);
        p.SuspendedSolidsSeries.push_back(LargeRow(row, 7));
        p.BedSolidsSeries.push_back(LargeRow(row, 8));
    }
    return project;
}

