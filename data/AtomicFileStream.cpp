/*
 * Sends std::ostream output through an unbuffered Buffer straight into the AtomicFile's stdio
 * stream. Buffer remembers the errno of the first short write, and Commit renames only while the
 * ostream is still good.
 */
#include "data/AtomicFileStream.h"

#include <cerrno>
#include <cstring>

std::streamsize AtomicFileStream::Buffer::xsputn(const char* text, std::streamsize count)
{
    if (!file_)
        return 0;
    const size_t written = std::fwrite(text, 1, static_cast<size_t>(count), file_);
    // A short write with errno at zero is recorded as EIO.
    if (written < static_cast<size_t>(count) && !error_)
        error_ = errno ? errno : EIO;
    return static_cast<std::streamsize>(written);
}

AtomicFileStream::Buffer::int_type AtomicFileStream::Buffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

AtomicFileStream::AtomicFileStream(const wxString& target)
    : std::ostream(nullptr), file_(target), buffer_(file_.Stream())
{
    // buffer_ is built after the ostream base, so it can only be attached here.
    rdbuf(&buffer_);
    if (!IsOpen())
        setstate(std::ios::badbit);
}

AtomicFileStream::~AtomicFileStream() = default;

bool AtomicFileStream::Commit()
{
    flush();
    // After a failed write the file stays unrenamed.
    return *this && file_.Commit();
}

wxString AtomicFileStream::Error() const
{
    if (!file_.Error().empty())
        return file_.Error();
    const int reason = buffer_.FailedWith() ? buffer_.FailedWith() : EIO;
    return file_.Target() + ": " + wxString::FromUTF8(std::strerror(reason));
}
