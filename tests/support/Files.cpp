/*
 * Whole-file reading and writing, a regular-file check, line splitting and paths joined onto the
 * source and build trees; reading and writing throw std::runtime_error when their stream cannot be
 * opened.
 */
#include "tests/support/Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

std::string ReadTextFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    // rdbuf copies the whole file in one pass; binary mode keeps CR bytes, which SplitLines
    // removes.
    text << in.rdbuf();
    return text.str();
}

void WriteTextFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    out << text;
}

bool FileExists(const std::string& path)
{
    return std::filesystem::is_regular_file(path);
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        // Drops the CR of a CR LF end; a last line without any line end is still kept, and a
        // trailing LF adds no empty line.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string SourcePath(const std::string& relative)
{
    return std::string(RIVO_SOURCE_DIR) + "/" + relative;
}

std::string BinPath(const std::string& relative)
{
    return std::string(RIVO_BIN_DIR) + "/" + relative;
}
