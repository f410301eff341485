/*
 * Writes the benchmark's large run as an "ac2" file beside `projectPath` and asserts it is larger
 * than 100 MiB.
 */
#include "tests/results/LargeResultsFile.h"

#include <gtest/gtest.h>
#include <wx/filename.h>

#include "data/ModelData.h"

void WriteLargeResults(const wxString& projectPath)
{
    wxFileName results(projectPath);
    results.SetExt("ac2");
    const std::unique_ptr<ModelData> run = MakeLargeRun(results.GetFullPath().utf8_string());
    ASSERT_TRUE(run->WriteResults());
    ASSERT_GT(wxFileName::GetSize(run->ResultsPath), wxULongLong(100u << 20));
}
