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
// Import matches every constituent of the file by name or ID among the project's own: a file of
// about 10 MB.
constexpr int kImportedConstituents = 4000;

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

// Imports a file of many constituents into a project that holds the same ones, against reading
// the file and splitting it into lines.
void MeasureImport(const BenchOptions& options, BenchFolder& folder)
{
    BenchProjectShape shape;
    shape.constituents = kImportedConstituents;
    const std::string path = folder.File("import.st1");
    const wxString wxPath = wxString::FromUTF8(path);
    if (!MakeBenchProject(shape)->WriteProjectFile(wxPath))
        throw std::runtime_error("cannot write " + path);
    std::printf("import file of %.1f MiB, %d constituents\n",
                static_cast<double>(ReadBytes(path).size()) / (1024 * 1024), kImportedConstituents);

    // Each import goes into its own project holding the file's constituents; reading those in
    // is not timed.
    std::vector<std::unique_ptr<ModelData>> projects;
    for (int r = 0; r < options.repeats; ++r) {
        projects.push_back(std::make_unique<ModelData>());
        if (!projects.back()->ReadProjectFile(wxPath, false))
            throw std::runtime_error("cannot read " + path);
    }
    int next = 0;
    const auto [import, floor] = MeasureInTurns(
        options.repeats,
        [&] {
            if (!projects[static_cast<size_t>(next++)]->ReadProjectFile(wxPath, true))
                throw std::runtime_error("cannot import " + path);
        },
        [&] { ReadAndSplitLines(path); });
    if (projects.back()->Constituents.size() != kImportedConstituents)
        throw std::runtime_error("the import changed the number of constituents");
    PrintFigure("ReadProjectFile, importing", import, floor, 1, "file", 1e3, "ms");
}

}  // namespace

void RunProjectFileBench(const BenchOptions& options)
{
    PrintSection("project file",
                 "WriteProjectFile and ReadProjectFile of a project with " + std::to_string(kConstituents) +
                     " constituents and " + std::to_string(kConstituents * kPointsPerConstituent) +
                     " loading points, against writing\nthe same bytes in one call to a new file, and reading them "
                     "and splitting them into lines; then importing a file of " +
                     std::to_string(kImportedConstituents) + " constituents into a project that holds them. Per file.");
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

    MeasureImport(options, folder);
}
