/*
 * Sends a subcommand's output either to the standard output or to an AtomicFileStream for a named
 * path; CopyFileWhole streams one file through it. Callers write through Stream and then call
 * Commit, which flushes and checks the stream and, for a file, finishes it.
 */
#include "results/cli/OutputFile.h"

#include <fstream>
#include <iostream>

#include "data/AtomicFileStream.h"
#include "results/cli/CommandLine.h"

OutputFile::OutputFile(const std::string& path) : path_(path)
{
    if (path.empty() || path == "-") {
        // file_ stays null for the standard output, which is how Commit tells the two cases apart.
        stream_ = &std::cout;
        return;
    }
    file_ = std::make_unique<AtomicFileStream>(wxString::FromUTF8(path));
    if (!file_->IsOpen())
        throw CommandError(kSystemFailed, "cannot write " + path + ": " + file_->Error().utf8_string());
    stream_ = file_.get();
}

OutputFile::~OutputFile() = default;

void OutputFile::Commit()
{
    stream_->flush();
    if (!file_) {
        // A failed write to the standard output shows only in the stream state after the flush.
        if (!*stream_)
            throw CommandError(kSystemFailed, "the standard output could not be written");
        return;
    }
    if (!file_->Commit())
        throw CommandError(kSystemFailed, "cannot write " + path_ + ": " + file_->Error().utf8_string());
}

void CopyFileWhole(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    if (!in)
        throw CommandError(kSystemFailed, "cannot read " + from);
    OutputFile out(to);
    // The input's whole buffer is streamed across before Commit.
    out.Stream() << in.rdbuf();
    out.Commit();
}
