#pragma once

#include <memory>
#include <ostream>
#include <string>

class AtomicFileStream;

// Where a subcommand writes its text: the standard output, or a file that appears whole or not
// at all (written beside its target and renamed over it once complete), so that a reader never
// sees half a file and exports running at once never mix.
class OutputFile {
public:
    // `path` empty or "-": the standard output.
    explicit OutputFile(const std::string& path);
    ~OutputFile();

    std::ostream& Stream() { return *stream_; }
    // Finishes the file; throws CommandError when it cannot be written.
    void Commit();

private:
    std::string path_;
    std::unique_ptr<AtomicFileStream> file_;
    std::ostream* stream_ = nullptr;
};

// Copies `from` to `to` through a file beside `to` renamed over it; throws CommandError.
void CopyFileWhole(const std::string& from, const std::string& to);
