#include "model/ProcessSetup.h"

#include <clocale>
#include <csignal>
#include <cstdio>
#include <wx/debug.h>
#include <wx/string.h>

namespace {

// The program is usually started by another one that waits for it.
void ReportAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    std::fprintf(stderr, "rivomdl: assertion \"%s\" failed in %s (%s:%d): %s\n", cond.utf8_str().data(),
                 func.utf8_str().data(), file.utf8_str().data(), line, msg.utf8_str().data());
}

}  // namespace

void PrepareModelProcess()
{
    std::setlocale(LC_CTYPE, "C.UTF-8");
    // A write beyond the limit then fails with a message, the temporary file removed and the
    // earlier file kept, instead of ending the program silently.
    std::signal(SIGXFSZ, SIG_IGN);
    wxSetAssertHandler(ReportAssert);
}
