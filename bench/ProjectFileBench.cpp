// Writing and reading a large project file against writing the same bytes, and reading them and
// splitting them into lines.

#include <stdexcept>
#include <string>

#include "bench/BenchFiles.h"
#include "bench/BenchProject.h"
#include "bench/BenchSections.h"
#include "bench/Timing.h"
#include "data/ModelData.h"

namespace {

constexpr int kConstituents = 100;
constexpr int kPointsPerConstituent = 100;

std::unique_ptr<ModelData> MakeLargeProject()
{
    BenchProjectShape shape;
    shape.constituents = kConstituents;
    auto project = MakeBenchProject(shape);
    for (auto& c : project->Constituents) {
        c->ConstituentFlux.clear();
        for (int point = 0; point < kPointsPerConstituent; ++point)
            c->ConstituentFlux.push_back({5000.0 + 37.5 * point, 0.1 * point});
    }
    return project;
}

}  // namespace

void RunProjectFileBench(const BenchOptions& options)
{
    PrintSection("project file",
                 "WriteProjectFile and ReadProjectFile of a project with " + std::to_string(kConstituents) +
                     " constituents and " + std::to_string(kConstituents * kPointsPerConstituent) +
                     " loading points, against writing\nthe same bytes in one call to a new file, and reading them "
                     "and splitting them into lines. Per file.");
    BenchFolder folder;
    const std::string path = folder.File("large.st1");
    const wxString wxPath = wxString::FromUTF8(path);
    const auto project = MakeLargeProject();
    if (!project->WriteProjectFile(wxPath))
        throw std::runtime_error("cannot write " + path);
    const std::string bytes = ReadBytes(path);
    std::printf("project file of %.1f KiB\n", static_cast<double>(bytes.size()) / 1024);
    const int repeats = 4 * options.repeats;

    // Each write makes a new file: see FreshFile.
    const auto [write, writeFloor] = MeasureInTurns(
        repeats,
        [&] {
            if (!project->WriteProjectFile(wxString::FromUTF8(folder.FreshFile(".st1"))))
                throw std::runtime_error("cannot write the project file");
        },
        [&] { WriteBytesOnce(folder.FreshFile(".st1"), bytes); });
    PrintFigure("WriteProjectFile", write, writeFloor, 1, "file", 1e3, "ms");

    // A fresh project per read, as the programs do; creating it (the conversion table) is not timed.
    std::vector<std::unique_ptr<ModelData>> readers;
    for (int r = 0; r < repeats; ++r)
        readers.push_back(std::make_unique<ModelData>());
    int next = 0;
    const auto [read, readFloor] = MeasureInTurns(
        repeats,
        [&] {
            if (!readers[static_cast<size_t>(next++)]->ReadProjectFile(wxPath, false))
                throw std::runtime_error("cannot read " + path);
        },
        [&] { ReadAndSplitLines(path); });
    const ModelData& back = *readers.back();
    if (back.Constituents.size() != kConstituents ||
        back.Constituents.back()->ConstituentFlux.size() != kPointsPerConstituent)
        throw std::runtime_error("the large project did not read back whole");
    PrintFigure("ReadProjectFile", read, readFloor, 1, "file", 1e3, "ms");
}
