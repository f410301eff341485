/*
 * Tries stat, a directory test and a real read-only open, in that order, and returns the first
 * failure's errno message. O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
 */
#include "data/FileProblem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

wxString FileOpenProblem(const wxString& path)
{
    const wxCharBuffer name = path.fn_str();
    struct stat info {};
    int error = 0;
    if (stat(name, &info) != 0)
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR;
    else if (const int descriptor = open(name, O_RDONLY | O_NONBLOCK); descriptor < 0)
        error = errno;
    else
        close(descriptor);
    return error == 0 ? wxString() : wxString::FromUTF8(std::strerror(error));
}
