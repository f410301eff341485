/*
 * Moves a project's references between a ReferenceList and the comma-separated ".ref" file beside
 * the framework's base path. Reading appends to the list and passes over the header line. Writing
 * rebuilds the whole text with the same header and CRLF line ends, then hands it as UTF-8 to
 * WriteFileAtomically. ImportReferences reads only when the file exists, so a missing file leaves
 * the list as it was.
 */
#include "framework/ReferencesFile.h"

#include <string>
#include <vector>
#include <wx/filename.h>

#include "data/AtomicFile.h"
#include "data/ReferenceList.h"
#include "data/TextForms.h"
#include "framework/FrameworkLink.h"
#include "framework/FrameworkText.h"

void ReadReferencesFile(const wxString& path, ReferenceList& references)
{
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines))
        throw FrameworkFileError(wxString::Format("The references file %s could not be opened.", path));
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<wxString> fields;
        try {
            fields = SplitFrameworkLine(lines[i], wxString::Format("%s, line %zu", path, i + 1));
        } catch (const FrameworkFileError&) {
            continue;  // a line that cannot be read is passed over like one of the wrong length
        }
        if (fields.size() != 3)
            continue;
        auto reference = std::make_unique<Reference>();
        reference->ID = ReadInteger(fields[0]);
        reference->Short = fields[1];
        reference->Long = fields[2];
        references.References.push_back(std::move(reference));
    }
}

bool WriteReferencesFile(const wxString& path, const ReferenceList& references, wxString* problem)
{
    wxString text = "\"Reference\",\"Short Description\",\"Long Description\"\r\n";
    for (const auto& reference : references.References)
        text += wxString::Format("%i,%s,%s\r\n", reference->ID, Quoted(reference->Short),
                                 Quoted(reference->Long));
    const wxCharBuffer bytes = text.utf8_str();
    return WriteFileAtomically(path, std::string_view(bytes.data(), bytes.length()), problem);
}

void FrameworkLink::ImportReferences(ReferenceList& references) const
{
    const wxString path = basePath_ + ".ref";
    if (wxFileName::FileExists(path))
        ReadReferencesFile(path, references);
}
