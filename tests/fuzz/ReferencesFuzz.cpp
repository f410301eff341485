// The references of a project file read, imported into a list that already holds them, and
// written back behind the project.

#include <string>

#include "data/ReferenceList.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzing();
    const std::string path = WriteInput("references.st1", data, size);
    ReferenceList list;
    if (!list.ReadReferences(path, false))
        return 0;
    const size_t read = list.References.size();
    const size_t links = list.ReferenceFields.size();
    Require(list.ReadReferences(path, true), "a file read once failed to import");
    Require(list.References.size() == 2 * read, "an imported reference was lost");
    Require(list.ReferenceFields.size() <= 2 * links, "links appeared from nowhere");
    list.WriteReferences(path);
    return 0;
}
