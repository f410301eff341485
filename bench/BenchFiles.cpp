/*
 * Small file and process helpers for the benchmarks: reading a whole file, creating a file with
 * one write, a kept-open file rewritten at offset 0, a line splitter over large reads, resident
 * memory from /proc/self/status, and a temporary working folder. ForEachLine reads through one
 * static buffer that every call shares and that keeps any size it has grown to; ReadAndSplitLines
 * only counts what ForEachLine hands over. BenchFolder switches the current folder in its
 * constructor and switches back before removing the folder in its destructor.
 */
#include "bench/BenchFiles.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>
#include <vector>

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The string is sized from file_size before reading, which throws if the file does not exist;
    // a read that delivers fewer bytes than that size fails the check below.
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

void WriteBytesOnce(const std::string& path, const std::string& bytes)
{
    // O_TRUNC drops any earlier content, so the file ends up holding exactly `bytes`.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0)
        throw std::runtime_error("cannot write " + path);
    // A short write is not retried; the descriptor is closed before the check so a throw does not
    // leak it.
    const ssize_t written = write(file, bytes.data(), bytes.size());
    close(file);
    if (written != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("short write to " + path);
}

// Without O_TRUNC an existing file keeps its content, and WriteAtStart never shortens it, so bytes
// beyond a shorter write stay in the file.
OpenFile::OpenFile(const std::string& path) : file_(open(path.c_str(), O_WRONLY | O_CREAT, 0644))
{
    if (file_ < 0)
        throw std::runtime_error("cannot write " + path);
}

OpenFile::~OpenFile()
{
    close(file_);
}

void OpenFile::WriteAtStart(const std::string& bytes)
{
    // pwrite at offset 0 leaves the file offset alone, so every call overwrites the same leading
    // bytes.
    if (pwrite(file_, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("short write");
}

void ForEachLine(const std::string& path, const std::function<void(std::string_view)>& visit)
{
    const int file = open(path.c_str(), O_RDONLY);
    if (file < 0)
        throw std::runtime_error("cannot read " + path);
    // 4 << 20 is 4,194,304 bytes; the buffer is static, so it is allocated once and any growth
    // persists into later calls.
    static std::vector<char> buffer(4 << 20);
    size_t kept = 0;  // an unfinished line from the previous piece, at the front
    ssize_t got;
    // New data goes after the kept partial line, into the space still free; a read error (-1) ends
    // the loop like the end of file.
    while ((got = read(file, buffer.data() + kept, buffer.size() - kept)) > 0) {
        const char* next = buffer.data();
        const char* end = next + kept + got;
        // Each line handed to visit includes its '\n'; the view points into the buffer and is
        // valid only during the call.
        while (const void* lineEnd = std::memchr(next, '\n', static_cast<size_t>(end - next))) {
            const char* after = static_cast<const char*>(lineEnd) + 1;
            visit(std::string_view(next, static_cast<size_t>(after - next)));
            next = after;
        }
        // The unfinished tail is moved to the front: if a piece ends with "abc" and no newline,
        // kept becomes 3 and the next read appends after it.
        kept = static_cast<size_t>(end - next);
        std::memmove(buffer.data(), next, kept);
        // A single line filling the whole buffer would leave no room to read, making read return 0
        // and end the loop early, so the buffer doubles.
        if (kept == buffer.size())
            buffer.resize(2 * buffer.size());
    }
    close(file);
    // A last line without a final '\n' is still handed over, without a line end.
    if (kept > 0)
        visit(std::string_view(buffer.data(), kept));
}

size_t ReadAndSplitLines(const std::string& path)
{
    size_t lines = 0;
    ForEachLine(path, [&](std::string_view) { ++lines; });
    return lines;
}

namespace {

// Scans every line for "key:" and parses the number after the colon, in kB; returns -1 when the
// file cannot be opened or the key is absent, and the last matching line wins.
long StatusKb(const char* key)
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    const size_t keyLength = std::strlen(key);
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, key, keyLength) == 0 && line[keyLength] == ':')
            kb = std::strtol(line + keyLength + 1, nullptr, 10);
    std::fclose(status);
    return kb;
}

}  // namespace

long ResidentKb()
{
    return StatusKb("VmRSS");
}

long PeakResidentKb()
{
    return StatusKb("VmHWM");
}

// previous_ is taken in the initializer list, before the folder changes, so the destructor can
// return to it.
BenchFolder::BenchFolder() : previous_(std::filesystem::current_path().string())
{
    // mkdtemp replaces the XXXXXX in place, which is why it gets the string's writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "rivo-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a folder under " + std::filesystem::temp_directory_path().string());
    path_ = pattern;
    std::filesystem::current_path(path_);
}

BenchFolder::~BenchFolder()
{
    // The error_code overloads keep the destructor from throwing; the current folder is restored
    // first so the folder being removed is not in use as the current folder.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}
