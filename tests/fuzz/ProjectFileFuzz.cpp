// A project file through everything a run does with it: read, import into itself, references,
// validation, preparation, a short run in this process, and its results read back.

#include <memory>
#include <sstream>
#include <string>
#include <tinyxml.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "data/ModelData.h"
#include "data/ReferenceList.h"
#include "data/TextDecoding.h"
#include "data/UnitsException.h"
#include "data/XmlNesting.h"
#include "engine/RunObserver.h"
#include "engine/RunSize.h"
#include "engine/Simulation.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/XmlTreeDepth.h"

namespace {

// Projects with more segments are prepared but not run, which keeps each input quick.
constexpr int kMostSegments = 200;
constexpr int kMostSteps = 50;

class ShortRun : public RunObserver {
public:
    void NotifyProgress(int, const wxString&, int) override {}
    void NotifyMessage(const wxString&) override {}
    // Each poll counts as one step, and the run is asked to stop on the 50th poll.
    bool StopRequested() override { return ++steps_ >= kMostSteps; }

private:
    int steps_ = 0;
};

// The nesting guard never counts fewer levels than TinyXML builds.
void CheckNestingGuard(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int counted = DeepestXmlNesting(text);
    // Input deeper than the guard's limit is rejected before parsing, so only input within the
    // limit is compared against TinyXML.
    if (counted > kMaxXmlNesting)
        return;
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, IsValidUtf8(text) ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY);
    // For example, if the guard counts 3 levels, the document TinyXML builds may be at most 3
    // deep.
    Require(XmlTreeDepth(document) <= counted, "TinyXML nests deeper than the guard counted");
}

// Whatever a completed run recorded comes back from its results file.
void CheckResultsReadBack(const ModelData& project)
{
    ModelData back;
    Require(back.ReadResults(ScratchPath("project.st1"), ScratchPath(""), nullptr), "results not readable");
    const ModelResults& results = back.Results;
    Require(results.ConstituentResults.size() == project.Constituents.size(), "constituent blocks lost");
    // The results file holds one more time row than the run kept in memory.
    Require(results.Times.size() == project.Results.Times.size() + 1, "result rows lost");
    // The results file holds one node per segment boundary: 10 segments give 11 nodes.
    Require(results.NodeCount == project.NumberOfSegments + 1, "node count changed");
    for (size_t k = 0; k < project.Constituents.size(); ++k)
        Require(results.ConstituentResults[k]->ConstituentName == project.Constituents[k]->ConstituentName,
                "constituent name changed");
}

void RunBriefly(ModelData& project)
{
    try {
        PrepareModelData(project);
        if (project.NumberOfSegments > kMostSegments)
            return;
        // An empty in-memory configuration, so the run sees no stored settings.
        wxStringInputStream noSettings(wxEmptyString);
        wxFileConfig settings(noSettings);
        ShortRun observer;
        // Only a run that completes within the 50 polls is read back; a stopped run is not
        // checked.
        if (RunTimeLoop(project, observer, &settings) == RunOutcome::Completed)
            CheckResultsReadBack(project);
    } catch (const wxUnitsException&) {
        // Reported as a failed run by the model program.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzing();
    CheckNestingGuard(data, size);
    const std::string path = WriteInput("project.st1", data, size);
    ModelData project;
    if (!project.ReadProjectFile(path, false))
        return 0;
    ReferenceList references;
    // References are read a second time, with true, only when the first read succeeds.
    if (references.ReadReferences(path, false))
        references.ReadReferences(path, true);
    // The project is read again with the flag true, into the same object, after the read with
    // false has succeeded.
    project.ReadProjectFile(path, true);
    // Only input that passes validation is run.
    if (project.ValidateInput(false, true))
        RunBriefly(project);
    return 0;
}
