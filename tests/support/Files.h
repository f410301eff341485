#pragma once

#include <string>
#include <vector>

// Whole-file helpers for tests. Paths are plain UTF-8 strings.
std::string ReadTextFile(const std::string& path);
void WriteTextFile(const std::string& path, const std::string& text);
bool FileExists(const std::string& path);
// The lines of a text, without their line ends (LF or CR LF).
std::vector<std::string> SplitLines(const std::string& text);
// A path below the source tree, e.g. SourcePath("examples/creek.st1").
std::string SourcePath(const std::string& relative);
// A path below the build tree's program folder, e.g. BinPath("rivomdl").
std::string BinPath(const std::string& relative);
