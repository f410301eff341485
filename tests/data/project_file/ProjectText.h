#pragma once

#include <string>

#include "data/ModelData.h"
#include "tests/data/project_file/WxEnvironment.h"
#include "tests/support/Files.h"
#include "tests/support/TempDir.h"

// Writes `text` to a fresh file and reads it as a project file.
inline bool ReadProjectText(ModelData& data, const std::string& text, bool importing = false)
{
    TempDir folder;
    const std::string path = folder.file("project.st1");
    WriteTextFile(path, text);
    return data.ReadProjectFile(path, importing);
}

inline std::string ProjectDocument(const std::string& body)
{
    return "<Rivo>\n" + body + "\n</Rivo>\n";
}
