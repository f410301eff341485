#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// What the floors of the file figures do, and the folder the benchmarks work in.

// The whole file.
std::string ReadBytes(const std::string& path);
// Creates the file (or truncates it) and writes `bytes` with one write call. Throws when that fails.
void WriteBytesOnce(const std::string& path, const std::string& bytes);
// A file kept open, whose content is replaced by one write call at its start. (On ext4 a file
// truncated to nothing and written again is flushed to disk at close, which costs far more.)
class OpenFile {
public:
    explicit OpenFile(const std::string& path);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // Throws when the write falls short.
    void WriteAtStart(const std::string& bytes);

private:
    int file_;
};
// Reads the file in large pieces into a buffer that lives across calls and hands each line (with
// its line end) to `visit`.
void ForEachLine(const std::string& path, const std::function<void(std::string_view)>& visit);
// ForEachLine doing nothing but counting; returns the number of lines.
size_t ReadAndSplitLines(const std::string& path);

// Resident memory of this process in kB, now and at its peak so far (from /proc/self/status).
long ResidentKb();
long PeakResidentKb();

// An empty folder under the system temporary folder that becomes the current folder (the
// engine writes matrix.txt there); removed with its content at the end.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // A name not used before, for timed writes that must not replace a file: replacing one
    // waits for the disk to take its old content, which is no part of the work measured.
    std::string FreshFile(const std::string& extension) { return File("file" + std::to_string(++files_) + extension); }

private:
    int files_ = 0;
    std::string path_;
    std::string previous_;
};
