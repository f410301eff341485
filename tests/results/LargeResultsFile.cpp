#include "tests/results/LargeResultsFile.h"

#include <cmath>
#include <gtest/gtest.h>
#include <wx/filename.h>

#include "data/ModelData.h"

NodeRow LargeRow(int row, int series)
{
    NodeRow values(kSegments + 1);
    for (int node = 0; node <= kSegments; ++node)
        values[static_cast<size_t>(node)] =
            (1.0 + series) * std::exp(-0.004 * node) * (1.0 + 0.3 * std::sin(0.01 * row));
    return values;
}

void WriteLargeResults(const wxString& projectPath)
{
    ModelData run;
    wxFileName results(projectPath);
    results.SetExt("ac2");
    run.ResultsPath = results.GetFullPath();
    run.NumberOfSegments = kSegments;
    run.SegmentLength = 10.0;
    run.TotalTime = kRows;
    for (int k = 0; k < kConstituents; ++k) {
        auto constituent = std::make_unique<Constituent>();
        constituent->ConstituentName = wxString::Format("Compound %d", k + 1);
        for (int row = 0; row < kRows; ++row) {
            constituent->WaterSeries.push_back(LargeRow(row, 2 * k));
            constituent->SedimentSeries.push_back(LargeRow(row, 2 * k + 1));
        }
        run.Constituents.push_back(std::move(constituent));
    }
    for (int row = 0; row < kRows; ++row) {
        run.Results.Times.push_back(row + 1.0);
        run.SuspendedSolidsSeries.push_back(LargeRow(row, 7));
        run.BedSolidsSeries.push_back(LargeRow(row, 8));
    }
    ASSERT_TRUE(run.WriteResults());
    ASSERT_GT(wxFileName::GetSize(run.ResultsPath), wxULongLong(100u << 20));
}
