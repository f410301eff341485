#include "results/cli/OutputFile.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include "data/AtomicFile.h"
#include "results/cli/CommandLine.h"

class OutputFile::FileBuffer : public std::streambuf {
public:
    explicit FileBuffer(std::FILE* file) : file_(file) {}

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        return static_cast<std::streamsize>(std::fwrite(text, 1, static_cast<size_t>(count), file_));
    }
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        return std::fputc(c, file_) == EOF ? traits_type::eof() : c;
    }

private:
    std::FILE* file_;
};

OutputFile::OutputFile(const std::string& path) : path_(path)
{
    if (path.empty() || path == "-") {
        stream_ = &std::cout;
        return;
    }
    file_ = std::make_unique<AtomicFile>(wxString::FromUTF8(path));
    if (!file_->Stream())
        throw CommandError(kSystemFailed, "cannot write " + path + ": " + file_->Error().utf8_string());
    buffer_ = std::make_unique<FileBuffer>(file_->Stream());
    ownStream_ = std::make_unique<std::ostream>(buffer_.get());
    stream_ = ownStream_.get();
}

OutputFile::~OutputFile() = default;

void OutputFile::Commit()
{
    stream_->flush();
    if (!file_) {
        if (!*stream_)
            throw CommandError(kSystemFailed, "the standard output could not be written");
        return;
    }
    if (!*stream_ || !file_->Commit())
        throw CommandError(kSystemFailed, "cannot write " + path_ + ": " + file_->Error().utf8_string());
}

void CopyFileWhole(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    if (!in)
        throw CommandError(kSystemFailed, "cannot read " + from);
    OutputFile out(to);
    out.Stream() << in.rdbuf();
    out.Commit();
}
