#include "data/InfoOptions.h"

#include <cstring>

std::optional<int> AnswerInfoOption(int argc, const char* const* argv, const ProgramInfo& info,
                                    std::FILE* out)
{
    if (argc != 2)
        return std::nullopt;
    int written = 0;
    if (std::strcmp(argv[1], "--help") == 0)
        written = std::fputs(info.Usage, out);
    else if (std::strcmp(argv[1], "--version") == 0)
        written = std::fprintf(out, "%s (Rivo) %s\n", info.Name, info.Version);
    else
        return std::nullopt;
    // A full disk or a closed pipe must not pass for an answer.
    const bool failed = written < 0 || std::fflush(out) != 0 || std::ferror(out);
    return failed ? 1 : 0;
}
