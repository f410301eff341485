/*
 * Connects an editor project to the framework's files. LoadFrameworkInput parses base path +
 * ".gid" into input_. ImportFrameworkInput then fills a project and reference list from the
 * scenario's own section and the further imports, and WriteFrameworkInput writes the own records
 * back out. Each of the three clears problem_ first and leaves a failure reason there for
 * Problem(). ImportFrameworkProject chains load and import for a session start and turns any
 * failure into one error-log message.
 */
#include "framework/FrameworkLink.h"

#include <wx/filename.h>
#include <wx/log.h>

#include "data/AtomicFile.h"
#include "data/ModelData.h"
#include "data/ReferenceList.h"
#include "data/UnitsException.h"
#include "framework/FrameworkText.h"
#include "framework/OwnRecords.h"
#include "framework/ReferencesFile.h"

FrameworkLink::FrameworkLink(const wxString& basePath, const wxString& outputBase,
                             const wxString& scenarioTag)
    : basePath_(basePath), outputBase_(outputBase), scenarioTag_(scenarioTag)
{
}

bool FrameworkLink::LoadFrameworkInput()
{
    problem_.clear();
    const wxString path = basePath_ + ".gid";
    try {
        if (input_.Load(path))
            return true;
        problem_ = wxString::Format("The input file %s could not be opened.", path);
    } catch (const FrameworkFileError& error) {
        problem_ = error.Message;
    }
    // A failed load resets input_, so sections parsed before a throw are not left for
    // ImportFrameworkInput to use.
    input_ = FrameworkInput();
    return false;
}

bool FrameworkLink::ImportFrameworkInput(ModelData& project, ReferenceList& references)
{
    problem_.clear();
    sources_.clear();
    try {
        // A missing scenario section is read as an empty one named after the tag. Every lookup
        // then finds nothing, so members get 0 or empty text, while OnlyIfPresent entries keep
        // their current values.
        const FrameworkSection* own = input_.Section(scenarioTag_);
        ReadOwnRecords(own ? *own : FrameworkSection(scenarioTag_), project, references);
        ImportConstituents(project, references);
        ImportSites(project, references);
        ImportReferences(references);
        ImportLoadings(project);
        return true;
    } catch (const FrameworkFileError& error) {
        problem_ = error.Message;
    } catch (const wxUnitsException&) {
        throw;
    } catch (...) {
    }
    return false;
}

bool FrameworkLink::WriteFrameworkInput(const ModelData& project, const ReferenceList& references)
{
    problem_.clear();
    wxString text;
    for (const wxString& line : OwnRecordLines(project, references))
        text += line + "\r\n";
    const wxCharBuffer bytes = text.utf8_str();
    if (!WriteFileAtomically(outputBase_ + ".gid", std::string_view(bytes.data(), bytes.length()),
                             &problem_))
        return false;
    // With no references, no ".ref" file is written, and an existing one is left as it stands.
    if (references.References.empty())
        return true;
    return WriteReferencesFile(basePath_ + ".ref", references, &problem_);
}

bool ImportFrameworkProject(FrameworkLink& link, ModelData& project, ReferenceList& references)
{
    // Checked before loading so a missing file gets its own message instead of the generic one.
    if (!wxFileName::FileExists(link.BasePath() + ".gid")) {
        wxLogError("The input file does not exist.");
        return false;
    }
    try {
        if (link.LoadFrameworkInput() && link.ImportFrameworkInput(project, references))
            return true;
        // An empty Problem() falls back to the generic message, so the log always receives some
        // text.
        wxLogError("%s", link.Problem().empty()
                             ? wxString("An unhandled exception occurred while loading the GID file.")
                             : link.Problem());
    } catch (const wxUnitsException&) {
        throw;
    } catch (...) {
        wxLogError("An unhandled exception occurred while loading the GID file.");
    }
    return false;
}
