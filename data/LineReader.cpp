#include "data/LineReader.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

namespace {

constexpr size_t kPieceSize = 4 << 20;

// A buffer the size of the file (one byte more, so that the end is seen in one read), at most
// one piece: a small file costs no large allocation.
size_t BufferSizeFor(std::FILE* file)
{
    struct stat status;
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode))
        return kPieceSize;
    return std::min(static_cast<size_t>(status.st_size) + 1, kPieceSize);
}

std::string_view WithoutCarriageReturn(const char* first, size_t length)
{
    if (length > 0 && first[length - 1] == '\r')
        --length;
    return std::string_view(first, length);
}

}  // namespace

LineReader::LineReader(std::FILE* file) : file_(file), buffer_(BufferSizeFor(file)) {}

bool LineReader::Next(std::string_view& line)
{
    for (;;) {
        const char* text = buffer_.data();
        const void* lineEnd = std::memchr(text + begin_, '\n', end_ - begin_);
        if (lineEnd) {
            const size_t end = static_cast<size_t>(static_cast<const char*>(lineEnd) - text);
            line = WithoutCarriageReturn(text + begin_, end - begin_);
            begin_ = end + 1;
            ++linesRead_;
            return true;
        }
        if (endOfFile_) {
            if (begin_ == end_)
                return false;
            line = WithoutCarriageReturn(text + begin_, end_ - begin_);
            begin_ = end_;
            ++linesRead_;
            return true;
        }
        ReadMore();
    }
}

// Keeps the unfinished line at the front of the buffer (growing it for a line longer than the
// buffer) and fills the rest from the file.
void LineReader::ReadMore()
{
    const size_t kept = end_ - begin_;
    std::memmove(buffer_.data(), buffer_.data() + begin_, kept);
    begin_ = 0;
    end_ = kept;
    if (kept == buffer_.size())
        buffer_.resize(buffer_.size() * 2);
    const size_t read = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    if (read == 0) {
        if (std::ferror(file_))
            throw std::runtime_error("the file cannot be read");
        endOfFile_ = true;
    }
    end_ += read;
}

int CountLines(std::FILE* file)
{
    std::rewind(file);
    std::vector<char> piece(BufferSizeFor(file));
    int lines = 0;
    char last = '\n';
    size_t read;
    while ((read = std::fread(piece.data(), 1, piece.size(), file)) > 0) {
        lines += static_cast<int>(std::count(piece.data(), piece.data() + read, '\n'));
        last = piece[read - 1];
    }
    if (std::ferror(file))
        throw std::runtime_error("the file cannot be read");
    if (last != '\n')
        ++lines;
    std::rewind(file);
    return lines;
}
