// A framework input file through the framework's editing round: loaded, imported into a new
// project, validated, written back as the module's own records and imported again. Names and IDs
// of the constituents and usage locations survive the round as the record format can carry them.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/ModelData.h"
#include "data/ReferenceList.h"
#include "framework/FrameworkLink.h"
#include "framework/FrameworkText.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const char* const kScenario = "s1";

struct Names {
    std::vector<wxString> constituents, constituentIds, locations, locationIds;
};

// What a quoted field of the record file can hold of each name.
Names NamesOf(const ModelData& project, bool asWritten)
{
    const auto form = [&](const wxString& text) { return asWritten ? FrameworkQuotable(text) : text; };
    Names names;
    for (const auto& constituent : project.Constituents) {
        names.constituents.push_back(form(constituent->ConstituentName));
        names.constituentIds.push_back(form(constituent->ConstituentID));
    }
    for (const auto& location : project.UsageLocations) {
        names.locations.push_back(form(location->LocationName));
        names.locationIds.push_back(form(location->LocationID));
    }
    return names;
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The written own records become the own section of a new framework input file.
void WriteAsOwnSection(const std::string& records, const std::string& path)
{
    size_t lines = 0;
    for (const char c : records)
        lines += c == '\n';
    const std::string text = "\"" + std::string(kScenario) + "\"," + std::to_string(lines) + "\r\n" + records;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzing();
    for (const char* name : {"site.ref", "site.wff", "out.gid", "again.gid", "again.ref"})
        std::remove(ScratchPath(name).c_str());
    WriteInput("site.gid", data, size);

    FrameworkLink link(ScratchPath("site"), ScratchPath("out"), kScenario);
    ModelData project(kEditorDataVersion);
    ReferenceList references;
    if (!link.LoadFrameworkInput() || !link.ImportFrameworkInput(project, references))
        return 0;
    project.ValidateInput(false, true);
    Require(link.WriteFrameworkInput(project, references), "the own records could not be written");

    WriteAsOwnSection(FileText(ScratchPath("out.gid")), ScratchPath("again.gid"));
    FrameworkLink again(ScratchPath("again"), ScratchPath("again-out"), kScenario);
    ModelData reread(kEditorDataVersion);
    ReferenceList rereadReferences;
    Require(again.LoadFrameworkInput(), "the written records could not be loaded");
    Require(again.ImportFrameworkInput(reread, rereadReferences), "the written records could not be imported");

    const Names before = NamesOf(project, true);
    const Names after = NamesOf(reread, false);
    Require(after.constituents == before.constituents, "constituent names changed");
    Require(after.constituentIds == before.constituentIds, "constituent IDs changed");
    Require(after.locations == before.locations, "usage location names changed");
    Require(after.locationIds == before.locationIds, "usage location IDs changed");
    return 0;
}
