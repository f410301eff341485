#include "data/ResultsSpool.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <wx/filename.h>

#include "data/TextForms.h"

namespace {

// Small runs never touch the disk; a long one writes in pieces of this size. A long row is
// formatted a part at a time, so that no buffer grows with the segments.
constexpr size_t kSpillSize = 1 << 20;
constexpr size_t kValuesAtOnce = 1024;

// Writes all of `text`; false with errno set when the system would not.
bool WriteAll(int file, const char* text, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(file, text, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

ResultsSpool::ResultsSpool(const wxString& resultsPath, size_t blocks)
    : folder_(wxFileName(resultsPath).GetPath()), blocks_(blocks)
{
    if (folder_.empty())
        folder_ = ".";
}

ResultsSpool::~ResultsSpool()
{
    for (const Block& block : blocks_)
        if (block.file >= 0)
            ::close(block.file);
}

void ResultsSpool::AddRow(size_t block, double time, const NodeRow& values, const NodeRow* more)
{
    Block& b = blocks_.at(block);
    char* out = Room(b, kRealTextCapacity);
    b.used = static_cast<size_t>(WriteReal(out, time) - b.text.get());
    PutValues(b, values);
    if (more)
        PutValues(b, *more);
    out = Room(b, 2);
    out[0] = '\r';
    out[1] = '\n';
    b.used += 2;
}

void ResultsSpool::PutValues(Block& block, const NodeRow& values)
{
    for (size_t from = 0; from < values.size(); from += kValuesAtOnce) {
        const size_t count = std::min(kValuesAtOnce, values.size() - from);
        char* out = Room(block, count * (kRealTextCapacity + 1));
        block.used = static_cast<size_t>(WriteCommaReals(out, values.data() + from, count) - block.text.get());
    }
}

char* ResultsSpool::Room(Block& block, size_t characters)
{
    if (block.used + characters > kSpillSize)
        Spill(block);
    if (!block.text)
        block.text.reset(new char[kSpillSize]);  // left uninitialised: only written text is read
    return block.text.get() + block.used;
}

void ResultsSpool::Spill(Block& block)
{
    if (block.used == 0)
        return;
    if (!error_ && block.file < 0)
        block.file = OpenSpillFile();
    if (!error_ && !WriteAll(block.file, block.text.get(), block.used))
        Fail(errno);
    block.used = 0;
}

// An unnamed file that goes when it is closed, also when the program ends abruptly; where the
// folder's file system has none, a named one removed at once.
int ResultsSpool::OpenSpillFile()
{
    const wxScopedCharBuffer folder = folder_.fn_str();
    int file = ::open(folder.data(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (file < 0) {
        std::string name = std::string(folder.data()) + "/.rivo-rows-XXXXXX";
        file = ::mkostemp(name.data(), O_CLOEXEC);
        if (file >= 0)
            ::unlink(name.c_str());
    }
    if (file < 0)
        Fail(errno);
    return file;
}

void ResultsSpool::Fail(int error)
{
    if (!error_)
        error_ = error != 0 ? error : EIO;
}

bool ResultsSpool::PassBlock(size_t block, const std::function<void(std::string_view)>& put)
{
    Block& b = blocks_.at(block);
    if (b.file >= 0 && !error_) {
        // The spilled text, read back through the buffer (its own text goes last).
        std::unique_ptr<char[]> piece(new char[kSpillSize]);
        off_t offset = 0;
        for (;;) {
            const ssize_t got = ::pread(b.file, piece.get(), kSpillSize, offset);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                Fail(errno);
            if (got <= 0)
                break;
            put(std::string_view(piece.get(), static_cast<size_t>(got)));
            offset += got;
        }
    }
    if (error_)
        return false;
    put(std::string_view(b.text.get(), b.used));
    return true;
}
