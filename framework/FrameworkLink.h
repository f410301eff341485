#pragma once

#include <vector>
#include <wx/string.h>

#include "framework/FrameworkRecords.h"

class ModelData;
class OutputGeneration;
class ReferenceList;

// The editor's side of the outside framework: the three names from the framework's command line,
// the loaded framework input file, and the exchange of the project and its results through the
// framework's files.
//
//   base path + ".gid"  framework input (read)      output base + ".gid"  own records (written)
//   base path + ".ref"  references (read, written)  output base + ".wcf", ".scf", ".wff"  results
//   base path + ".wff"  upstream loadings (read)    output base + ".err"  messages of "/run"
class FrameworkLink {
public:
    FrameworkLink(const wxString& basePath, const wxString& outputBase, const wxString& scenarioTag);

    const wxString& BasePath() const { return basePath_; }
    const wxString& OutputBase() const { return outputBase_; }
    const wxString& ScenarioTag() const { return scenarioTag_; }

    // Reads base path + ".gid" into sections. False when it cannot be opened or is damaged;
    // Problem() then says why.
    bool LoadFrameworkInput();
    // Fills the new, empty project and references from the loaded sections, the references file
    // and the upstream modules' water flux file. False when anything failed on the way (Problem()
    // says what); what was read before stays.
    bool ImportFrameworkInput(ModelData& project, ReferenceList& references);
    // Writes the own records to output base + ".gid" and, when there are references, base path +
    // ".ref". False, with Problem(), when a file could not be written; the old file then stays.
    bool WriteFrameworkInput(const ModelData& project, const ReferenceList& references);
    // Exports the results of a run of this project to output base + ".wcf", ".scf" and ".wff":
    // all three are replaced, or none. Converts the project to model units on the way. Reports
    // its own failure; true when the three files were written.
    bool WriteFrameworkResults(ModelData& project) const;
    // The same three files added to a generation that the caller commits with more files.
    // Reports its own failure; false when the results could not be exported.
    bool AddFrameworkResults(ModelData& project, OutputGeneration& generation) const;

    // The reason of the last failure; empty when it has none to give.
    const wxString& Problem() const { return problem_; }
    const FrameworkInput& Input() const { return input_; }
    // The IDs of the modules that send water and loadings to this one.
    const std::vector<wxString>& Sources() const { return sources_; }

private:
    void ImportConstituents(ModelData& project, ReferenceList& references) const;
    void ImportSites(ModelData& project, ReferenceList& references);
    void ImportReferences(ReferenceList& references) const;
    void ImportLoadings(ModelData& project) const;

    wxString basePath_;
    wxString outputBase_;
    wxString scenarioTag_;
    FrameworkInput input_;
    std::vector<wxString> sources_;
    wxString problem_;
};

// The start of a framework session: base path + ".gid" loaded and imported into the new project,
// every failure reported through the error log ("The input file does not exist." when it is
// missing). True when the project was imported completely.
bool ImportFrameworkProject(FrameworkLink& link, ModelData& project, ReferenceList& references);
